// The spin fields of the main window as the user types into them.
#include "FormFixture.h"

#include "app/RadioGroup.h"
#include "app/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// Puts the keyboard into a field and replaces its text by typing.
void TypeInto(SpinEdit* field, const QString& keys)
{
    QLineEdit* e = field->Edit();
    e->setFocus();
    QTest::qWaitFor([e] { return e->hasFocus(); }, 1000);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, keys);
}

}  // namespace

TEST_F(FormFixture, Wert1ReadsNineUntilFocusLeavesThenSix)
{
    TypeInto(form->Wert1, QStringLiteral("9"));
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("9"));
    EXPECT_EQ(form->Wert1->Value(), 9);
    form->FormPaint();
    EXPECT_EQ(DemoState.Value1, 9) << "the frame takes the reading unlimited";

    QTest::keyClick(form->Wert1->Edit(), Qt::Key_Tab);  // on to Wert2
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Wert2->Edit()->hasFocus(); }, 1000));
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("6"));
    form->FormPaint();
    EXPECT_EQ(DemoState.Value1, 6);

    // Below the range: the nearest end.
    TypeInto(form->Wert1, QStringLiteral("-25"));
    EXPECT_EQ(form->Wert1->Value(), -25);
    form->CheckBox1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->CheckBox1->hasFocus(); }, 1000));
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("-20"));
}

TEST_F(FormFixture, FieldsWithoutRangeAreNotLimitedOnFocusLoss)
{
    TypeInto(form->Wert2, QStringLiteral("99999"));
    TypeInto(form->Wert3, QStringLiteral("-"));  // Wert2 loses the focus
    EXPECT_EQ(form->Wert2->Edit()->text(), QStringLiteral("99999"));
    form->CheckBox1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->CheckBox1->hasFocus(); }, 1000));
    EXPECT_EQ(form->Wert3->Edit()->text(), QStringLiteral("-"));
    // A reading that is no number but inside the range leaves the text as it is.
    TypeInto(form->Wert1, QString());
    form->CheckBox1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->CheckBox1->hasFocus(); }, 1000));
    EXPECT_EQ(form->Wert1->Edit()->text(), QString());
    EXPECT_EQ(form->Wert1->Value(), -20);
}

TEST_F(FormFixture, LoneMinusInSpeedReadsZero)
{
    TypeInto(form->SpinEdit1, QStringLiteral("-"));
    EXPECT_EQ(form->SpinEdit1->Edit()->text(), QStringLiteral("-"));
    EXPECT_EQ(form->SpinEdit1->Value(), 0);
    form->FormPaint();
    EXPECT_EQ(DemoState.Speed, 0);
    QTest::keyClicks(form->SpinEdit1->Edit(), QStringLiteral("4"));
    form->FormPaint();
    EXPECT_EQ(DemoState.Speed, -4);
}

TEST_F(FormFixture, TypingRefusesLettersAndEnter)
{
    TypeInto(form->Wert2, QStringLiteral("12"));
    for (Qt::Key k : {Qt::Key_A, Qt::Key_Z, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Asterisk})
        QTest::keyClick(form->Wert2->Edit(), k);
    QTest::keyClicks(form->Wert2->Edit(), QStringLiteral("x!e"));
    EXPECT_EQ(form->Wert2->Edit()->text(), QStringLiteral("12"));

    // Digits, signs, the decimal separator and editing keys pass.
    QTest::keyClicks(form->Wert2->Edit(), QStringLiteral("+-3"));
    QTest::keyClicks(form->Wert2->Edit(), QLocale().decimalPoint());
    EXPECT_EQ(form->Wert2->Edit()->text(), QStringLiteral("12+-3") + QLocale().decimalPoint());
    EXPECT_EQ(form->Wert2->Value(), 0);
    QTest::keyClick(form->Wert2->Edit(), Qt::Key_Backspace);
    QTest::keyClick(form->Wert2->Edit(), Qt::Key_Home);
    QTest::keyClick(form->Wert2->Edit(), Qt::Key_Delete);
    EXPECT_EQ(form->Wert2->Edit()->text(), QStringLiteral("2+-3"));
}

