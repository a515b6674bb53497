// The main window driven through its widgets: controls, menus, layout,
// the picture and the end of the program.
#include "FormFixture.h"

#include "app/GLPicture.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"
#include "support/Projection.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QExposeEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <GL/gl.h>

#include <cmath>
#include <type_traits>

namespace {

// The background that the tests expect wherever the picture is empty. They compare it exactly, so
// it also serves as the sign that something has not been drawn yet.
const QColor kPaleYellow(255, 255, 230);

// Takes a range of reds rather than one exact colour. The pale yellow background cannot pass,
// since its green of 255 is far above the limit of 80.
bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

// Opens a top-level menu as the user does, by clicking its title on the
// menu bar, and closes it again without choosing anything.
void OpenAndCloseMenu(TForm1* form, QMenu* menu)
{
    // An ASSERT in a helper returns from the helper only. If the title has no valid place or the
    // menu stays closed, the failure is recorded and the calling test runs on with its next line.
    const QRect r = form->MainMenu1->actionGeometry(menu->menuAction());
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {}, r.center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << menu->title().toStdString();
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000);
    // The menu bar keeps the keyboard after Escape; a second Escape leaves it.
    QTest::keyClick(form->MainMenu1, Qt::Key_Escape);
}

// Latin-1 maps each byte to the code point of the same number, so "\xFC" becomes U+00FC. The plain
// QString constructor would read the bytes as UTF-8, in which a lone 0xFC is invalid.
QString FromLatin1Source(const char* s) { return QString::fromLatin1(s); }

// A menu's text as the screen shows it: without the "&" that marks its
// access key ("&&" shows one "&").
QString Shown(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and lets the next line append whatever follows it, unexamined. In "a&&b"
        // the first "&" at index 1 is skipped and the second is copied, which gives "a&b". A
        // single "&" at the very end has nothing after it and is kept.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

}  // namespace

// Checks the font on the containers and also on inner widgets, the edit of Wert1 and one radio
// button, so a font that stops at the outer control is noticed.
TEST_F(FormFixture, CaptionAndFonts)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Projekt WUERFELGEOMETRIK"));
    const QList<QWidget*> controls = {form->RadioGroup1,
                                      form->RadioGroup2,
                                      form->Panel1,
                                      form->Panel2,
                                      form->Label1,
                                      form->SpinEdit1,
                                      form->CheckBox1,
                                      form->CheckBox2,
                                      form->Wert1,
                                      form->Label2,
                                      form->Label3,
                                      form->Label4,
                                      form->Wert2,
                                      form->Wert3,
                                      form->Panel,
                                      form->Wert1->Edit(),
                                      form->RadioGroup1->Item(4)};
    for (QWidget* w : controls) {
        EXPECT_EQ(w->font().family(), QStringLiteral("Arial")) << w->metaObject()->className();
        // pixelSize() returns -1 for a font that was sized in points, so this also requires the
        // size to be set in pixels.
        EXPECT_EQ(w->font().pixelSize(), 13) << w->metaObject()->className();
    }
}

TEST_F(FormFixture, ShownOverTheWorkArea)
{
    const QRect work = form->screen()->availableGeometry();
    EXPECT_EQ(form->frameGeometry().size(), work.size());
    // The picture fills the client area below the menu bar.
    EXPECT_EQ(form->Picture()->size(), form->ClientArea()->size());
    // The frame is as high as the work area, so this equation leaves no height for anything but
    // the menu bar. It fails where the window system adds a title bar of its own.
    EXPECT_EQ(form->ClientArea()->height(), work.height() - form->MainMenu1->height());
}

