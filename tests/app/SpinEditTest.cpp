// The spin fields of the main window as the user types into them.
#include "FormFixture.h"

#include "app/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinLineEdit::AcceptsKey(c.key, c.mods, c.text), c.accepted) << c.text.toStdString();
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
