#include "SpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>

SpinLineEdit::SpinLineEdit(QWidget* parent) : QLineEdit(parent) {}

bool SpinLineEdit::AcceptsKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return false;
    // Shortcuts (copy, paste, cut, select all, undo) and keys without a
    // character (cursor movement, Home, End, Delete) pass.
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) return true;
    if (text.isEmpty()) return true;
    if (text.size() == 1 && text.at(0).unicode() < 0x20) return true;  // Backspace, Escape
    if (text.size() == 1 && text.at(0).unicode() == 0x7F) return true;  // Delete
    if (text == QLocale().decimalPoint()) return true;
    for (const QChar c : text)
        if (!(c >= u'0' && c <= u'9') && c != u'+' && c != u'-') return false;
    return true;
}

void SpinLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        emit StepRequested(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    if (!AcceptsKey(event->key(), event->modifiers(), event->text())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit FocusLeft();
}

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent), edit(new SpinLineEdit(this)), up(new QToolButton(this)), down(new QToolButton(this))
{
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setIconSize(QSize(6, 6));
    }
    setFocusProxy(edit);
    setFocusPolicy(Qt::StrongFocus);
    connect(up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(edit, &SpinLineEdit::StepRequested, this, &SpinEdit::Step);
    connect(edit, &SpinLineEdit::FocusLeft, this, &SpinEdit::CheckValue);
    SetValue(0);
}

void SpinEdit::SetRange(std::int32_t min, std::int32_t max)
{
    range = SpinRange{min, max};
}

std::int32_t SpinEdit::Value() const
{
    return ReadSpinText(edit->text().toStdString(), range.Min);
}

void SpinEdit::SetValue(std::int64_t v)
{
    edit->setText(QString::number(range.Clamp(v)));
}

void SpinEdit::Step(int delta)
{
    SetValue(StepSpinValue(Value(), delta, range));
}

void SpinEdit::CheckValue()
{
    if (!range.HasRange()) return;
    const std::int32_t v = Value();
    if (v < range.Min || v > range.Max) SetValue(v);
}

void SpinEdit::resizeEvent(QResizeEvent*)
{
    const int buttonWidth = 16;
    const int w = width(), h = height();
    edit->setGeometry(0, 0, w - buttonWidth, h);
    up->setGeometry(w - buttonWidth, 0, buttonWidth, h / 2);
    down->setGeometry(w - buttonWidth, h / 2, buttonWidth, h - h / 2);
}
