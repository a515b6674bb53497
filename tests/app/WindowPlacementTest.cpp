// Where the window "Transformationen" opens and where a kept place is pulled
// back to, for a table of screen arrangements: one screen at the usual
// pixel ratios, beside the main window's title bar, menu bar and control
// panels at 1920 x 1080 and 1280 x 720 and ratios 1 and 2, screens too small
// to leave them all free, a laptop beside a projector either way round (the
// listing on the other screen or beside the picture), and a kept place on a
// screen that is gone.
#include "app/WindowControls.h"
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

// Found by the tests' messages beside the type.
static std::ostream& operator<<(std::ostream& os, const PlaceRect& r)
{
    return os << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

namespace {

// A screen of w x h device pixels at x, y (device pixels too) with a panel
// of 32 device pixels at the top, in logical pixels at the ratio.
PlaceScreen Screen(int x, int y, int w, int h, double ratio)
{
    const auto logical = [ratio](int v) { return static_cast<int>(std::floor(v / ratio)); };
    return {{logical(x), logical(y) + logical(32), logical(w), logical(h - 32)}, ratio};
}

// The whole window, frame included, within the screen's available area.
::testing::AssertionResult Within(const PlaceRect& r, const PlaceScreen& s, PlaceFrame f = {})
{
    const PlaceRect& a = s.available;
    if (r.x - f.left >= a.x && r.y - f.top >= a.y && r.Right() + f.right <= a.Right() &&
        r.Bottom() + f.bottom <= a.Bottom())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << r << " (frame " << f.left << ", " << f.top << ") is not within "
                                         << a;
}

// A screen of w x h device pixels at the ratio without a desktop panel, as
// Xvfb with openbox gives it.
PlaceScreen Bare(int w, int h, double ratio)
{
    return {{0, 0, static_cast<int>(std::floor(w / ratio)), static_cast<int>(std::floor(h / ratio))}, ratio};
}

// Openbox's frame as the window system reports it in logical pixels, at
// ratios 1 and 2, and the heights of the main window's title bar and menu
// bar there.
struct Desktop {
    PlaceFrame frame;
    int titleBar, menuBar;
};
const Desktop kOpenboxAt1{{1, 20, 1, 5}, 19, 19};
const Desktop kOpenboxAt2{{1, 10, 1, 3}, 10, 19};

// What the window asks for at the normal zoom: the width of the four
// matrix columns with the details' margins and scroll bar, and the height
// of a useful part of the listing.
constexpr int kMatrixWidth = 430;
constexpr int kUsefulHeight = 400;

// The main window maximised over the screen's available area, as it names
// its parts: the title bar and the menu bar across its top, the panels where
// the layout puts them for that area (Panel2, the value panel, last).
struct MainWindow {
    PlaceRect titleBar, menuBar, panel1, radioGroup1, radioGroup2, panel2;
    std::vector<PlaceKeepFree> Parts() const
    {
        return {{titleBar, true},     {menuBar, true},      {panel1, false},
                {radioGroup1, false}, {radioGroup2, false}, {panel2, true}};
    }
};
MainWindow Maximised(const PlaceScreen& s, const Desktop& d)
{
    const PlaceRect& a = s.available;
    const ControlLayout l = ComputeLayout(QSize(a.width, a.height));
    const int clientTop = a.y + d.titleBar + d.menuBar;
    const auto global = [&](const QRect& r) {
        return PlaceRect{a.x + r.x(), clientTop + r.y(), r.width(), r.height()};
    };
    return {{a.x, a.y, a.width, d.titleBar},
            {a.x, a.y + d.titleBar, a.width, d.menuBar},
            global(l.Panel1),
            global(l.RadioGroup1),
            global(l.RadioGroup2),
            global(l.Panel2)};
}

PlaceRect Outer(const PlaceRect& r, PlaceFrame f)
{
    return {r.x - f.left, r.y - f.top, r.width + f.left + f.right, r.height + f.top + f.bottom};
}

int Overlap(const PlaceRect& a, const PlaceRect& b)
{
    const int w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
    const int h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The whole window, frame included, kPlaceGap or more away from each of the
// parts (with onlyAlways, from those always left free only).
::testing::AssertionResult LeavesFree(const PlaceRect& r, PlaceFrame f, const std::vector<PlaceKeepFree>& parts,
                                      bool onlyAlways = false)
{
    const PlaceRect outer = Outer(r, f);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (onlyAlways && !parts[i].always) continue;
        const PlaceRect& p = parts[i].rect;
        const PlaceRect grown{p.x - kPlaceGap, p.y - kPlaceGap, p.width + 2 * kPlaceGap, p.height + 2 * kPlaceGap};
        if (Overlap(outer, grown) > 0)
            return ::testing::AssertionFailure() << "the window " << outer << " (frame included) is within "
                                                 << kPlaceGap << " pixels of part " << i << " " << p;
    }
    return ::testing::AssertionSuccess();
}

PlaceWish Wish(const MainWindow& w)
{
    PlaceWish wish;
    wish.keepFree = w.Parts();
    wish.width = kMatrixWidth;
    wish.height = kUsefulHeight;
    return wish;
}

}  // namespace

TEST(WindowPlacement, OneScreenAtTheRightEdgeAThirdWideAtEveryRatio)
{
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const PlaceScreen s = Screen(0, 0, 1920, 1080, ratio);
        const PlaceRect r = FirstPlacement({s}, 0);
        const PlaceFrame f;
        EXPECT_TRUE(Within(r, s));
        EXPECT_LE(r.width + f.left + f.right, s.available.width / 3.0) << r;
        EXPECT_EQ(r.Right() + f.right, s.available.Right()) << "not at the right edge: " << r;
        EXPECT_GE(r.width, kPlaceMinWidth);
        EXPECT_GE(r.height, kPlaceMinHeight);
        // As tall as the screen allows (to a whole device pixel): the
        // buttons at the bottom are on it.
        EXPECT_GE(r.Bottom() + f.bottom, s.available.Bottom() - 1) << r;
        // Whole device pixels.
        EXPECT_LE(r.width * ratio, std::floor(s.available.width * ratio / 3.0));
    }
}

