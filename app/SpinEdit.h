// The integer spin field: a one-line text field with an up and a down button
// at its right end, and an optional range (a minimum and maximum that differ).
#pragma once

#include "app/state/SpinText.h"

#include <QLineEdit>
#include <QWidget>

#include <cstdint>

class QToolButton;

// The text part: filters the typed keys and steps on the arrow keys.
class SpinLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SpinLineEdit(QWidget* parent = nullptr);

    // True when a typed key may reach the field: the digits, the signs, the
    // locale's decimal separator, keys without a character (cursor keys, Home,
    // End, Backspace, Delete, Escape) and the editing shortcuts (select all,
    // copy, cut, paste, undo, redo). Every other key, Enter among them, and
    // every letter typed with Ctrl, Alt or Meta, is refused with a beep.
    static bool AcceptsKey(const QKeyEvent& event);

signals:
    void StepRequested(int delta);
    // Another control of the window took the keyboard focus. A window that
    // loses the activation, or a pop-up menu that opens, is not that.
    void FocusLeft();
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
    void CheckValue();

    SpinLineEdit* edit;
    QToolButton* up;
    QToolButton* down;
    SpinRange range;
};
