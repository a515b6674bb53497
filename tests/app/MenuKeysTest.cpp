// The menus from the keyboard, driven by key events only, each sent where the
// keyboard is (the open menu, else the widget with the focus): Alt with an
// access key, F10 and Alt alone, the arrow keys, Enter and Escape, and the
// underlined access keys.
#include "FormFixture.h"

#include "app/MenuKeys.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"
#include "app/TransformWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <vector>

namespace {

// Where the keyboard is: the open menu, else the widget with the focus.
QWidget* KeyboardWidget()
{
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::focusWidget();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* w = KeyboardWidget();
    ASSERT_NE(w, nullptr) << "no widget has the keyboard";
    QTest::keyClick(w, key, modifiers);
}

// The keyboard to a control, as a click or Tab would put it there.
void FocusOn(QWidget* w)
{
    w->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }, 2000));
}

// A close of the window asked for and refused, so that the test goes on.
class CloseRefused : public QObject {
public:
    int asked = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close) return false;
        ++asked;
        event->ignore();
        return true;
    }
};

class MenuKeysTest : public FormFixture {
protected:
    QMenuBar* Bar() const { return form->MainMenu1; }
    bool Underlined(const QWidget* w) const { return w->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, w); }
    void SetValues(int v1, int v2, int v3)
    {
        form->Wert1->SetValue(v1);
        form->Wert2->SetValue(v2);
        form->Wert3->SetValue(v3);
    }
    QStringList Values() const
    {
        return {form->Wert1->Edit()->text(), form->Wert2->Edit()->text(), form->Wert3->Edit()->text()};
    }
    static QStringList Three(int v) { return {QString::number(v), QString::number(v), QString::number(v)}; }
};

}  // namespace

// Alt with each menu bar entry's access key, typed in a value field: the
// menu opens with its first item highlighted and sets the value fields as a
// click does, the field neither takes the digit nor beeps; Escape closes the
// menu and leaves the bar with the keyboard on that menu, a second Escape
// gives the keyboard back to the field. Alt+E asks the window to close.
TEST_F(MenuKeysTest, AltWithAnAccessKeyOpensItsMenu)
{
    struct Row {
        Qt::Key key;
        QMenu* menu;  // none: "Ende"
        int start;
    };
    const Row rows[] = {
        {Qt::Key_4, form->Fall1bis, 1},  {Qt::Key_1, form->Fall11bis, 0}, {Qt::Key_0, form->Fall21bis, 0},
        {Qt::Key_2, form->Fall31bis, 0}, {Qt::Key_5, form->Fall41bis, 0}, {Qt::Key_E, nullptr, 0},
    };
    QLineEdit* field = form->Wert2->Edit();
    int beeps = 0;
    QObject::connect(static_cast<SpinLineEdit*>(field), &SpinLineEdit::KeyRefused, [&beeps] { ++beeps; });
    CloseRefused closes;
    form->installEventFilter(&closes);

    for (const Row& r : rows) {
        const std::string name = QKeySequence(r.key | Qt::AltModifier).toString().toStdString();
        FocusOn(field);
        SetValues(4, -9, 77);
        beeps = 0;
        Key(r.key, Qt::AltModifier);
        EXPECT_EQ(beeps, 0) << name;
        if (!r.menu) {
            EXPECT_EQ(closes.asked, 1) << name;
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
            EXPECT_EQ(Values(), (QStringList{"4", "-9", "77"})) << name;
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.menu->isVisible(); }, 2000)) << name;
        EXPECT_EQ(QApplication::activePopupWidget(), r.menu) << name;
        EXPECT_EQ(r.menu->activeAction(), r.menu->actions().first()) << name;
        EXPECT_EQ(Bar()->activeAction(), r.menu->menuAction()) << name;
        EXPECT_EQ(Values(), Three(r.start)) << name;

        Key(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !r.menu->isVisible(); }, 2000)) << name;
        EXPECT_EQ(QApplication::focusWidget(), Bar()) << name;
        EXPECT_EQ(Bar()->activeAction(), r.menu->menuAction()) << name;
        Key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), field) << name;
        EXPECT_EQ(Bar()->activeAction(), nullptr) << name;
        EXPECT_EQ(DemoState.CurrentExample, 0) << name << ": closed without a choice";
    }
    EXPECT_TRUE(form->isVisible());
}