// Compares the freshly opened form with fixed tables of parents, places, texts and start values.
// Later tests build on these start values, for example on item 0 being selected in both radio
// groups.
TEST_F(FormFixture, ControlsHaveTheirParentsPlacesAndStates)
{
    QWidget* client = form->ClientArea();
    struct Row {
        QWidget* w;
        QWidget* parent;
        QRect geometry;  // empty: moved by the layout
    };
    // Positions are relative to the parent. In Panel2 the three value fields are 32 pixels apart
    // (48, 80, 112) and end at x = 120 + 65 = 185, the same edge as Panel with 16 + 169.
    const Row rows[] = {
        {form->RadioGroup1, client, {}},
        {form->RadioGroup2, client, {}},
        {form->Panel1, client, {}},
        {form->SpinEdit1, form->Panel1, QRect(8, 31, 65, 26)},
        {form->CheckBox1, form->Panel1, QRect(8, 8, 185, 17)},
        {form->CheckBox2, form->Panel1, QRect(8, 64, 169, 17)},
        {form->Panel2, client, {}},
        {form->Wert1, form->Panel2, QRect(120, 48, 65, 26)},
        {form->Wert2, form->Panel2, QRect(120, 80, 65, 26)},
        {form->Wert3, form->Panel2, QRect(120, 112, 65, 26)},
        {form->Panel, form->Panel2, QRect(16, 16, 169, 25)},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.w->parentWidget(), r.parent) << r.w->metaObject()->className();
        // A default QRect has no width or height and counts as empty, so the rows written with {}
        // skip this comparison. Their places are checked in LayoutFollowsTheWorkAreaOnceAndStays.
        if (!r.geometry.isEmpty()) EXPECT_EQ(r.w->geometry(), r.geometry) << r.w->metaObject()->className();
        // isVisible() is true only if every ancestor is shown too, so a hidden panel would fail
        // for its children as well.
        EXPECT_TRUE(r.w->isVisible());
    }
    const std::pair<QLabel*, QPoint> labels[] = {
        {form->Label1, {80, 33}}, {form->Label2, {16, 48}}, {form->Label3, {16, 80}}, {form->Label4, {16, 112}}};
    for (const auto& [label, pos] : labels) EXPECT_EQ(label->pos(), pos) << label->text().toStdString();
    EXPECT_EQ(form->Label1->parentWidget(), form->Panel1);
    EXPECT_EQ(form->Label2->parentWidget(), form->Panel2);

    EXPECT_EQ(form->Label1->text(), QStringLiteral("Geschwindigkeit"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Value1= "));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("Value2="));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Value3="));
    EXPECT_EQ(form->Panel->text(), QStringLiteral("Panel"));
    // alignment() is a set of flags. Only the horizontal bit is tested, and the vertical alignment
    // is left open.
    EXPECT_TRUE(form->Panel->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(form->CheckBox1->text(), QStringLiteral("Koordinatenachsen ein / aus"));
    EXPECT_EQ(form->CheckBox2->text(), QStringLiteral("Bewegung aus / ein"));
    EXPECT_FALSE(form->CheckBox1->isChecked());
    // Checked stands for motion switched on, the second word of the caption.
    // CheckBox2SwitchesMotion relies on this: its first click switches motion off.
    EXPECT_TRUE(form->CheckBox2->isChecked());

    EXPECT_EQ(form->RadioGroup1->title(), QStringLiteral("Bewegungen"));
    const QStringList moves = {"keine Bewegung", "Bewegung, x-Achse", "Bewegung, y-Achse", "Bewegung, z-Achse",
                               "Bewegung, alle Achsen"};
    ASSERT_EQ(form->RadioGroup1->Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form->RadioGroup1->Item(i)->text(), moves[i]);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(form->RadioGroup2->title(), QStringLiteral("Projektionsart"));
    ASSERT_EQ(form->RadioGroup2->Count(), 2);
    EXPECT_EQ(form->RadioGroup2->Item(0)->text(), QStringLiteral("Perspektivprojektion"));
    EXPECT_EQ(form->RadioGroup2->Item(1)->text(), QStringLiteral("Parallelprojektion"));
    EXPECT_EQ(form->RadioGroup2->ItemIndex(), 0);

    // Initial values and ranges of the spin fields.
    EXPECT_EQ(form->SpinEdit1->Edit()->text(), QStringLiteral("1"));
    EXPECT_FALSE(form->SpinEdit1->Range().HasRange());
    EXPECT_EQ(form->Wert1->Range().Min, -20);
    EXPECT_EQ(form->Wert1->Range().Max, 6);
    for (SpinEdit* s : {form->Wert1, form->Wert2, form->Wert3}) EXPECT_EQ(s->Edit()->text(), QStringLiteral("0"));
    EXPECT_FALSE(form->Wert2->Range().HasRange());
    EXPECT_FALSE(form->Wert3->Range().HasRange());

    // Raised panels in the button-face colour.
    for (QFrame* p : {form->Panel1, form->Panel2, static_cast<QFrame*>(form->Panel)}) {
        EXPECT_EQ(p->frameShape(), QFrame::Panel);
        EXPECT_EQ(p->frameShadow(), QFrame::Raised);
        // Without this flag a child widget does not paint its own background, and whatever lies
        // behind it could show through.
        EXPECT_TRUE(p->autoFillBackground());
        // The automatic fill uses the Window role by default, so the button colour has to be
        // stored under that role to become visible.
        EXPECT_EQ(p->palette().color(QPalette::Window), p->palette().color(QPalette::Button));
    }
    EXPECT_TRUE(form->Timer1->isSingleShot() == false);
    EXPECT_EQ(form->Timer1->interval(), 100);
}

