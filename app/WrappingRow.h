// A row of buttons that wraps: its widgets stand side by side, each as wide
// as it asks to be, as long as the line holds them; the next goes onto a
// line of its own below. Those added with AddAtRight stand at the right end
// of their line, as after a stretch in a box layout. Hidden widgets take no
// room. Its height follows its width (heightForWidth), so that a narrow
// window shows every button whole, one under the other, instead of cutting
// them.
#pragma once

#include <QLayout>
#include <QList>

class WrappingRow : public QLayout {
public:
    WrappingRow() = default;
    ~WrappingRow() override;

    // A widget at the left, after those added before.
    void AddAtLeft(QWidget* w);
    // A widget at the right end of its line, after those added before.
    void AddAtRight(QWidget* w);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // All on one line.
    QSize sizeHint() const override;
    // The widest widget.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in rect, or only measures with place false: the
    // height the lines take.
    int Arrange(const QRect& rect, bool place) const;
    int Spacing() const;

    QList<QLayoutItem*> items;
    QList<bool> atRight;
};