// From F10 on, the arrow keys and Enter alone choose an example: the menu
// that opens sets the value fields, the item chosen is the example shown, and
// the keyboard is back in the field it came from.
TEST_F(MenuKeysTest, F10ThenArrowsAndEnterChooseAnExample)
{
    using K = Qt::Key;
    struct Row {
        std::vector<Qt::Key> keys;  // after F10, before the Enter that chooses
        QAction* item;
        int id, start;
    };
    const Row rows[] = {
        {{K::Key_Down}, form->Fall1, 1, 1},
        {{K::Key_Return, K::Key_Down}, form->Fall2, 2, 1},
        {{K::Key_Right, K::Key_Down, K::Key_Down}, form->Fall12, 12, 0},
        {{K::Key_Right, K::Key_Right, K::Key_Down}, form->Fall21, 21, 0},
        {{K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Down, K::Key_Down, K::Key_Down}, form->Fall33, 33, 0},
        // Up from the first item goes round to the last.
        {{K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Down, K::Key_Up}, form->Fall33, 33, 0},
        // Left goes round from the first menu to "Ende", then over the empty entry.
        {{K::Key_Left, K::Key_Left, K::Key_Down}, form->Fall41, 41, 0},
        // Right and Left in an open menu open the menu beside it.
        {{K::Key_Down, K::Key_Right, K::Key_Right, K::Key_Left, K::Key_Down}, form->Fall12, 12, 0},
    };
    QLineEdit* field = form->Wert1->Edit();
    for (const Row& r : rows) {
        const std::string name = r.item->text().toStdString();
        FocusOn(field);
        SetValues(4, -9, 77);
        DemoState.CurrentExample = 0;
        Key(Qt::Key_F10);
        for (Qt::Key k : r.keys) Key(k);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(menu->activeAction(), r.item) << name << ": the item to choose is highlighted";
        Key(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000)) << name;
        EXPECT_EQ(DemoState.CurrentExample, r.id) << name;
        EXPECT_EQ(Values(), Three(r.start)) << name;
        EXPECT_EQ(QApplication::focusWidget(), field) << name;
        EXPECT_EQ(Bar()->activeAction(), nullptr) << name;
    }
}

// F10, and Alt pressed and released alone, put the keyboard on the menu bar
// with its first menu highlighted and no menu open (the value fields keep
// what they have); Escape, or the same key again, gives the keyboard back to
// the control that had it. A value field out of its range is left as it is,
// as with a menu opened by the mouse.
TEST_F(MenuKeysTest, F10AndAltAloneTakeTheKeyboardAndEscapeGivesItBack)
{
    struct Way {
        const char* name;
        Qt::Key enter, leave;
    };
    const Way ways[] = {{"F10, Escape", Qt::Key_F10, Qt::Key_Escape},
                        {"F10, F10", Qt::Key_F10, Qt::Key_F10},
                        {"Alt, Escape", Qt::Key_Alt, Qt::Key_Escape},
                        {"Alt, Alt", Qt::Key_Alt, Qt::Key_Alt}};
    const std::pair<QWidget*, const char*> controls[] = {{form->RadioGroup1->Item(0), "Bewegungen"},
                                                         {form->RadioGroup2->Item(0), "Projektionsart"},
                                                         {form->SpinEdit1->Edit(), "Geschwindigkeit"},
                                                         {form->CheckBox1, "Koordinatenachsen"},
                                                         {form->CheckBox2, "Bewegung aus / ein"},
                                                         {form->Wert1->Edit(), "Value1"},
                                                         {form->Wert3->Edit(), "Value3"}};
    form->Wert2->SetValue(-9);
    for (const auto& [control, controlName] : controls)
        for (const Way& w : ways) {
            const std::string name = std::string(w.name) + " from " + controlName;
            FocusOn(control);
            form->Wert1->Edit()->setText(QStringLiteral("50"));
            const QStringList values = Values();
            Key(w.enter);
            EXPECT_EQ(QApplication::focusWidget(), Bar()) << name;
            EXPECT_EQ(Bar()->activeAction(), form->Fall1bis->menuAction()) << name;
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
            EXPECT_TRUE(form->MenuKeys->BarHasKeyboard()) << name;
            Key(w.leave);
            EXPECT_EQ(QApplication::focusWidget(), control) << name;
            EXPECT_EQ(Bar()->activeAction(), nullptr) << name;
            EXPECT_FALSE(form->MenuKeys->BarHasKeyboard()) << name;
            EXPECT_EQ(Values(), values) << name;
        }
    EXPECT_EQ(DemoState.CurrentExample, 0);
}