// Follows Qt's focus chain link by link instead of pressing keys, so it covers all seven radio
// buttons, including the unselected ones that Tab passes over.
TEST_F(FormFixture, KeyboardFocusOrder)
{
    QList<QWidget*> expected;
    for (int i = 0; i < 5; ++i) expected << form->RadioGroup1->Item(i);
    for (int i = 0; i < 2; ++i) expected << form->RadioGroup2->Item(i);
    expected << form->SpinEdit1->Edit() << form->CheckBox1 << form->CheckBox2 << form->Wert1->Edit()
             << form->Wert2->Edit() << form->Wert3->Edit();
    // The 13 stops form 12 neighbouring pairs. The last stop has no successor in the list, hence
    // the bound of i + 1.
    for (int i = 0; i + 1 < expected.size(); ++i) {
        // The chain also holds widgets that take no focus, such as labels and panels. The loop
        // below steps over them and halts at the first widget that can take focus, so a stray
        // focusable control between two stops is reported as a mismatch.
        QWidget* next = expected[i]->nextInFocusChain();
        while (next && next->focusPolicy() == Qt::NoFocus && next != expected[i + 1]) next = next->nextInFocusChain();
        EXPECT_EQ(next, expected[i + 1]) << "after position " << i;
    }
    // Tab from the speed field reaches the first check box.
    form->SpinEdit1->Edit()->setFocus();
    // Focus may arrive only after the window system has answered, so events are processed until
    // the edit really has it. A key sent earlier would start from the wrong place.
    QTest::qWaitFor([&] { return form->SpinEdit1->Edit()->hasFocus(); }, 1000);
    QTest::keyClick(form->SpinEdit1->Edit(), Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->CheckBox1->hasFocus(); }, 1000));
}

// Tab walks the stops in a cycle, Shift+Tab the same cycle backwards, from
// every control: the radio groups (each one stop, at its selected item), the
// speed field, the two check boxes and the three value fields.
TEST_F(FormFixture, TabCyclesThroughEveryControlBothWays)
{
    // Moves the selection off the first item, so that the table below can tell a stop at the
    // selected item from a stop at the first one.
    form->RadioGroup2->Item(1)->setChecked(true);
    QWidget* const stops[] = {form->RadioGroup1->Item(0),
                              form->RadioGroup2->Item(1),
                              form->SpinEdit1->Edit(),
                              form->CheckBox1,
                              form->CheckBox2,
                              form->Wert1->Edit(),
                              form->Wert2->Edit(),
                              form->Wert3->Edit()};
    const int n = static_cast<int>(std::size(stops));
    // Each of the 8 stops is a starting point in both directions, and each walk takes n steps, so
    // it must end where it began.
    for (const bool forward : {true, false}) {
        for (int start = 0; start < n; ++start) {
            stops[start]->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return stops[start]->hasFocus(); }, 1000));
            for (int step = 1; step <= n; ++step) {
                // Asks for the focus anew at each step and sends the key to the widget that holds
                // it, as the keyboard would. With no focus at all there is no receiver, so the
                // test stops.
                QWidget* now = QApplication::focusWidget();
                ASSERT_NE(now, nullptr);
                // Qt reports Shift+Tab as a key of its own, Key_Backtab, together with the Shift
                // modifier.
                if (forward)
                    QTest::keyClick(now, Qt::Key_Tab);
                else
                    QTest::keyClick(now, Qt::Key_Backtab, Qt::ShiftModifier);
                // The % operator keeps the sign of a negative left side, so n is added before the
                // second %. Backwards from stop 0, step 1 gives -1 % 8 = -1, then -1 + 8 = 7, the
                // last stop.
                const int expected = ((forward ? start + step : start - step) % n + n) % n;
                EXPECT_TRUE(QTest::qWaitFor([&] { return stops[expected]->hasFocus(); }, 1000))
                    << (forward ? "Tab" : "Shift+Tab") << " from stop " << start << ", step " << step << ": focus on "
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                    : "nothing");
            }
        }
    }
    // Tab into a radio group lands on its selected item.
    form->RadioGroup1->Item(3)->setChecked(true);
    // Starts at the last stop, so that one Tab wraps round to the first radio group.
    form->Wert3->Edit()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Wert3->Edit()->hasFocus(); }, 1000));
    QTest::keyClick(form->Wert3->Edit(), Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->RadioGroup1->Item(3)->hasFocus(); }, 1000));
}

