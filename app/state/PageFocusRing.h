// The browser page's ring of Tab stops: the menu bar (one stop), the eight
// controls over the picture in the order of their own cycle (FocusCycle.h),
// the controls of the listing "Transformationen", the close button of a note
// and the restart button of the ended program. Tab and Shift+Tab go round
// it, passing over the stops that are not there at the moment (the page
// says which: hidden, disabled, covered). The desktop window keeps the
// cycle of the eight alone: its menu bar is reached with F10 or Alt, and the
// listing is a window of its own.
#pragma once

#include "app/state/FocusCycle.h"

#include <cstddef>
#include <cstdint>
#include <optional>

enum class PageStop {
    MenuBar,
    // The button that opens the controls folded away on a small page.
    FoldButton,
    // The eight controls, in the order of FocusStop.
    RadioGroup1, RadioGroup2, SpinEdit1, CheckBox1, CheckBox2, Wert1, Wert2, Wert3,
    // The listing's list of calls, its matrices (scrolled with the keys) and
    // its buttons, in the order they stand.
    Calls, Matrices, Pause, Step, ResetChanges, ShowState, ZoomOut, ZoomIn, CopyListing,
    NoteClose,
    Restart,
};
inline constexpr std::size_t kPageStopCount = 21;
static_assert(static_cast<std::size_t>(PageStop::Restart) + 1 == kPageStopCount);
static_assert(static_cast<std::size_t>(PageStop::Wert3) == kFocusStopCount + 1);

// A set of stops: bit i for the stop i.
using PageStops = std::uint32_t;
static_assert(kPageStopCount <= 32);

// The page's element of the stop: its id; for the eight controls the name
// of FocusStopName.
const char* PageStopName(PageStop stop);

// The control of the eight at a stop, or none.
std::optional<FocusStop> ControlOf(PageStop stop);

// The stop Tab (forward) or Shift+Tab goes to from the stop at index `at`
// (kNoStop, or anything out of 0 .. kPageStopCount - 1, for none): the next
// one of the ring in `present`, round its end. From none Tab goes to the
// first stop present, Shift+Tab to the last. kNoStop when none is present.
int NextPageStop(int at, bool forward, PageStops present);
