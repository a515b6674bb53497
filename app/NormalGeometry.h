// The main window's place when it is not maximised (a double-click on its
// title bar): its client area held to the screen's available area with the
// window manager's frame around it, so that the title bar stays on the
// screen and can be double-clicked again. Worked out from the rectangles
// alone, in the window system's logical pixels.
#pragma once

#include "app/WindowPlacement.h"

// The client area as it is when it fits with its frame; otherwise made
// smaller and moved no more than needed.
PlaceRect FitOnArea(PlaceRect client, PlaceRect available, PlaceFrame frame);