TEST(SpinLineEditKeys, Table)
{
    const QString dp = QLocale().decimalPoint();
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        bool accepted;
    };
    const Case cases[] = {
        {Qt::Key_5, {}, "5", true},
        {Qt::Key_Plus, {}, "+", true},
        {Qt::Key_Minus, {}, "-", true},
        {0, {}, dp, true},
        {Qt::Key_A, {}, "a", false},
        {Qt::Key_Space, {}, " ", false},
        {Qt::Key_Return, {}, "\r", false},
        {Qt::Key_Enter, {}, "\r", false},
        {Qt::Key_Backspace, {}, "\b", true},
        {Qt::Key_Delete, {}, "\x7f", true},
        {Qt::Key_Left, {}, "", true},
        {Qt::Key_End, {}, "", true},
        {Qt::Key_V, Qt::ControlModifier, "\x16", true},
        {Qt::Key_C, Qt::ControlModifier, "\x03", true},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", true},
        {Qt::Key_A, Qt::AltModifier, "a", false},
        {Qt::Key_B, Qt::MetaModifier, "b", false},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "c", false},
        {Qt::Key_B, Qt::ControlModifier, "\x02", false},
        {Qt::Key_Alt, Qt::AltModifier, "", true},
        {Qt::Key_Control, Qt::ControlModifier, "", true},
        {Qt::Key_Left, Qt::ControlModifier, "", true},
        {Qt::Key_Return, Qt::ControlModifier, "\r", false},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(SpinLineEdit::AcceptsKey(e), c.accepted) << c.text.toStdString() << " mods " << c.mods.toInt();
    }
}

// Real key events on a real field: the text "12" with the cursor at its end,
// one key, then a typed 5 (which shows where the cursor went and what the
// selection was). The clipboard holds "3" before each key.
TEST_F(FormFixture, KeysOnAFieldTable)
{
    const QString dp = QLocale().decimalPoint();
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString text;   // what the key event carries, as X11 delivers it
        QString after;  // the field's text after the key and a typed 5
        bool beep;
    };
    const Row rows[] = {
        {Qt::Key_A, Qt::AltModifier, "a", "125", true},
        {Qt::Key_B, Qt::MetaModifier, "b", "125", true},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "c", "125", true},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "\x03", "125", true},
        {Qt::Key_B, Qt::ControlModifier, "\x02", "125", true},
        {Qt::Key_7, Qt::AltModifier, "7", "125", true},
        {Qt::Key_A, {}, "a", "125", true},
        {Qt::Key_Space, {}, " ", "125", true},
        {Qt::Key_Return, {}, "\r", "125", true},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "125", true},
        {Qt::Key_Minus, {}, "-", "12-5", false},
        {Qt::Key_Plus, {}, "+", "12+5", false},
        {Qt::Key_9, {}, "9", "1295", false},
        {Qt::Key_Period, {}, dp, "12" + dp + "5", false},
        {Qt::Key_A, Qt::ControlModifier, "\x01", "5", false},     // select all
        {Qt::Key_V, Qt::ControlModifier, "\x16", "1235", false},  // paste
        {Qt::Key_Left, {}, "", "152", false},
        {Qt::Key_Home, {}, "", "512", false},
        {Qt::Key_Home, Qt::ShiftModifier, "", "5", false},      // select to the start
        {Qt::Key_Left, Qt::ControlModifier, "", "512", false},  // word left
        {Qt::Key_Backspace, {}, "\b", "15", false},
        {Qt::Key_Backspace, Qt::ControlModifier, "", "5", false},  // delete the word
        {Qt::Key_Escape, {}, "\x1b", "125", false},
        {Qt::Key_Alt, Qt::AltModifier, "", "125", false},  // a modifier alone
    };
    QLineEdit* e = form->Wert2->Edit();
    e->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->hasFocus(); }, 1000));
    int beeps = 0;
    QObject::connect(static_cast<SpinLineEdit*>(e), &SpinLineEdit::KeyRefused, [&beeps] { ++beeps; });
    for (const Row& r : rows) {
        e->setText(QStringLiteral("12"));
        e->end(false);
        QApplication::clipboard()->setText(QStringLiteral("3"));
        beeps = 0;
        QTest::sendKeyEvent(QTest::Click, e, r.key, r.text, r.mods);
        const int beepsOfKey = beeps;
        QTest::keyClick(e, Qt::Key_5);
        EXPECT_EQ(e->text(), r.after) << "key " << QKeySequence(r.key | r.mods.toInt()).toString().toStdString();
        EXPECT_EQ(beepsOfKey, r.beep ? 1 : 0)
            << "key " << QKeySequence(r.key | r.mods.toInt()).toString().toStdString();
        EXPECT_EQ(beeps, beepsOfKey) << "the typed 5 never beeps";
    }
    // Cut takes the selection to the clipboard.
    e->setText(QStringLiteral("12"));
    e->selectAll();
    beeps = 0;
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
    EXPECT_EQ(e->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));
    // Undo brings it back.
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    EXPECT_EQ(e->text(), QStringLiteral("12"));
    EXPECT_EQ(beeps, 0);
}