TEST(WindowPlacement, MinimumFitsASmallScreenAtRatioTwo)
{
    // 1280 x 720 at ratio 2: 640 x 344 logical pixels available.
    const PlaceScreen s = Screen(0, 0, 1280, 720, 2);
    const PlaceFrame f;
    EXPECT_LE(kPlaceMinWidth + f.left + f.right, s.available.width / 3);
    EXPECT_LE(kPlaceMinHeight + f.top + f.bottom, s.available.height);
    const PlaceRect r = FirstPlacement({s}, 0);
    EXPECT_TRUE(Within(r, s));
    EXPECT_GE(r.width, kPlaceMinWidth);
    EXPECT_LE(r.width + f.left + f.right, s.available.width / 3.0);
}

TEST(WindowPlacement, TwoScreensOpensOnTheOneWithoutTheMainWindow)
{
    struct Case {
        const char* name;
        PlaceScreen a, b;
    };
    for (const Case& c : {
             Case{"laptop left of projector", Screen(0, 0, 2560, 1600, 2), Screen(2560, 0, 1920, 1080, 1)},
             Case{"projector left of laptop", Screen(0, 0, 1920, 1080, 1), Screen(1920, 0, 2880, 1800, 1.5)},
             Case{"projector above laptop", Screen(0, 0, 1280, 720, 1), Screen(0, 720, 1920, 1200, 1.25)},
             Case{"two at ratio 3 and 1", Screen(0, 0, 3840, 2160, 3), Screen(3840, 0, 1280, 1024, 1)},
         }) {
        SCOPED_TRACE(c.name);
        const std::vector<PlaceScreen> screens = {c.a, c.b};
        // The main window on the first screen: the calls on the second, and
        // the other way round.
        EXPECT_TRUE(Within(FirstPlacement(screens, 0), c.b));
        EXPECT_TRUE(Within(FirstPlacement(screens, 1), c.a));
        const PlaceRect r = FirstPlacement(screens, 0);
        EXPECT_EQ(r.Right() + PlaceFrame{}.right, c.b.available.Right());
        EXPECT_LE(r.width, c.b.available.width / 2);
    }
}