// Needs no fixture and no window, because ComputeLayout gets everything it uses from the size
// passed in.
TEST(Layout, WorkAreaOf1920x1040)
{
    const ControlLayout l = ComputeLayout(QSize(1920, 1040));
    // The left column is stacked with gaps of 10: 699 + 89 + 10 = 798, 798 + 105 + 10 = 913, and
    // 913 + 57 = 970. Panel2 ends at the same height, 825 + 145 = 970.
    EXPECT_EQ(l.Panel1, QRect(25, 699, 201, 89));
    EXPECT_EQ(l.RadioGroup1, QRect(25, 798, 201, 105));
    EXPECT_EQ(l.RadioGroup2, QRect(25, 913, 201, 57));
    EXPECT_EQ(l.Panel2, QRect(1702, 825, 193, 145));
    // Bottoms 70 above the outer height; 10 pixels between the left ones.
    EXPECT_EQ(l.RadioGroup2.y() + l.RadioGroup2.height(), 1040 - 70);
    // The sum gives the edge just past the last pixel, 1702 + 193 = 1895. QRect::right() would be
    // one less.
    EXPECT_EQ(l.Panel2.x() + l.Panel2.width(), 1920 - 25);
}

TEST_F(FormFixture, LayoutFollowsTheWorkAreaOnceAndStays)
{
    const QSize work = form->screen()->availableGeometry().size();
    const int W = work.width(), H = work.height();
    // The offsets from the bottom add up from the margin of 70: 70 + 57 = 127 for RadioGroup2,
    // plus 10 + 105 = 242 for RadioGroup1, plus 10 + 89 = 341 for Panel1. Panel2 has 70 + 145 =
    // 215, and 25 + 193 = 218 from the right.
    EXPECT_EQ(form->Panel1->geometry(), QRect(25, H - 341, 201, 89));
    EXPECT_EQ(form->Panel2->geometry(), QRect(W - 218, H - 215, 193, 145));
    EXPECT_EQ(form->RadioGroup1->geometry(), QRect(25, H - 242, 201, 105));
    EXPECT_EQ(form->RadioGroup2->geometry(), QRect(25, H - 127, 201, 57));

    // Kept for comparison after the resize. The panels must stay at these coordinates even where
    // the smaller window no longer reaches them.
    const QRect p1 = form->Panel1->geometry(), p2 = form->Panel2->geometry();
    // Clears any maximised state first, so that the geometry set next is the one the window takes
    // on.
    form->showNormal();
    form->setGeometry(100, 100, 900, 700);
    QTest::qWaitFor([&] { return form->ClientArea()->width() == 900; }, 2000);
    EXPECT_EQ(form->Panel1->geometry(), p1);
    EXPECT_EQ(form->Panel2->geometry(), p2);
    // The picture follows the new client size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Picture()->size() == form->ClientArea()->size(); }, 2000));
}

TEST_F(FormFixture, PanelsLieAboveThePicture)
{
    // Draws one frame by hand, and the wait after it gives the screen time to show the result
    // before pixels are read from it.
    form->Timer1Timer();
    QTest::qWait(50);
    const QColor face = form->Panel1->palette().color(QPalette::Button);
    // A free spot of Panel1 (right of the second check box) and of Panel2.
    EXPECT_EQ(ScreenColor(form->Panel1, QPoint(190, 80)), face);
    // The height of 135 is level with Wert3, which covers 112 to 137, but x = 100 lies left of
    // that field, which begins at 120.
    EXPECT_EQ(ScreenColor(form->Panel2, QPoint(100, 135)), face);
    // The picture between them.
    EXPECT_EQ(ScreenColor(form->ClientArea(), QPoint(form->ClientArea()->width() / 2, 20)), kPaleYellow);
}

TEST_F(FormFixture, OpenGLContextAsRequested)
{
    // Everything below uses the context, so the test ends here if there is none.
    ASSERT_TRUE(form->HasRenderContext());
    const QSurfaceFormat f = form->Context()->format();
    EXPECT_EQ(f.swapBehavior(), QSurfaceFormat::DoubleBuffer);
    EXPECT_EQ(form->Picture()->surfaceType(), QSurface::OpenGLSurface);
    // The gl calls that follow act on whichever context is current. This check makes sure they
    // question the form's own context, without the test making it current itself.
    EXPECT_EQ(QOpenGLContext::currentContext(), form->Context());
    GLint depth = 0, red = 0, stencil = -1;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    // A format request sets minimums, and the driver may grant more, so the depth is tested
    // against a lower bound.
    EXPECT_GE(depth, 16);
    EXPECT_EQ(red, 8);
    // The creation steps ran: fonts built, depth test and lighting on.
    EXPECT_NE(DemoState.LargeFontBase, 0u);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    // The display list of a character lies at the base plus its character code, so this finds out
    // whether the list for one letter was really created.
    EXPECT_TRUE(glIsList(DemoState.LargeFontBase + 'P'));
}