// Alt with another key between its press and release is no tap: the bar
// stays as it was.
TEST_F(MenuKeysTest, AltWithAnotherKeyDoesNotTakeTheKeyboard)
{
    QLineEdit* field = form->Wert3->Edit();
    for (Qt::Key other : {Qt::Key_Shift, Qt::Key_7, Qt::Key_Left}) {
        FocusOn(field);
        // Alt down, the other key down and up, Alt up.
        QTest::keyClick(field, other, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), field) << QKeySequence(other).toString().toStdString();
        EXPECT_EQ(Bar()->activeAction(), nullptr) << QKeySequence(other).toString().toStdString();
    }
}

// The menu the keyboard is on is highlighted on the bar, and the highlight
// follows the arrow keys.
TEST_F(MenuKeysTest, TheMenuUnderTheKeyboardIsHighlighted)
{
    const QColor highlight = Bar()->palette().color(QPalette::Highlight);
    // The share of a menu's place on the bar in the highlight colour.
    const auto highlighted = [&](QMenu* menu) {
        const QImage bar = Bar()->grab().toImage();
        const QRect r = Bar()->actionGeometry(menu->menuAction());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += bar.pixelColor(x, y) == highlight;
        return double(n) / (r.width() * r.height());
    };
    FocusOn(form->CheckBox1);
    EXPECT_EQ(highlighted(form->Fall1bis), 0.0);
    Key(Qt::Key_F10);
    EXPECT_GT(highlighted(form->Fall1bis), 0.5);
    EXPECT_EQ(highlighted(form->Fall11bis), 0.0);
    Key(Qt::Key_Right);
    EXPECT_EQ(highlighted(form->Fall1bis), 0.0);
    EXPECT_GT(highlighted(form->Fall11bis), 0.5);
    Key(Qt::Key_Escape);
    EXPECT_EQ(highlighted(form->Fall11bis), 0.0);

    // The mouse over the bar highlights nothing, as before.
    QTest::mouseMove(Bar(), Bar()->actionGeometry(form->Fall21bis->menuAction()).center());
    QTest::qWait(50);
    EXPECT_EQ(highlighted(form->Fall21bis), 0.0);
}

