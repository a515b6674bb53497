// A radio group: a titled box with one column of exclusive radio buttons.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const;
    // Selects an item without raising Click.
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    int Count() const;

signals:
    // The user (mouse or keyboard) selected an item; it is already selected.
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QButtonGroup* group;
    bool quiet = false;
};
