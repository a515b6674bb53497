// Where the window "Transformationen" stands: worked out from the screens'
// available areas and pixel ratios and from the parts of the main window it
// is to leave free, so that every arrangement of screens can be tried in a
// table. All sizes in the logical pixels the window system's geometry uses
// (a device pixel is 1 / ratio of one), all places in screen coordinates.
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

// What the window manager adds around the window's client area. Until it
// has framed the window the frame is guessed, a little larger than the usual
// ones (openbox's grip at the bottom is 5 pixels high).
struct PlaceFrame {
    int left = 2, top = 30, right = 2, bottom = 6;
};

// The smallest client area the window can be made: on a 1280 x 720 screen
// at ratio 2 (640 x 360 logical pixels, less a panel) it still fits whole,
// between the main window's control panels at the left and its value panel
// at the right, and it is no wider than a third of that screen.
inline constexpr int kPlaceMinWidth = 180;
inline constexpr int kPlaceMinHeight = 260;

// The room the window keeps from a part of the main window it leaves free.
inline constexpr int kPlaceGap = 4;

// A part of the main window the window leaves free on first opening: its
// title bar, its menu bar, a control panel.
struct PlaceKeepFree {
    PlaceRect rect;
    // Always left free (the title bar with its buttons, the menu bar, the
    // value panel). The others are covered only when no place on the screen
    // leaves them all free, and then as little of them as can be.
    bool always = true;
};

// What the window asks of its first place, besides the screens.
struct PlaceWish {
    // The parts of the main window to leave free (on the main window's screen).
    std::vector<PlaceKeepFree> keepFree;
    // The client width that shows the four columns of a matrix, and the
    // height that shows a useful part of the listing with them; 0 for none
    // (then a third of the screen and its full height are what it wants).
    int width = 0, height = 0;
    // With two screens or more: the listing on a screen that does not show
    // the main window (true), or on the main window's own screen (false).
    bool otherScreen = true;
};

// The client area of the window opened for the first time.
//
// On the main window's screen (the only one, or the teacher's choice): in a
// free place, one that covers none of the parts to leave free (kPlaceGap
// away from them, frame included), at the right of that place and at its
// top. It wants to be a third of the screen's available width wide (at most
// 720) and at least as wide as the wish's width, and as tall as the screen.
// Of the free places, the one where it is wide enough for the four matrix
// columns wins; then the one where it shows most of what it wants (the
// wish's width and height, more counts for nothing); then the one furthest
// right, then the one highest up.
//
// When no free place holds the window at its minimum size, it stands at its
// minimum width over the picture where it covers least of the parts that
// are not always left free (never the title bar, the menu bar or the value
// panel), as tall as the place allows; when even that cannot be (a screen
// too small for it), at the right edge of the screen, a third wide (at most
// 720) and as tall as the screen.
//
// With more screens and the listing on the other screen: on a screen that
// does not show the main window (mainScreen is the index of the one that
// does), at its right edge, half its width (at most 1200), as tall as it, so
// that the class sees the picture and the teacher the calls.
//
// Never smaller than the minimum, never beyond the screen.
PlaceRect FirstPlacement(const std::vector<PlaceScreen>& screens, int mainScreen, PlaceFrame frame = {},
                         const PlaceWish& wish = {});

// A place kept from an earlier run: as it was when it still lies on one of
// the screens (a quarter of it visible there at least), otherwise moved onto
// the main window's screen as the first placement puts it there; the size
// held to that screen's available area.
PlaceRect KeptPlacement(PlaceRect kept, const std::vector<PlaceScreen>& screens, int mainScreen, PlaceFrame frame = {},
                        const PlaceWish& wish = {});
