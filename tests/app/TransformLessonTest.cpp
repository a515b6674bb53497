// The window "Transformationen" as a teacher uses it in a lesson: it belongs
// to the main window and Escape closes it, it opens beside the picture within
// the screen, a held clock shows in the main window's caption and the Pause
// key holds it, the state calls are listed muted and can be hidden with their
// numbers kept, the selected line shows the state in force and, for a matrix
// call, before × own = after; activating the window selects nothing; the
// listing zooms and the zoom and the place are kept.
#include "FormFixture.h"
#include "ListingProbe.h"
#include "TransformWindowFixture.h"

#include "app/RadioGroup.h"
#include "app/SpinEdit.h"
#include "app/TransformWindow.h"
#include "support/Projection.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>

using namespace testmath;

namespace {

const QString kCaption = QStringLiteral("Projekt WUERFELGEOMETRIK");
const QString kPausedCaption = QString::fromUtf8("Projekt WUERFELGEOMETRIK – angehalten");

}  // namespace

class TransformLessonTest : public TransformWindowFixture {
protected:
    // The scaling example after two ticks about the x axis.
    void Scaling()
    {
        Choose(form->Fall1bis, form->Fall1);
        form->RadioGroup1->Item(1)->click();
        form->Timer1Timer();
        form->Timer1Timer();
    }
};

TEST_F(TransformLessonTest, BelongsToTheMainWindowAndEscapeClosesIt)
{
    Open();
    // A tool window of the main window: the window system keeps it above it.
    ASSERT_NE(Window()->windowHandle(), nullptr);
    EXPECT_EQ(Window()->windowHandle()->transientParent(), form->windowHandle());
    EXPECT_EQ(Window()->windowType(), Qt::Tool);

    const QRect where = Window()->geometry();
    Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    QTest::keyClick(Window()->Calls, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }, 5000));
    // F1 opens it again where it was.
    Open();
    EXPECT_EQ(Window()->geometry(), where);
}

TEST_F(TransformLessonTest, OpensAtTheRightEdgeWithinAThirdOfTheScreen)
{
    Open();
    const QRect area = form->screen()->availableGeometry();
    // Under a window manager, once it has framed the window.
    QTest::qWaitFor([&] { return area.contains(Window()->frameGeometry()); }, 2000);
    const QRect frame = Window()->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_LE(Window()->width(), area.width() / 3);
    EXPECT_GE(Window()->geometry().right(), area.right() - 10);
    // The buttons at the bottom are on the screen.
    EXPECT_TRUE(area.contains(Window()->CopyButton->mapToGlobal(Window()->CopyButton->rect().bottomRight())));
    EXPECT_LE(Window()->minimumWidth(), 640 / 3);
    EXPECT_LE(Window()->minimumHeight(), 330);
}

// Opened with F1, it covers none of the main window's controls: not the
// panels, not the value fields, not the menu bar's captions, and it stands
// below the title bar; also once the window manager has framed it. There it
// is wide enough for the four columns of a matrix.
TEST_F(TransformLessonTest, OpensWhereItCoversNoneOfTheMainWindowsControls)
{
    Open();
    EXPECT_TRUE(LeavesTheControlsFree(form, Window()));
    // After the window manager's frame has come (and the window was placed
    // again if it needed to be).
    QTest::qWait(600);
    EXPECT_TRUE(LeavesTheControlsFree(form, Window()));
    EXPECT_TRUE(form->screen()->availableGeometry().contains(Window()->frameGeometry()));
    EXPECT_TRUE(MatrixColumnsInView(Window()));
    EXPECT_GE(Window()->width(), Window()->MatrixWidth());
}

TEST_F(TransformLessonTest, PauseShowsInTheCaptionAndThePauseKeyHoldsTheClock)
{
    EXPECT_EQ(form->windowTitle(), kCaption);
    // The Pause key in the main window, also in a spin field, without the
    // window "Transformationen" open.
    QLineEdit* edit = form->Wert1->Edit();
    edit->setFocus();
    const QString text = edit->text();
    QTest::keyClick(edit, Qt::Key_Pause);
    EXPECT_TRUE(form->Pause.Paused);
    EXPECT_EQ(edit->text(), text);
    EXPECT_EQ(form->windowTitle(), kPausedCaption);
    const float angle = DemoState.RotationAngle;
    form->RadioGroup1->Item(1)->click();
    form->Timer1Timer();
    EXPECT_EQ(DemoState.RotationAngle, angle) << "the clock ran while held";
    QTest::keyClick(form, Qt::Key_Pause);
    EXPECT_FALSE(form->Pause.Paused);
    EXPECT_EQ(form->windowTitle(), kCaption);

    // "Anhalten" in the window, then closing it: the caption follows.
    Open();
    QTest::mouseClick(Window()->PauseButton, Qt::LeftButton);
    EXPECT_EQ(form->windowTitle(), kPausedCaption);
    EXPECT_EQ(Window()->PauseButton->text(), QStringLiteral("Weiter"));
    QTest::keyClick(form, Qt::Key_Pause);
    EXPECT_EQ(form->windowTitle(), kCaption);
    EXPECT_EQ(Window()->PauseButton->text(), QStringLiteral("Anhalten"));
    QTest::keyClick(form, Qt::Key_Pause);
    QTest::keyClick(form, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }, 5000));
    EXPECT_FALSE(form->Pause.Paused);
    EXPECT_EQ(form->windowTitle(), kCaption);
}

