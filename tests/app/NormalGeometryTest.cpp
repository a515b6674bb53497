// The main window un-maximised: its client area held to the screen's
// available area with the window manager's frame around it, so that the
// title bar can be reached again.
#include "app/NormalGeometry.h"

#include <gtest/gtest.h>

TEST(NormalGeometry, HeldToTheAvailableAreaWithItsFrame)
{
    const PlaceFrame openbox{1, 20, 1, 5};
    const PlaceRect hd{0, 0, 1920, 1080};
    const PlaceRect belowPanel{0, 32, 1280, 688};  // a desktop panel along the top
    struct Case {
        const char* what;
        PlaceRect client, available;
        PlaceFrame frame;
        PlaceRect fitted;
    };
    const Case cases[] = {
        // The maximised size kept as the normal one: the title bar above the
        // screen's top; made smaller by the frame and moved down.
        {"full screen as the normal size", {0, 0, 1920, 1080}, hd, openbox, {1, 20, 1918, 1055}},
        {"below a panel", {0, 32, 1280, 688}, belowPanel, openbox, {1, 52, 1278, 663}},
        // A window that fits stays as it is.
        {"fits", {338, 210, 699, 535}, hd, openbox, {338, 210, 699, 535}},
        {"touches the edges with its frame", {1, 20, 1918, 1055}, hd, openbox, {1, 20, 1918, 1055}},
        // Past the right and bottom edges: moved back, its size kept.
        {"past the corner", {1500, 800, 600, 400}, hd, openbox, {1319, 675, 600, 400}},
        // Above and left of the screen: moved in.
        {"above the top", {-50, -10, 600, 400}, hd, openbox, {1, 20, 600, 400}},
        // On a second screen to the right.
        {"second screen", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, openbox, {1921, 20, 1278, 999}},
        // No frame: the area itself.
        {"no frame", {0, 0, 1920, 1080}, hd, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
        // An area lower than the frame leaves a client one pixel high.
        {"tiny area", {0, 0, 100, 100}, {0, 0, 10, 10}, openbox, {1, 20, 8, 1}},
    };
    for (const Case& c : cases) {
        const PlaceRect got = FitOnArea(c.client, c.available, c.frame);
        EXPECT_EQ(got, c.fitted) << c.what << ": " << got.x << "," << got.y << " " << got.width << "x" << got.height;
        // The frame lies on the area whenever it can.
        if (c.available.width > c.frame.left + c.frame.right && c.available.height > c.frame.top + c.frame.bottom) {
            EXPECT_GE(got.x - c.frame.left, c.available.x) << c.what;
            EXPECT_GE(got.y - c.frame.top, c.available.y) << c.what;
            EXPECT_LE(got.Right() + c.frame.right, c.available.Right()) << c.what;
            EXPECT_LE(got.Bottom() + c.frame.bottom, c.available.Bottom()) << c.what;
        }
    }
}