// The access keys are underlined while Alt is held and while the bar has the
// keyboard, in the bar and in a menu opened from the keyboard, and at no
// other time: the bar painted with Alt held differs from the bar without it
// only by a short line under each entry's access key.
TEST_F(MenuKeysTest, AccessKeysUnderlinedOnlyWithAltHeldOrTheBarOnTheKeyboard)
{
    QLineEdit* field = form->Wert2->Edit();
    FocusOn(field);
    EXPECT_FALSE(Underlined(Bar()));
    EXPECT_FALSE(Underlined(form->Fall1bis));
    const QImage plain = Bar()->grab().toImage();

    QTest::keyPress(field, Qt::Key_Alt);
    EXPECT_TRUE(Underlined(Bar()));
    EXPECT_TRUE(Underlined(form->Fall31bis));
    const QImage marked = Bar()->grab().toImage();
    ASSERT_EQ(marked.size(), plain.size());
    const QFontMetrics fm(Bar()->font());
    QList<QAction*> entries;
    for (QMenu* m : form->ExampleMenus) entries << m->menuAction();
    entries << form->Ende1;
    for (QAction* entry : entries) {
        const QString caption = entry->text();
        const int at = caption.indexOf(u'&');
        ASSERT_GE(at, 0) << caption.toStdString();
        const QString shown = QString(caption).remove(at, 1);
        const QRect r = Bar()->actionGeometry(entry);
        // Where the key's character stands: the caption is centred in its place.
        const int left =
            r.left() + (r.width() - fm.horizontalAdvance(shown)) / 2 + fm.horizontalAdvance(shown.left(at));
        const int right = left + fm.horizontalAdvance(shown.at(at));
        QRect changed;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (marked.pixel(x, y) != plain.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        const std::string name = shown.toStdString();
        ASSERT_FALSE(changed.isEmpty()) << name << ": no underline";
        EXPECT_LE(changed.height(), 2) << name;
        EXPECT_NEAR(changed.left(), left, 2) << name;
        EXPECT_NEAR(changed.right() + 1, right, 2) << name;
    }

    // Released after another key: no tap, and no underline.
    QTest::simulateEvent(field, true, Qt::Key_Shift, Qt::AltModifier, QString(), false);
    QTest::simulateEvent(field, false, Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier, QString(), false);
    QTest::keyRelease(field, Qt::Key_Alt);
    EXPECT_FALSE(Underlined(Bar()));
    EXPECT_EQ(Bar()->grab().toImage(), plain);

    // While the bar has the keyboard, and in the menu it opens.
    Key(Qt::Key_F10);
    EXPECT_TRUE(Underlined(Bar()));
    Key(Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Fall1bis->isVisible(); }, 2000));
    EXPECT_TRUE(Underlined(form->Fall1bis));
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_FALSE(Underlined(Bar()));
    EXPECT_EQ(Bar()->grab().toImage(), plain);

    // Alt held in the window Transformationen underlines nothing here.
    QTest::keyPress(form->Transforms, Qt::Key_Alt);
    EXPECT_FALSE(Underlined(Bar()));
    QTest::keyRelease(form->Transforms, Qt::Key_Alt);

    // A menu opened by the mouse shows none.
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->actionGeometry(form->Fall31bis->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Fall31bis->isVisible(); }, 2000));
    EXPECT_FALSE(Underlined(form->Fall31bis));
    EXPECT_FALSE(Underlined(Bar()));
    QTest::keyClick(form->Fall31bis, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Fall31bis->isVisible(); }, 2000));
}

// A click into the picture (a real one, through the X server: the window
// system takes the keyboard to the window clicked) leaves the keyboard with
// the control that had it, so that F10 and Escape come back to that control.
TEST_F(MenuKeysTest, AClickIntoThePictureLeavesTheKeyboardWithTheControl)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(xdotool.isEmpty()) << "xdotool is needed (./run test installs it)";
    QLineEdit* field = form->Wert2->Edit();
    FocusOn(field);
    const QPoint at = form->ClientArea()->mapToGlobal(QPoint(form->ClientArea()->width() / 2, 40));
    ASSERT_EQ(QProcess::execute(xdotool, {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}),
              0);
    QTest::qWait(300);
    EXPECT_EQ(QGuiApplication::focusWindow(), form->windowHandle());
    ASSERT_EQ(QApplication::focusWidget(), field);
    Key(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), Bar());
    Key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// The Pause key and F1 still work while the bar has the keyboard.
TEST_F(MenuKeysTest, PauseAndF1WorkWhileTheBarHasTheKeyboard)
{
    FocusOn(form->Wert1->Edit());
    Key(Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), Bar());
    Key(Qt::Key_Pause);
    EXPECT_TRUE(form->Pause.Paused);
    Key(Qt::Key_Pause);
    EXPECT_FALSE(form->Pause.Paused);
    Key(Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Transforms->isVisible(); }, 5000));
    Key(Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Transforms->isVisible(); }, 5000));
}

// A caption of the table as the menu takes it: the access key marked at its
// first place, a letter in either case, and an "&" of the text doubled.
TEST(MenuAccessKeys, WithAccessKeyMarksTheKeyAndKeepsTheText)
{
    struct Row {
        const char* caption;
        char key;
        QString marked;
    };
    const Row rows[] = {
        {"Beispiele 5.4 + 5.7  ||", '4', "Beispiele 5.&4 + 5.7  ||"},
        {"Beispiel 5.25 ||", '5', "Beispiel &5.25 ||"},
        {"Ende", 'E', "&Ende"},
        {"Ende", 'd', "En&de"},
        {"Ende", 'N', "E&nde"},
        {"W\xfcrfel & Co", 'C', QString::fromUtf8("W\xc3\xbcrfel && &Co")},
        {"Ende", 'x', "Ende"},
    };
    for (const Row& r : rows) EXPECT_EQ(WithAccessKey(r.caption, r.key), r.marked) << r.caption << " " << r.key;
}