// While the clock is held, every choice draws its frame at once, without a
// tick: the picture, the listing and the copied text always belong to one
// frame.
TEST_F(TransformLessonTest, HeldChoicesDrawTheirFrameAtOnceWithoutATick)
{
    Open();
    Scaling();
    QTest::keyClick(form, Qt::Key_Pause);
    ASSERT_TRUE(form->Pause.Paused);
    const float angle = DemoState.RotationAngle;
    const float spin = DemoState.SpinCounter;
    struct Choice {
        const char* what;
        std::function<void()> make;
        const char* heading;  // in the copied text's heading
        const char* line;     // a line of the copied listing
    };
    const Choice choices[] = {
        {"an example from its menu",
         [&] { Choose(form->ExampleMenuBox(ExampleMenu::Fall31bis), form->ExampleAction(ExampleItem::Fall33)); },
         "Beispiel 5.24", "PrintText(\"Beispiel 5.24"},
        {"the parallel projection", [&] { form->RadioGroup2->Item(1)->click(); }, "Parallelprojektion", "glOrtho("},
        {"the axes", [&] { form->CheckBox1->click(); }, "Beispiel 5.24", "DrawAxes("},
        {"a value typed", [&] { form->Wert2->Edit()->setText(QStringLiteral("7")); }, "Value2: 7", "Beispiel 5.24"},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.what);
        const int frames = Window()->FramesShown();
        c.make();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Window()->FramesShown() > frames; }, 2000)) << "no frame drawn";
        QTest::qWait(50);
        EXPECT_EQ(Window()->FramesShown(), frames + 1) << "one frame for one choice";
        const QString copied = Window()->CopiedText();
        const QString heading = copied.section(QStringLiteral("\n\n"), 0, 0);
        const QString listing = copied.section(QStringLiteral("\n\n"), 1, 1);
        EXPECT_TRUE(heading.contains(QString::fromUtf8(c.heading))) << heading.toStdString();
        EXPECT_TRUE(listing.contains(QString::fromUtf8(c.line))) << listing.toStdString();
    }
    // One example in heading and listing: nothing of the example before.
    EXPECT_FALSE(Window()->CopiedText().contains(QStringLiteral("Beispiel 5.4")));
    EXPECT_EQ(DemoState.RotationAngle, angle) << "the clock ran while held";
    EXPECT_EQ(DemoState.SpinCounter, spin);
    EXPECT_EQ(form->windowTitle(), kPausedCaption);
}

TEST_F(TransformLessonTest, StateLinesAreMutedAndHiddenWithTheirNumbersKept)
{
    Open();
    Scaling();
    QListWidget* calls = Window()->Calls;
    const int disable = RowStartingWith(calls, "glDisable(GL_LIGHTING)");
    const int cube = RowStartingWith(calls, "DrawColorCube(1.00)");
    ASSERT_GE(disable, 0);
    ASSERT_GT(cube, disable);
    EXPECT_EQ(RowStartingWith(calls, "glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)"), 1);
    EXPECT_NE(calls->item(disable)->foreground().color(), calls->item(cube)->foreground().color());
    EXPECT_EQ(calls->item(cube)->foreground().style(), Qt::NoBrush) << "a drawing line is muted";
    const QString cubeLine = calls->item(cube)->text();
    EXPECT_TRUE(cubeLine.startsWith(QString::number(cube + 1) + "  ")) << cubeLine.toStdString();

    // "Zustand zeigen" off: the state lines hidden, the others keep their
    // numbers; on again, all are back.
    ASSERT_TRUE(Window()->StateShown->isChecked());
    QTest::mouseClick(Window()->StateShown, Qt::LeftButton);
    EXPECT_TRUE(calls->item(disable)->isHidden());
    EXPECT_TRUE(calls->item(1)->isHidden());
    EXPECT_FALSE(calls->item(cube)->isHidden());
    form->Timer1Timer();
    EXPECT_TRUE(calls->item(disable)->isHidden()) << "a new frame shows the hidden lines again";
    EXPECT_EQ(calls->item(cube)->text().section("  ", 0, 0).trimmed(), QString::number(cube + 1));
    QTest::mouseClick(Window()->StateShown, Qt::LeftButton);
    EXPECT_FALSE(calls->item(disable)->isHidden());
}