TEST_F(FormFixture, TickAdvancesTheClockAndPaintsAtOnce)
{
    // The size is taken in the picture's own pixels, which can differ from the widget size on a
    // scaled screen. The projected point has to match the pixel that is read back.
    const int w = form->Picture()->PixelSize().width(), h = form->Picture()->PixelSize().height();
    // Works out where the point 3 units along the x axis lands in the window, using the test's own
    // matrices. That pixel is background while the axes are off and red once they are drawn.
    const testmath::WindowPoint onX =
        testmath::Project(3, 0, 0, testmath::FramePerspective(w, h), testmath::FrameCamera(), {0, 0, w, h});
    ASSERT_TRUE(onX.inside);
    const int px = static_cast<int>(std::lround(onX.x)), py = static_cast<int>(std::lround(onX.y));

    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(DemoState.ShowAxes);
    // The click changed the state only; nothing has been drawn yet.
    EXPECT_EQ(PicturePixel(px, py), kPaleYellow);

    form->Timer1Timer();
    // Drawn and shown before the tick returned.
    EXPECT_TRUE(IsRed(PicturePixel(px, py))) << PicturePixel(px, py).name().toStdString();
    EXPECT_EQ(PicturePixel(5, 5), kPaleYellow);
    // Exact values after a single tick, so they hold only if the state started from zero and no
    // other tick came before this one.
    EXPECT_EQ(DemoState.SpinCounter, 1.0f);
    EXPECT_EQ(DemoState.SwingAngle, -1.0f);
}

// Uses the same pixel on the x axis as the test before, but the repaint comes from the window
// system's event and not from a tick.
TEST_F(FormFixture, ExposePaintsWithoutAdvancingTheClock)
{
    form->Timer1Timer();
    const float counter = DemoState.SpinCounter;
    const int w = form->Picture()->PixelSize().width(), h = form->Picture()->PixelSize().height();
    const testmath::WindowPoint onX =
        testmath::Project(3, 0, 0, testmath::FramePerspective(w, h), testmath::FrameCamera(), {0, 0, w, h});
    const int px = static_cast<int>(std::lround(onX.x)), py = static_cast<int>(std::lround(onX.y));
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_EQ(PicturePixel(px, py), kPaleYellow);

    // sendEvent delivers the event directly and returns when it has been handled, so the pixel can
    // be read on the next line without waiting.
    QExposeEvent expose(QRegion(QRect(QPoint(0, 0), form->Picture()->size())));
    QCoreApplication::sendEvent(form->Picture(), &expose);
    EXPECT_TRUE(IsRed(PicturePixel(px, py)));
    EXPECT_EQ(DemoState.SpinCounter, counter);
}

TEST_F(FormFixture, FrameTakesTheFieldsOver)
{
    form->SpinEdit1->SetValue(-3);
    // Lies inside the range of Wert1, -20 to 6. The other fields have no range, so 12 is possible
    // for Wert2.
    form->Wert1->SetValue(-7);
    form->Wert2->SetValue(12);
    // Text that is not a number as a whole counts as 0. The leading 12 is not picked out of it.
    form->Wert3->Edit()->setText(QStringLiteral("12a"));
    form->FormPaint();
    EXPECT_EQ(DemoState.Speed, -3);
    EXPECT_EQ(DemoState.Value1, -7);
    EXPECT_EQ(DemoState.Value2, 12);
    EXPECT_EQ(DemoState.Value3, 0);
}

TEST_F(FormFixture, ZeroSizedClientRaisesNothing)
{
    form->showNormal();
    // Makes the window only as high as its menu bar, which leaves the client area with no height
    // to draw in.
    form->setGeometry(0, 0, 400, form->MainMenu1->sizeHint().height());
    QTest::qWait(100);
    const float counter = DemoState.SpinCounter;
    form->Timer1Timer();
    form->Timer1Timer();
    // The clock counts both ticks although there is no area to draw on.
    EXPECT_EQ(DemoState.SpinCounter, counter + 2);
    // A proper size draws normally again.
    form->setGeometry(0, 0, 800, 600);
    QTest::qWaitFor([&] { return form->Picture()->height() > 100; }, 2000);
    QTest::qWait(50);
    form->Timer1Timer();
    EXPECT_EQ(PicturePixel(5, 5), kPaleYellow);
}

