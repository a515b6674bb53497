// The window "Transformationen" on a desktop of two screens (a laptop beside
// a projector): the listing opens on the screen without the main window, or,
// as the teacher chooses in the window, on the main window's screen beside
// its controls; the choice is kept for the next start. Run by
// tests/programs/two_screens.sh on an X server of its own whose screen is
// split into two monitors.
#include "app/TransformWindowFixture.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

namespace {

QSettings Settings() { return QSettings(QStringLiteral("wuerfelgeometrik"), QStringLiteral("wuerfelgeometrik")); }

class TwoScreens : public TransformWindowFixture {
protected:
    void SetUp() override
    {
        // Every test starts as on a first run.
        Settings().clear();
        TransformWindowFixture::SetUp();
    }

    // The screen that does not show the main window.
    QScreen* OtherScreen() const
    {
        for (QScreen* s : QGuiApplication::screens())
            if (s != form->screen()) return s;
        return nullptr;
    }

    // The window, frame included, on the screen's available area.
    static bool On(const QWidget* w, const QScreen* s) { return s->availableGeometry().contains(w->frameGeometry()); }
};

}  // namespace

TEST_F(TwoScreens, TheListingGoesToTheScreenTheTeacherChooses)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run by tests/programs/two_screens.sh";
    QScreen* here = form->screen();
    QScreen* other = OtherScreen();
    Open();
    // Offered, and at first the listing on the other screen.
    ASSERT_TRUE(Window()->OtherScreen->isVisible());
    EXPECT_TRUE(Window()->OtherScreen->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return On(Window(), other); }, 2000));

    // "This screen": at once beside the main window's controls.
    QTest::mouseClick(Window()->OtherScreen, Qt::LeftButton, {}, QPoint(8, Window()->OtherScreen->height() / 2));
    EXPECT_FALSE(Window()->OtherScreen->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return On(Window(), here); }, 2000))
        << "the window stays on " << Window()->screen()->name().toStdString();
    EXPECT_TRUE(LeavesTheControlsFree(form, Window()));
    EXPECT_TRUE(MatrixColumnsInView(Window()));
    EXPECT_FALSE(Settings().value(QStringLiteral("Transformationen/otherScreen")).toBool());

    // And back to the other screen.
    QTest::mouseClick(Window()->OtherScreen, Qt::LeftButton, {}, QPoint(8, Window()->OtherScreen->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return On(Window(), other); }, 2000));
    EXPECT_TRUE(Settings().value(QStringLiteral("Transformationen/otherScreen")).toBool());
}

TEST_F(TwoScreens, TheChoiceIsKeptForTheNextStart)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run by tests/programs/two_screens.sh";
    Open();
    Window()->OtherScreen->setChecked(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return On(Window(), form->screen()); }, 2000));
    QTest::keyClick(form, Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }, 2000));

    // The next start, without a kept place (as after the screens changed):
    // the choice as it was left, the listing beside the controls.
    Settings().remove(QStringLiteral("Transformationen/geometry"));
    TransformWindow next(form);
    next.KeepFree = [this] { return form->PartsToKeepFree(); };
    next.Toggle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_TRUE(next.OtherScreen->isVisible());
    EXPECT_FALSE(next.OtherScreen->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return On(&next, form->screen()); }, 2000));
    EXPECT_TRUE(LeavesTheControlsFree(form, &next));
    next.hide();
}