TEST_F(FormFixture, PastingIsAllowed)
{
    TypeInto(form->Wert3, QString());
    QApplication::clipboard()->setText(QStringLiteral("7x"));
    QTest::keyClick(form->Wert3->Edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Wert3->Edit()->text(), QStringLiteral("7x"));
    EXPECT_EQ(form->Wert3->Value(), 0);
}

TEST_F(FormFixture, ArrowKeysAndButtonsStep)
{
    TypeInto(form->Wert2, QStringLiteral("5"));
    QTest::keyClick(form->Wert2->Edit(), Qt::Key_Up);
    EXPECT_EQ(form->Wert2->Edit()->text(), QStringLiteral("6"));
    QTest::keyClick(form->Wert2->Edit(), Qt::Key_Down);
    QTest::keyClick(form->Wert2->Edit(), Qt::Key_Down);
    EXPECT_EQ(form->Wert2->Edit()->text(), QStringLiteral("4"));
    // From a text that is no number: the minimum plus one.
    TypeInto(form->Wert2, QStringLiteral("-"));
    QTest::keyClick(form->Wert2->Edit(), Qt::Key_Up);
    EXPECT_EQ(form->Wert2->Edit()->text(), QStringLiteral("1"));

    // The range holds the steps of Wert1.
    form->Wert1->SetValue(6);
    QTest::mouseClick(form->Wert1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("6"));
    QTest::mouseClick(form->Wert1->DownButton(), Qt::LeftButton);
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("5"));
    form->Wert1->SetValue(-20);
    QTest::mouseClick(form->Wert1->DownButton(), Qt::LeftButton);
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("-20"));
    // A reading beyond the range is brought into it by a step.
    TypeInto(form->Wert1, QStringLiteral("9"));
    QTest::keyClick(form->Wert1->Edit(), Qt::Key_Down);
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("6"));

    // Without a range the 32-bit ends hold.
    TypeInto(form->SpinEdit1, QStringLiteral("2147483647"));
    QTest::keyClick(form->SpinEdit1->Edit(), Qt::Key_Up);
    EXPECT_EQ(form->SpinEdit1->Edit()->text(), QStringLiteral("2147483647"));
    TypeInto(form->SpinEdit1, QStringLiteral("-2147483648"));
    QTest::keyClick(form->SpinEdit1->Edit(), Qt::Key_Down);
    EXPECT_EQ(form->SpinEdit1->Edit()->text(), QStringLiteral("-2147483648"));
}

TEST_F(FormFixture, SettingByProgramLimitsToTheRange)
{
    form->Wert1->SetValue(9);
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("6"));
    form->Wert1->SetValue(-100);
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("-20"));
    form->Wert2->SetValue(-100);
    EXPECT_EQ(form->Wert2->Edit()->text(), QStringLiteral("-100"));
}

