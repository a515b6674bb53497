// The page's ring of Tab stops (app/state/PageFocusRing.h): its stops'
// elements and the stop Tab goes to. The page says which stops are there.
#include "app/state/PageFocusRing.h"

#include <emscripten/emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE int wg_page_stop_count() { return static_cast<int>(kPageStopCount); }
EMSCRIPTEN_KEEPALIVE const char* wg_page_stop_name(int stop)
{
    return stop >= 0 && stop < static_cast<int>(kPageStopCount) ? PageStopName(static_cast<PageStop>(stop)) : "";
}
// The control of the eight at a stop (FocusStop), or -1.
EMSCRIPTEN_KEEPALIVE int wg_page_stop_control(int stop)
{
    if (stop < 0 || stop >= static_cast<int>(kPageStopCount)) return -1;
    const auto control = ControlOf(static_cast<PageStop>(stop));
    return control ? static_cast<int>(*control) : -1;
}
// The stop Tab (forward 1) or Shift+Tab goes to from `at` (-1: none) among
// the stops present (bit i for the stop i); -1 when none is.
EMSCRIPTEN_KEEPALIVE int wg_next_page_stop(int at, int forward, int present)
{
    return NextPageStop(at, forward != 0, static_cast<PageStops>(present));
}

}  // extern "C"