TEST_F(TransformLessonTest, SelectedLineShowsTheStateInForceAndAMatrixCallsOwnMatrix)
{
    Open();
    Scaling();
    QListWidget* calls = Window()->Calls;
    // The colour cube is drawn with lighting off, light 0 on, depth test on.
    calls->setCurrentRow(RowStartingWith(calls, "DrawColorCube(1.00)"));
    const QString state = Window()->StateText->text();
    EXPECT_TRUE(state.contains("Beleuchtung (GL_LIGHTING): aus, Lichter: GL_LIGHT0")) << state.toStdString();
    EXPECT_TRUE(state.contains("Tiefentest (GL_DEPTH_TEST): ein")) << state.toStdString();
    EXPECT_FALSE(Window()->OwnPart->isVisible()) << "a drawing line has no matrix of its own";
    // Lighting on again after it.
    calls->setCurrentRow(RowStartingWith(calls, "glEnable(GL_LIGHTING)"));
    EXPECT_TRUE(Window()->StateText->text().contains("Beleuchtung (GL_LIGHTING): ein"));

    // The scale: before it the camera and the rotation, its own matrix the
    // scale, after it both.
    const int scale = RowStartingWith(calls, "glScalef(1.10, 1.10, 1.10)");
    ASSERT_GE(scale, 0);
    calls->setCurrentRow(scale);
    EXPECT_TRUE(Window()->OwnPart->isVisible());
    EXPECT_EQ(Window()->OwnCaption->text(), QStringLiteral("Matrix davor (GL_MODELVIEW)"));
    EXPECT_TRUE(TableShows(Window()->Before, FrameCamera() * Rotate(2, 1, 0, 0)));
    EXPECT_TRUE(TableShows(Window()->Own, Scale(1.1, 1.1, 1.1)));
    EXPECT_TRUE(TableShows(Window()->After, FrameCamera() * Rotate(2, 1, 0, 0) * Scale(1.1, 1.1, 1.1)));
    EXPECT_TRUE(TableShows(Window()->Modelview, FrameCamera() * Rotate(2, 1, 0, 0) * Scale(1.1, 1.1, 1.1)));
}

TEST_F(TransformLessonTest, LongLinesScrollSidewaysAndTheSelectedLineIsNamedInFull)
{
    Open();
    emit form->Fall31bis->aboutToShow();
    form->Fall33->trigger();  // the robot: long title lines
    form->Timer1Timer();
    Window()->resize(360, 600);
    QTest::qWait(100);
    QListWidget* calls = Window()->Calls;
    const int look = RowStartingWith(calls, "gluLookAt(");
    ASSERT_GE(look, 0);
    const QString line = calls->item(look)->text();
    ASSERT_GT(QFontMetrics(calls->font()).horizontalAdvance(line), calls->viewport()->width());
    EXPECT_GE(calls->horizontalScrollBar()->maximum(),
              QFontMetrics(calls->font()).horizontalAdvance(line) - calls->viewport()->width());
    EXPECT_TRUE(calls->horizontalScrollBar()->isVisible());
    calls->setCurrentRow(look);
    form->Timer1Timer();
    EXPECT_TRUE(calls->horizontalScrollBar()->isVisible()) << "no sideways scrolling with a line selected";
    // The heading names the whole line, wrapped within the window.
    EXPECT_EQ(Window()->MatrixCaption->text(),
              QStringLiteral("In Kraft bei Zeile %1: %2").arg(look + 1).arg(CallOf(calls->item(look))));
    EXPECT_TRUE(Window()->MatrixCaption->wordWrap());
}

TEST_F(TransformLessonTest, ActivatingTheWindowSelectsNoLine)
{
    Open();
    Scaling();
    // Into the window as a user does it: its list takes the keyboard.
    Window()->activateWindow();
    Window()->Calls->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window()->Calls->hasFocus(); }, 5000));
    form->Timer1Timer();
    EXPECT_EQ(Window()->SelectedRow(), -1);
    EXPECT_TRUE(Window()->Calls->selectedItems().isEmpty());
    EXPECT_EQ(Window()->MatrixCaption->text(), QStringLiteral("In Kraft am Ende des Bildes"));
    // Chosen with the keyboard, a line is highlighted and named in the
    // heading alike.
    QTest::keyClick(Window()->Calls, Qt::Key_Down);
    QTest::keyClick(Window()->Calls, Qt::Key_Space);
    const int row = Window()->SelectedRow();
    ASSERT_GE(row, 0);
    EXPECT_TRUE(Window()->Calls->item(row)->isSelected());
    EXPECT_TRUE(Window()->MatrixCaption->text().startsWith(QStringLiteral("In Kraft bei Zeile %1: ").arg(row + 1)))
        << Window()->MatrixCaption->text().toStdString();
}

