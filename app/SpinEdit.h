// The integer spin field: a one-line text field with an up and a down button
// at its right end, and an optional range (a minimum and maximum that differ).
#pragma once

#include "app/state/FieldKeys.h"
#include "app/state/SpinText.h"
#include "app/state/ValueFields.h"

#include <QLineEdit>
#include <QWidget>

#include <cstdint>

class QToolButton;

// The text part: filters the typed keys and steps on the arrow keys.
class SpinLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SpinLineEdit(QWidget* parent = nullptr);

    // True when a typed key may reach the field (FieldAcceptsKey, with the
    // locale's decimal separator); a refused key beeps.
    static bool AcceptsKey(const QKeyEvent& event);

signals:
    void StepRequested(int delta);
    // The keyboard left the field, for another control, window, a pop-up
    // or the menu bar.
    void FocusLeft(FocusGoes to);
    // A typed key was refused (the field beeps).
    void KeyRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class SpinEdit : public QWidget {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    void SetRange(std::int32_t min, std::int32_t max);
    SpinRange Range() const { return range; }

    // The integer in the text; the minimum if the text is not one. Never
    // limited to the range.
    std::int32_t Value() const;
    // Limits v to the range (if there is one) and rewrites the text.
    void SetValue(std::int64_t v);

    // Value +- 1 from the current reading, as the buttons and arrow keys do.
    void Step(int delta);

    QLineEdit* Edit() const { return edit; }
    QToolButton* UpButton() const { return up; }
    QToolButton* DownButton() const { return down; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The leaving rule (RewritesOnLeaving).
    void CheckValue(FocusGoes to);

    SpinLineEdit* edit;
    QToolButton* up;
    QToolButton* down;
    SpinRange range;
};