// The field is left only when another control of the window takes the
// keyboard. Another window becoming active, or the field's own context menu,
// leaves its text as the user typed it.
TEST_F(FormFixture, Wert1KeepsItsTextWhileTheWindowIsInactiveOrAPopupIsOpen)
{
    TypeInto(form->Wert1, QStringLiteral("9"));
    QLineEdit* e = form->Wert1->Edit();

    // The focus-out events the field receives, by reason.
    struct FocusOuts : QObject {
        QList<Qt::FocusReason> reasons;
        bool eventFilter(QObject*, QEvent* ev) override
        {
            if (ev->type() == QEvent::FocusOut) reasons << static_cast<QFocusEvent*>(ev)->reason();
            return false;
        }
    } outs;
    e->installEventFilter(&outs);

    // The field's context menu opens and closes again.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), e->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(e, &menuEvent);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    EXPECT_EQ(outs.reasons, QList<Qt::FocusReason>{Qt::PopupFocusReason});
    EXPECT_EQ(e->text(), QStringLiteral("9"));
    QApplication::activePopupWidget()->close();
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->hasFocus(); }, 2000));
    EXPECT_EQ(e->text(), QStringLiteral("9"));

    // Another window (another program, for the window system) becomes active.
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    auto* otherEdit = new QLineEdit(&other);
    other.setGeometry(100, 100, 200, 60);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    otherEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([otherEdit] { return otherEdit->hasFocus(); }, 2000));
    EXPECT_FALSE(e->hasFocus());
    EXPECT_TRUE(outs.reasons.contains(Qt::ActiveWindowFocusReason));
    EXPECT_EQ(e->text(), QStringLiteral("9"));
    form->FormPaint();
    EXPECT_EQ(DemoState.Value1, 9);

    // Back in the window, the field has the keyboard again and its text.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->hasFocus(); }, 2000));
    EXPECT_EQ(e->text(), QStringLiteral("9"));

    // A click on another control of the window leaves the field.
    QTest::mouseClick(form->CheckBox2, Qt::LeftButton, {}, QPoint(5, form->CheckBox2->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->CheckBox2->hasFocus(); }, 2000));
    EXPECT_EQ(e->text(), QStringLiteral("6"));
}

// Shift+Tab into another control leaves the field too.
TEST_F(FormFixture, Wert1IsLimitedWhenShiftTabLeavesIt)
{
    TypeInto(form->Wert1, QStringLiteral("-30"));
    QTest::keyClick(form->Wert1->Edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->CheckBox2->hasFocus(); }, 2000));
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("-20"));
}

// The picture is no control: a real click into it (through the X server, as
// a user's reaches the picture's own native window) leaves the keyboard
// where it was, so Value1 keeps what was typed until another control takes
// the keyboard, and Tab goes on from the field.
TEST_F(FormFixture, AClickIntoThePictureLeavesTheKeyboardWithTheField)
{
    TypeInto(form->Wert1, QStringLiteral("-60"));
    // A point of the picture that no control covers: above the panels.
    const QPoint inClient(form->centralWidget()->width() / 2, 40);
    ASSERT_FALSE(Covered().contains(inClient * form->devicePixelRatioF()));
    const QPoint inPicture = form->centralWidget()->mapToGlobal(inClient);
    const auto click = [](QPoint at) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
        return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
    };
    ASSERT_TRUE(click(inPicture)) << "xdotool";
    QTest::qWait(300);
    EXPECT_TRUE(form->Wert1->Edit()->hasFocus()) << "the field keeps the keyboard";
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("-60"));
    // Another control takes the keyboard: now the field is held in its range.
    ASSERT_TRUE(click(form->RadioGroup1->Item(1)->mapToGlobal(QPoint(8, 8))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->RadioGroup1->Item(1)->hasFocus(); }, 2000));
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("-20"));
    // Tab goes on in the cycle from the control that has the keyboard.
    TypeInto(form->Wert1, QStringLiteral("3"));
    ASSERT_TRUE(click(inPicture));
    QTest::qWait(300);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Wert2->Edit()->hasFocus(); }, 2000));
}
