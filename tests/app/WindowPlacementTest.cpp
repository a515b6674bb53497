// Where the window "Transformationen" opens and where a kept place is pulled
// back to, for a table of screen arrangements: one screen at the usual
// pixel ratios, a laptop beside a projector either way round, and a kept
// place on a screen that is gone.
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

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