TEST(WindowPlacement, KeptPlaceStaysOnAScreenAndIsPulledBackWhenItsScreenIsGone)
{
    const PlaceScreen laptop = Screen(0, 0, 1920, 1080, 1);
    const PlaceScreen projector = Screen(1920, 0, 1920, 1080, 1);
    const PlaceRect onProjector{2400, 100, 600, 800};
    // Both screens there: as it was.
    EXPECT_EQ(KeptPlacement(onProjector, {laptop, projector}, 0), onProjector);
    // The projector gone: on the laptop, as the first placement puts it.
    const PlaceRect pulled = KeptPlacement(onProjector, {laptop}, 0);
    EXPECT_TRUE(Within(pulled, laptop)) << pulled;
    EXPECT_EQ(pulled, FirstPlacement({laptop}, 0));
    // Half off the edge of a screen still there: moved in whole.
    const PlaceRect halfOff{1700, 500, 600, 700};
    const PlaceRect in = KeptPlacement(halfOff, {laptop}, 0);
    EXPECT_TRUE(Within(in, laptop)) << in;
    EXPECT_EQ(in.width, 600);
    // Kept larger than a smaller screen now: held to it.
    const PlaceScreen small = Screen(0, 0, 1280, 720, 2);
    const PlaceRect big = KeptPlacement({10, 40, 1500, 1000}, {small}, 0);
    EXPECT_TRUE(Within(big, small)) << big;
}

// The four screens a teacher meets (openbox under Xvfb, 1920 x 1080 and
// 1280 x 720 at ratios 1 and 2): the window covers none of the main
// window's parts, its frame included, and stands below the menu bar, where
// it is most useful: at the right edge above the value panel when that
// room is wide and tall enough, otherwise in the column between the left
// panels and the value panel, down to the bottom of the screen.
TEST(WindowPlacement, OneScreenLeavesTheMainWindowsBarsAndPanelsFree)
{
    enum Where { AboveTheValuePanel, BesideTheValuePanel };
    struct Case {
        const char* name;
        PlaceScreen screen;
        Desktop desktop;
        Where where;
        bool matricesWhole;  // wide enough for the four matrix columns
    };
    for (const Case& c : {
             Case{"1920 x 1080 at ratio 1", Bare(1920, 1080, 1), kOpenboxAt1, AboveTheValuePanel, true},
             Case{"1280 x 720 at ratio 1", Bare(1280, 720, 1), kOpenboxAt1, AboveTheValuePanel, true},
             // Above the value panel only 300 pixels would be left: the
             // taller column beside it wins.
             Case{"1920 x 1080 at ratio 2", Bare(1920, 1080, 2), kOpenboxAt2, BesideTheValuePanel, true},
             // 640 x 360 logical pixels: only the column between the panels
             // leaves them all free, narrower than the matrices.
             Case{"1280 x 720 at ratio 2", Bare(1280, 720, 2), kOpenboxAt2, BesideTheValuePanel, false},
         }) {
        SCOPED_TRACE(c.name);
        const MainWindow main = Maximised(c.screen, c.desktop);
        const PlaceFrame f = c.desktop.frame;
        const PlaceRect r = FirstPlacement({c.screen}, 0, f, Wish(main));
        const PlaceRect outer = Outer(r, f);
        const PlaceRect& a = c.screen.available;
        EXPECT_TRUE(Within(r, c.screen, f));
        EXPECT_TRUE(LeavesFree(r, f, main.Parts()));
        EXPECT_GE(outer.y, main.menuBar.Bottom()) << r;
        EXPECT_GE(r.width, kPlaceMinWidth);
        EXPECT_GE(r.height, kPlaceMinHeight);
        EXPECT_EQ(r.width >= kMatrixWidth, c.matricesWhole) << r;
        // No wider than a third of the screen, unless the matrices need it.
        EXPECT_LE(r.width, std::max(a.width / 3, kMatrixWidth)) << r;
        if (c.where == AboveTheValuePanel) {
            // At the right edge, down to the value panel.
            EXPECT_EQ(outer.Right(), a.Right()) << r;
            EXPECT_EQ(outer.Bottom(), main.panel2.y - kPlaceGap) << r;
        } else {
            // Between the columns of panels, as far right as it may stand,
            // down to the bottom of the screen.
            EXPECT_EQ(outer.Right(), main.panel2.x - kPlaceGap) << r;
            EXPECT_GE(outer.x, main.panel1.Right() + kPlaceGap) << r;
            EXPECT_GE(outer.Bottom(), a.Bottom() - 1) << r;
        }
        // Whole device pixels.
        EXPECT_EQ(r.width * c.screen.ratio, std::floor(r.width * c.screen.ratio));
        EXPECT_EQ(r.height * c.screen.ratio, std::floor(r.height * c.screen.ratio));
    }
}