TEST_F(TransformLessonTest, ZoomKeysAndWheelGrowTheListingAndTheZoomIsKept)
{
    Open();
    Scaling();
    QListWidget* calls = Window()->Calls;
    const int normal = calls->font().pixelSize();
    const int cell = Window()->Modelview->CellWidth();
    Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    QTest::keyClick(calls, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(calls, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Window()->ZoomStep(), 2);
    EXPECT_GT(calls->font().pixelSize(), normal);
    EXPECT_GT(Window()->Modelview->CellWidth(), cell);
    // The lines grow with the font: nothing cut.
    EXPECT_GE(calls->gridSize().height(), QFontMetrics(calls->font()).height());
    QTest::keyClick(calls, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Window()->ZoomStep(), 1);
    // Ctrl and the wheel, over the listing.
    QWheelEvent wheel(QPointF(10, 10), calls->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(calls->viewport(), &wheel);
    EXPECT_EQ(Window()->ZoomStep(), 2);
    EXPECT_EQ(QSettings(QStringLiteral("wuerfelgeometrik"), QStringLiteral("wuerfelgeometrik"))
                  .value(QStringLiteral("Transformationen/zoom"))
                  .toInt(),
              2);
    QTest::keyClick(calls, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Window()->ZoomStep(), 0);
    EXPECT_EQ(calls->font().pixelSize(), normal);
}

TEST_F(TransformLessonTest, ZoomingKeepsTheSelectedLineInView)
{
    Open();
    // The cube of cubes: a listing longer than the window, a line chosen
    // far down.
    Choose(form->ExampleMenuBox(ExampleMenu::Fall41bis), form->ExampleAction(ExampleItem::Fall41));
    form->Timer1Timer();
    QListWidget* calls = Window()->Calls;
    const int row = calls->count() - 5;
    ASSERT_GT(row, 40);
    calls->setCurrentRow(row);
    calls->scrollToItem(calls->item(row));
    // Wholly in view from top to bottom (long lines scroll sideways).
    const auto inView = [&] {
        const QRect line = calls->visualItemRect(calls->item(row));
        return line.top() >= 0 && line.bottom() < calls->viewport()->height();
    };
    ASSERT_TRUE(inView());
    for (int i = 1; i <= 4; ++i) {
        QTest::keyClick(calls, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_TRUE(inView()) << "after zooming in " << i << " times";
    }
    QTest::keyClick(calls, Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(inView()) << "back at the normal size";
    EXPECT_EQ(Window()->SelectedRow(), row);
}

TEST_F(TransformLessonTest, ItsPlaceIsKeptForTheNextStart)
{
    Open();
    const QRect area = form->screen()->availableGeometry();
    const QRect moved(area.x() + 100, area.y() + 80, 420, 500);
    Window()->setGeometry(moved);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window()->geometry() == moved; }, 5000));
    QTest::keyClick(form, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }, 5000));
    EXPECT_EQ(QSettings(QStringLiteral("wuerfelgeometrik"), QStringLiteral("wuerfelgeometrik"))
                  .value(QStringLiteral("Transformationen/geometry"))
                  .toRect(),
              moved);
    // A new window (the next start) opens there.
    TransformWindow next(form);
    next.Toggle();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.geometry(), moved);
    next.hide();
}

// The choice of screen is offered only with two screens or more, and kept
// for the next start; the list on this screen stands beside the controls.
TEST_F(TransformLessonTest, TheChoiceOfScreenIsOfferedWithTwoScreensAndKept)
{
    Open();
    ASSERT_NE(Window()->OtherScreen, nullptr);
    EXPECT_EQ(Window()->OtherScreen->isVisible(), QGuiApplication::screens().size() > 1);
    EXPECT_TRUE(Window()->OtherScreen->isChecked());
    Window()->OtherScreen->setChecked(false);
    EXPECT_EQ(QSettings(QStringLiteral("wuerfelgeometrik"), QStringLiteral("wuerfelgeometrik"))
                  .value(QStringLiteral("Transformationen/otherScreen"))
                  .toBool(),
              false);
    // Placed anew on the main window's screen, beside its controls.
    EXPECT_EQ(Window()->screen(), form->screen());
    EXPECT_TRUE(LeavesTheControlsFree(form, Window()));
    // The next start offers the choice as it was left.
    TransformWindow next(form);
    next.Toggle();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_FALSE(next.OtherScreen->isChecked());
    next.hide();
}