TEST_F(FormFixture, CheckBox1ClickedOnceShowsAxesTwiceHidesThem)
{
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(DemoState.ShowAxes);
    EXPECT_TRUE(form->CheckBox1->isChecked());
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(DemoState.ShowAxes);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    // A change by the program raises the handler too and keeps box and state together.
    form->CheckBox1->setChecked(true);
    // setChecked() emits toggled but not clicked, so a handler tied to clicked alone would miss
    // this change.
    EXPECT_TRUE(DemoState.ShowAxes);
    EXPECT_TRUE(form->CheckBox1->isChecked());
}

TEST_F(FormFixture, CheckBox2SwitchesMotion)
{
    // An axis has to be selected first, since with item 0 there is no rotation that the check box
    // could stop.
    form->RadioGroup1->Item(1)->click();
    form->Timer1Timer();
    EXPECT_EQ(DemoState.RotationAngle, 1.0f);
    QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
    EXPECT_FALSE(DemoState.MotionEnabled);
    EXPECT_FALSE(form->CheckBox2->isChecked());
    form->Timer1Timer();
    // Switching motion off freezes the angle at its last value and does not set it back to 0.
    EXPECT_EQ(DemoState.RotationAngle, 1.0f);
    QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
    EXPECT_TRUE(DemoState.MotionEnabled);
}

TEST_F(FormFixture, RadioGroupsSetTheState)
{
    struct Case {
        int index;
        bool axisSelected;
        float x, y, z;
    };
    // Item 0 comes last for two reasons: it is already selected at the start, so clicking it first
    // would change nothing, and it alone sets the angle back to 0.
    const Case cases[] = {
        {1, true, 1, 0, 0}, {2, true, 0, 1, 0}, {3, true, 0, 0, 1}, {4, true, 1, 1, 1}, {0, false, 0, 0, 0}};
    DemoState.RotationAngle = 40;
    for (const Case& c : cases) {
        QRadioButton* b = form->RadioGroup1->Item(c.index);
        // A radio button reacts only on its indicator and text, not over its whole width. A click
        // 8 pixels from the left hits the indicator, where the centre of a wide button could miss.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        EXPECT_EQ(form->RadioGroup1->ItemIndex(), c.index);
        EXPECT_EQ(DemoState.AxisSelected, c.axisSelected) << c.index;
        EXPECT_EQ(DemoState.RotationAxisX, c.x) << c.index;
        EXPECT_EQ(DemoState.RotationAxisY, c.y) << c.index;
        EXPECT_EQ(DemoState.RotationAxisZ, c.z) << c.index;
        // The items with an axis keep the angle of 40, so changing the axis does not make the
        // picture jump. Only "keine Bewegung" resets it.
        EXPECT_EQ(DemoState.RotationAngle, c.index == 0 ? 0.0f : 40.0f) << c.index;
    }
    // By keyboard: the arrow key selects the next item.
    form->RadioGroup1->Item(0)->setFocus();
    QTest::qWaitFor([&] { return form->RadioGroup1->Item(0)->hasFocus(); }, 1000);
    QTest::keyClick(form->RadioGroup1->Item(0), Qt::Key_Down);
    // The loop ended on item 0, so one step down gives 1. Within a group the arrow key checks the
    // new item as well as moving the focus.
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
    EXPECT_TRUE(DemoState.AxisSelected);
    EXPECT_EQ(DemoState.RotationAxisX, 1.0f);

    // Parallel is clicked first because perspective is the initial choice, so both clicks bring
    // about a real change.
    QRadioButton* parallel = form->RadioGroup2->Item(1);
    QTest::mouseClick(parallel, Qt::LeftButton, {}, QPoint(8, parallel->height() / 2));
    EXPECT_FALSE(DemoState.Perspective);
    QRadioButton* perspective = form->RadioGroup2->Item(0);
    QTest::mouseClick(perspective, Qt::LeftButton, {}, QPoint(8, perspective->height() / 2));
    EXPECT_TRUE(DemoState.Perspective);
}