// Of the free places, the one wide enough for the four matrix columns wins
// over one that shows more but is not; in its place the window stands at
// the right.
TEST(WindowPlacement, WideEnoughForTheMatricesBeforeLarger)
{
    const PlaceScreen s = Bare(1000, 700, 1);
    const PlaceFrame f{1, 20, 1, 5};
    PlaceWish wish;
    wish.width = kMatrixWidth;
    wish.height = kUsefulHeight;
    // A part 340 pixels from the right edge, from the top down to 450: at
    // its right a tall room too narrow for the matrices, under it too low a
    // room, at its left a tall and wide one.
    wish.keepFree = {{{560, 0, 100, 450}, true}};
    const PlaceRect r = FirstPlacement({s}, 0, f, wish);
    EXPECT_TRUE(LeavesFree(r, f, wish.keepFree));
    EXPECT_GE(r.width, kMatrixWidth) << r;
    EXPECT_EQ(Outer(r, f).Right(), 560 - kPlaceGap) << r;
    EXPECT_GE(r.height, kUsefulHeight) << r;

    // The part wider and lower: at its left too narrow a room as well, at
    // its right the tall narrow one (336 x 700), under it a wide one 296
    // pixels high, which shows less of what the window wants but all four
    // columns.
    wish.keepFree = {{{200, 0, 460, 400}, true}};
    const PlaceRect below = FirstPlacement({s}, 0, f, wish);
    EXPECT_TRUE(LeavesFree(below, f, wish.keepFree));
    EXPECT_GE(below.width, kMatrixWidth) << below;
    EXPECT_EQ(Outer(below, f).y, 400 + kPlaceGap) << below;
    EXPECT_EQ(Outer(below, f).Right(), 1000) << below;
}

// A screen on which no place leaves every panel free: at the minimum width
// over the picture, covering nothing of the title bar, the menu bar and the
// value panel and no more of the left panels than it must. On a screen
// smaller still, where not even that can be, as on a screen without the
// main window: at the right edge, a third wide.
TEST(WindowPlacement, NoRoomBesideThePanelsCoversTheLeftOnesLeast)
{
    // 600 x 400 logical pixels: 156 between the left panels and the value
    // panel, too low above them.
    const PlaceScreen s = Bare(1200, 800, 2);
    const MainWindow main = Maximised(s, kOpenboxAt2);
    const PlaceFrame f = kOpenboxAt2.frame;
    const PlaceRect r = FirstPlacement({s}, 0, f, Wish(main));
    const PlaceRect outer = Outer(r, f);
    EXPECT_TRUE(Within(r, s, f));
    EXPECT_TRUE(LeavesFree(r, f, main.Parts(), true));
    EXPECT_FALSE(LeavesFree(r, f, main.Parts())) << "a free place was found where none is";
    EXPECT_EQ(r.width, kPlaceMinWidth);
    EXPECT_GE(r.height, kPlaceMinHeight);
    // Right beside the value panel, over the right edge of the left panels
    // by what the column between them lacks, and no more.
    EXPECT_EQ(outer.Right(), main.panel2.x - kPlaceGap);
    const int lacking = outer.width - (main.panel2.x - kPlaceGap - main.panel1.Right());
    EXPECT_EQ(main.panel1.Right() - outer.x, lacking);

    // Of the rooms beside the parts always left free, the one where it covers
    // least of the others, though another stands further right: here a value
    // panel in the middle, a wide panel at the right and a narrow one at the
    // left, neither with a column beside it wide enough.
    const PlaceScreen wide = Bare(800, 400, 1);
    const PlaceFrame openbox = kOpenboxAt1.frame;
    PlaceWish middle;
    middle.keepFree = {{{0, 0, 800, 30}, true},
                       {{380, 100, 60, 300}, true},
                       {{560, 40, 230, 360}, false},
                       {{20, 40, 190, 360}, false}};
    const PlaceRect least = FirstPlacement({wide}, 0, openbox, middle);
    EXPECT_TRUE(LeavesFree(least, openbox, middle.keepFree, true));
    EXPECT_EQ(Outer(least, openbox).Right(), 380 - kPlaceGap) << least;
    EXPECT_EQ(Overlap(Outer(least, openbox), middle.keepFree[3].rect),
              (210 - Outer(least, openbox).x) * Outer(least, openbox).height)
        << least;

    // 400 x 300 logical pixels: the value panel leaves no column for it.
    const PlaceScreen tiny = Bare(800, 600, 2);
    const MainWindow tinyMain = Maximised(tiny, kOpenboxAt2);
    const PlaceRect t = FirstPlacement({tiny}, 0, f, Wish(tinyMain));
    EXPECT_TRUE(Within(t, tiny, f));
    EXPECT_EQ(t, FirstPlacement({tiny}, 0, f)) << t;
}

