// Where the window "Transformationen" stands: worked out from the screens'
// available areas and pixel ratios alone, so that every arrangement of
// screens can be tried in a table. All sizes in the logical pixels the
// window system's geometry uses (a device pixel is 1 / ratio of one).
#pragma once

#include <vector>

struct PlaceRect {
    int x = 0, y = 0, width = 0, height = 0;
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool operator==(const PlaceRect&) const = default;
};

struct PlaceScreen {
    PlaceRect available;  // the screen less the desktop's panels
    double ratio = 1;     // device pixels per logical pixel
};

// What the window manager adds around the window's client area.
struct PlaceFrame {
    int left = 2, top = 30, right = 2, bottom = 2;
};

// The smallest client area the window can be made: on a 1280 x 720 screen
// at ratio 2 (640 x 360 logical pixels, less a panel) it still fits whole,
// and it is no wider than a third of that screen.
inline constexpr int kPlaceMinWidth = 200;
inline constexpr int kPlaceMinHeight = 260;

// The client area of the window opened for the first time. With one screen:
// at the right edge of it, as wide as a third of its available width (at most
// 720) and as tall as it is. With more screens: on a screen that does not
// show the main window (mainScreen is the index of the one that does), at its
// right edge, half its width, so that the class sees the picture and the
// teacher the calls. Never smaller than the minimum, never beyond the screen.
PlaceRect FirstPlacement(const std::vector<PlaceScreen>& screens, int mainScreen, PlaceFrame frame = {});

// A place kept from an earlier run: as it was when it still lies on one of
// the screens (a quarter of it visible there at least), otherwise moved onto
// the main window's screen as the first placement puts it there; the size
// held to that screen's available area.
PlaceRect KeptPlacement(PlaceRect kept, const std::vector<PlaceScreen>& screens, int mainScreen,
                        PlaceFrame frame = {});
