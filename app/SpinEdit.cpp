/*
 * An integer field made of a text field and two buttons, with the text itself as the one place the
 * value is kept: reading parses it, writing replaces it. Button clicks and the up and down keys
 * all end in Step, which reads the text, moves by one and writes back through SetValue, where the
 * range is applied. Other keys pass a filter before the base class sees them. When the keyboard
 * leaves, the text field reports where it went, and that decides whether the text is rewritten.
 */
#include "SpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QToolButton>

#include <string_view>

SpinLineEdit::SpinLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &SpinLineEdit::KeyRefused, this, [] { QApplication::beep(); });
}

namespace {

bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

// The shortcuts with which the text field edits, moves and selects.
bool IsEditingShortcut(const QKeyEvent& e)
{
    // clang-format off
    static constexpr QKeySequence::StandardKey keys[] = {
        QKeySequence::SelectAll,        QKeySequence::Copy,
        QKeySequence::Cut,              QKeySequence::Paste,
        QKeySequence::Undo,             QKeySequence::Redo,
        QKeySequence::MoveToNextWord,   QKeySequence::MoveToPreviousWord,
        QKeySequence::SelectNextWord,   QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,  QKeySequence::Deselect,
    };
    // clang-format on
    for (QKeySequence::StandardKey k : keys)
        if (e.matches(k)) return true;
    return false;
}

}  // namespace

bool SpinLineEdit::AcceptsKey(const QKeyEvent& event)
{
    const int key = event.key();
    // These byte arrays need names of their own: the string views below only point into them, so
    // they must live until FieldAcceptsKey returns.
    const QByteArray text = event.text().toUtf8();
    const QByteArray decimal = QLocale().decimalPoint().toUtf8();
    FieldKey k;
    k.Enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    k.Modifier = IsModifierKey(key);
    k.EditingShortcut = IsEditingShortcut(event);
    k.CommandHeld = (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    // Qt numbers the Latin-1 keys 0x20 to 0xff; arrows, function keys and the like start at
    // 0x01000000 and so don't count as characters.
    k.CharacterKey = key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis;
    k.Text = std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
    return FieldAcceptsKey(k, std::string_view(decimal.constData(), static_cast<std::size_t>(decimal.size())));
}

void SpinLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Tested before the filter and whatever modifiers are held, so these two keys never reach
    // QLineEdit or cause a beep.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        emit StepRequested(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    if (!AcceptsKey(*event)) {
        emit KeyRefused();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinLineEdit::focusOutEvent(QFocusEvent* event)
{
    // The base class finishes its own work first, because the signal below runs CheckValue
    // directly, which may replace the text.
    QLineEdit::focusOutEvent(event);
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason: emit FocusLeft(FocusGoes::ToOtherWindow); break;
    case Qt::PopupFocusReason: emit FocusLeft(FocusGoes::ToPopUp); break;
    case Qt::MenuBarFocusReason: emit FocusLeft(FocusGoes::ToMenuBar); break;
    default: emit FocusLeft(FocusGoes::ToControl);
    }
}

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent),
      edit(new SpinLineEdit(this)),
      up(new QToolButton(this)),
      down(new QToolButton(this))
{
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        // A click leaves the keyboard in the text field; otherwise pressing a button would first
        // count as leaving it.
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

// The text is left alone: with 50 in the field, a new range of 0 to 10 takes effect at the next
// SetValue.
void SpinEdit::SetRange(std::int32_t min, std::int32_t max) { range = SpinRange{min, max}; }

std::int32_t SpinEdit::Value() const { return ReadSpinText(edit->text().toStdString(), range.Min); }

void SpinEdit::SetValue(std::int64_t v) { edit->setText(QString::number(range.Clamp(v))); }

void SpinEdit::Step(int delta) { SetValue(StepSpinValue(Value(), delta, range)); }

void SpinEdit::CheckValue(FocusGoes to)
{
    const std::int32_t v = Value();
    if (RewritesOnLeaving(range, v, to)) SetValue(v);
}

void SpinEdit::resizeEvent(QResizeEvent*)
{
    const int buttonWidth = 16;
    const int w = width(), h = height();
    edit->setGeometry(0, 0, w - buttonWidth, h);
    up->setGeometry(w - buttonWidth, 0, buttonWidth, h / 2);
    // The lower button takes the odd pixel: a height of 21 gives 10 above and 11 below, with no
    // gap.
    down->setGeometry(w - buttonWidth, h / 2, buttonWidth, h - h / 2);
}