// Two screens: on the other one as before, or, as the teacher chooses, on
// the main window's screen beside its parts; with one screen the choice
// changes nothing.
TEST(WindowPlacement, TwoScreensTheListingWhereTheTeacherChooses)
{
    struct Case {
        const char* name;
        PlaceScreen a, b;
        Desktop desktop;
    };
    for (const Case& c : {
             Case{"laptop left of projector", Screen(0, 0, 2560, 1600, 2), Screen(2560, 0, 1920, 1080, 1), kOpenboxAt2},
             Case{"projector left of laptop", Screen(0, 0, 1920, 1080, 1), Screen(1920, 0, 1280, 720, 1), kOpenboxAt1},
             Case{"projector above laptop", Screen(0, 0, 1280, 720, 1), Screen(0, 720, 1920, 1200, 1), kOpenboxAt1},
         }) {
        const std::vector<PlaceScreen> screens = {c.a, c.b};
        for (const int mainScreen : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (mainScreen == 0 ? ", main window on the first" : ", on the second"));
            const PlaceScreen& here = screens[static_cast<std::size_t>(mainScreen)];
            const PlaceScreen& other = screens[static_cast<std::size_t>(1 - mainScreen)];
            const MainWindow main = Maximised(here, c.desktop);
            PlaceWish wish = Wish(main);
            // On the other screen: as without the main window's parts.
            const PlaceRect there = FirstPlacement(screens, mainScreen, c.desktop.frame, wish);
            EXPECT_TRUE(Within(there, other, c.desktop.frame));
            EXPECT_EQ(there, FirstPlacement(screens, mainScreen, c.desktop.frame));
            // On this screen: beside the parts, as with this screen alone.
            wish.otherScreen = false;
            const PlaceRect beside = FirstPlacement(screens, mainScreen, c.desktop.frame, wish);
            EXPECT_TRUE(Within(beside, here, c.desktop.frame));
            EXPECT_TRUE(LeavesFree(beside, c.desktop.frame, main.Parts()));
            EXPECT_EQ(beside, FirstPlacement({here}, 0, c.desktop.frame, wish));
        }
    }
    // One screen: the choice of the other screen has none to go to.
    const PlaceScreen one = Bare(1920, 1080, 1);
    PlaceWish wish = Wish(Maximised(one, kOpenboxAt1));
    const PlaceRect withOther = FirstPlacement({one}, 0, kOpenboxAt1.frame, wish);
    wish.otherScreen = false;
    EXPECT_EQ(withOther, FirstPlacement({one}, 0, kOpenboxAt1.frame, wish));
}

// A kept place stays where the teacher left it, also over the panels; one
// on a screen that is gone comes back beside them.
TEST(WindowPlacement, KeptPlaceOverThePanelsStaysAndOneFromAGoneScreenComesBesideThem)
{
    const PlaceScreen laptop = Bare(1920, 1080, 1);
    const PlaceScreen projector{{1920, 0, 1920, 1080}, 1};
    const MainWindow main = Maximised(laptop, kOpenboxAt1);
    const PlaceFrame f = kOpenboxAt1.frame;
    const PlaceWish wish = Wish(main);
    const PlaceRect overValues{1500, 700, 400, 300};
    ASSERT_FALSE(LeavesFree(overValues, f, main.Parts()));
    EXPECT_EQ(KeptPlacement(overValues, {laptop}, 0, f, wish), overValues);
    const PlaceRect onProjector{2400, 100, 600, 800};
    EXPECT_EQ(KeptPlacement(onProjector, {laptop, projector}, 0, f, wish), onProjector);
    const PlaceRect pulled = KeptPlacement(onProjector, {laptop}, 0, f, wish);
    EXPECT_EQ(pulled, FirstPlacement({laptop}, 0, f, wish));
    EXPECT_TRUE(LeavesFree(pulled, f, main.Parts()));
}