TEST_F(FormFixture, MenuBarCaptionsInOrder)
{
    const QList<QAction*> top = form->MainMenu1->actions();
    // Stops the test if the count is wrong, because the lines below index the list up to 6.
    ASSERT_EQ(top.size(), 7);
    EXPECT_EQ(top[0], form->Fall1bis->menuAction());
    EXPECT_EQ(top[1], form->Fall11bis->menuAction());
    EXPECT_EQ(top[2], form->Fall21bis->menuAction());
    EXPECT_EQ(top[3], form->Fall31bis->menuAction());
    EXPECT_EQ(top[4], form->Fall41bis->menuAction());
    // The last two entries are plain actions on the bar without a drop-down, so they are compared
    // directly and not through menuAction().
    EXPECT_EQ(top[5], form->Fall51bis);
    EXPECT_EQ(top[6], form->Ende1);
    EXPECT_EQ(Shown(form->Fall1bis->title()), QStringLiteral("Beispiele 5.4 + 5.7  ||"));
    EXPECT_EQ(Shown(form->Fall11bis->title()), QStringLiteral("Beispiel 5.10+5.19  ||"));
    EXPECT_EQ(Shown(form->Fall21bis->title()), QStringLiteral("Beispiele 5.20 + 5.21  ||"));
    EXPECT_EQ(Shown(form->Fall31bis->title()), QStringLiteral("Beispiele 5.22 - 5.24  ||"));
    EXPECT_EQ(Shown(form->Fall41bis->title()), QStringLiteral("Beispiel 5.25 ||"));
    EXPECT_TRUE(form->Fall51bis->text().isEmpty());
    EXPECT_EQ(form->Fall51bis->menu(), nullptr);
    EXPECT_EQ(Shown(form->Ende1->text()), QStringLiteral("Ende"));

    // "\xFC" is the u with diaeresis.
    const std::pair<QAction*, QString> items[] = {
        {form->Fall1, FromLatin1Source("Beispiel 5.4 (Skalierung eines W\xFC"
                                       "rfels)")},
        {form->Fall2, FromLatin1Source("Beispiel 5.7 (Rotation eines W\xFC"
                                       "rfels)")},
        {form->Fall11, "Beispiel 5.10 (Ansichtstransformation)"},
        {form->Fall12, "Beispiel 5.19 (Polygon-Clipping)"},
        {form->Fall21, "Beispiel 5.20 (Mehrpunkt-Perspektive)"},
        {form->Fall22, "Beispiel 5.21 (Parallelprojektionen)"},
        {form->Fall31, FromLatin1Source("Beispiel 5.22 (Schwingender und rotierender W\xFC"
                                        "rfel)")},
        {form->Fall32, "Beispiel 5.23 (Sonnensystem)"},
        {form->Fall33, "Beispiel 5.24 (Einfacher Roboter)"},
        {form->Fall41, FromLatin1Source("Beispiel 5.25 (Aus W\xFC"
                                        "rfeln bestehender rotierender W\xFC"
                                        "rfel)")},
    };
    // Ties the table to the number of examples at compile time, so a new example without a row
    // here does not build.
    static_assert(std::extent_v<decltype(items)> == kExampleCount, "every item of the table of the examples");
    for (const auto& [action, caption] : items) EXPECT_EQ(Shown(action->text()), caption);
    // The extra brackets keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(form->Fall1bis->actions(), (QList<QAction*>{form->Fall1, form->Fall2}));
    EXPECT_EQ(form->Fall11bis->actions(), (QList<QAction*>{form->Fall11, form->Fall12}));
    EXPECT_EQ(form->Fall21bis->actions(), (QList<QAction*>{form->Fall21, form->Fall22}));
    EXPECT_EQ(form->Fall31bis->actions(), (QList<QAction*>{form->Fall31, form->Fall32, form->Fall33}));
    EXPECT_EQ(form->Fall41bis->actions(), (QList<QAction*>{form->Fall41}));
}

TEST_F(FormFixture, OpeningAnExampleMenuResetsTheValueFields)
{
    struct Case {
        QMenu* menu;
        int value;
    };
    // Fall1bis stands first and last, so its value of 1 is also checked after other menus have set
    // the fields to 0.
    const Case cases[] = {{form->Fall1bis, 1},  {form->Fall11bis, 0}, {form->Fall21bis, 0},
                          {form->Fall31bis, 0}, {form->Fall41bis, 0}, {form->Fall1bis, 1}};
    for (const Case& c : cases) {
        // None of the three values is 0 or 1, so a menu that leaves the fields alone cannot pass
        // by chance. The 4 also fits the upper limit of 6 in Wert1.
        form->Wert1->SetValue(4);
        form->Wert2->SetValue(-9);
        form->Wert3->SetValue(77);
        OpenAndCloseMenu(form, c.menu);
        const std::string title = c.menu->title().toStdString();
        EXPECT_EQ(form->Wert1->Edit()->text(), QString::number(c.value)) << title;
        EXPECT_EQ(form->Wert2->Edit()->text(), QString::number(c.value)) << title;
        EXPECT_EQ(form->Wert3->Edit()->text(), QString::number(c.value)) << title;
        EXPECT_EQ(DemoState.CurrentExample, 0) << "closing without a choice selects nothing";
    }
}

TEST_F(FormFixture, EachMenuItemSelectsItsExample)
{
    const std::pair<QAction*, int> items[] = {
        {form->Fall1, 1},   {form->Fall2, 2},   {form->Fall11, 11}, {form->Fall12, 12}, {form->Fall21, 21},
        {form->Fall22, 22}, {form->Fall31, 31}, {form->Fall32, 32}, {form->Fall33, 33}, {form->Fall41, 41}};
    static_assert(std::extent_v<decltype(items)> == kExampleCount, "every item of the table of the examples");
    // A marker value. Choosing another example must leave the angle alone, unlike item 0 of
    // RadioGroup1.
    DemoState.RotationAngle = 17;
    for (const auto& [action, id] : items) {
        action->trigger();
        EXPECT_EQ(DemoState.CurrentExample, id) << action->text().toStdString();
    }
    EXPECT_EQ(DemoState.RotationAngle, 17.0f);

    // As the user does it: open the menu, click the item.
    form->Wert1->SetValue(5);
    const QRect r = form->MainMenu1->actionGeometry(form->Fall31bis->menuAction());
    QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {}, r.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Fall31bis->isVisible(); }, 2000));
    QTest::qWait(50);
    // actionGeometry() is given in the coordinates of the menu, so the click goes to the menu and
    // not to the form. The loop above left example 41 selected, so reaching 33 proves that this
    // click worked.
    QTest::mouseClick(form->Fall31bis, Qt::LeftButton, {}, form->Fall31bis->actionGeometry(form->Fall33).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return DemoState.CurrentExample == 33; }, 2000));
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("0"));
}

TEST_F(FormFixture, EmptyMenuEntryDoesNothing)
{
    const QRect r = form->MainMenu1->actionGeometry(form->Fall51bis);
    ASSERT_TRUE(r.isValid());
    // Both 0 and 1 are values that opening a menu would set, so an unchanged 3 shows that no such
    // handler ran.
    form->Wert1->SetValue(3);
    QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {}, r.center());
    QTest::qWait(100);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(DemoState.CurrentExample, 0);
    EXPECT_EQ(form->Wert1->Edit()->text(), QStringLiteral("3"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(FormFixture, EndeClosesTheWindowAndEndsTheLoopWithZero)
{
    form->Timer1->start();  // as in the running program
    // The click has to happen while exec() is running, so it is scheduled beforehand. With the
    // form as context object, the call is dropped if the form is destroyed first.
    QTimer::singleShot(300, form, [this] {
        const QRect r = form->MainMenu1->actionGeometry(form->Ende1);
        QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {}, r.center());
    });
    // A fuse in case the window does not close.
    QTimer fuse;
    fuse.setSingleShot(true);
    // Leaves the loop with a code that the check for 0 rejects, so a window that stays open ends
    // in a failure after ten seconds and not in a hang.
    QObject::connect(&fuse, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    fuse.start(10000);
    const int code = QApplication::exec();
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(form->isVisible());
    // The click comes after 300 ms and the timer has an interval of 100 ms, so there is time for a
    // tick or more before the end.
    EXPECT_GT(DemoState.SpinCounter, 0.0f) << "the timer ran while the loop ran";
}

// Creation with a context that cannot be made: the error shows in a message
// box, the window opens all the same, and later frames do nothing.
TEST(FormWithoutContext, ShowsTheErrorAndOpensAllTheSame)
{
    // There is no fixture here to reset the global state, and the counter check at the end assumes
    // a start from 0.
    DemoState = TDemoState{};
    QStringList shown;
    QTimer watcher;
    // A modal message box holds up its caller in an event loop of its own, and timers still fire
    // in that loop. The watcher must therefore run before the form is created, or nobody would
    // close the box and the test would hang.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    watcher.start(20);
    TForm1::FailContextCreation = true;
    auto* form = new TForm1();
    // The switch is static and would act on every later form, so it is set back straight after
    // this one has been constructed.
    TForm1::FailContextCreation = false;
    form->ShowMaximisedOnWorkArea();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_EQ(shown.size(), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0].isEmpty());
    EXPECT_FALSE(form->HasRenderContext());
    EXPECT_TRUE(form->isVisible());
    form->Timer1->start();
    // Lets the form's own timer tick for about four intervals while the watcher goes on looking
    // for message boxes.
    QTest::qWait(400);
    for (int i = 0; i < 3; ++i) form->Timer1Timer();
    // The three direct calls bring the counter to 3 at most, so a higher value needs at least one
    // tick from the timer itself.
    EXPECT_GT(DemoState.SpinCounter, 3.0f) << "the clock runs on";
    EXPECT_EQ(shown.size(), 1) << "no further messages";
    // The form was created without a parent, so nothing else deletes it.
    delete form;
}
