#include "PageFocusRing.h"

#include <array>

namespace {

constexpr int kControlsFirst = static_cast<int>(PageStop::RadioGroup1);

PageStop StopOf(FocusStop control) { return static_cast<PageStop>(kControlsFirst + static_cast<int>(control)); }

// The stops in the order of the ring: the menu bar, the fold's button, the eight as their cycle
// walks them from none, then the rest as the enumeration lists them.
std::array<PageStop, kPageStopCount> Ring()
{
    std::array<PageStop, kPageStopCount> ring{};
    std::size_t n = 0;
    ring[n++] = PageStop::MenuBar;
    ring[n++] = PageStop::FoldButton;
    int at = kNoStop;
    for (std::size_t i = 0; i < kFocusStopCount; ++i) {
        const FocusStop next = NextFocusStop(at, true);
        ring[n++] = StopOf(next);
        at = static_cast<int>(next);
    }
    for (int s = kControlsFirst + static_cast<int>(kFocusStopCount); s < static_cast<int>(kPageStopCount); ++s)
        ring[n++] = static_cast<PageStop>(s);
    return ring;
}

}  // namespace

const char* PageStopName(PageStop stop)
{
    if (const auto control = ControlOf(stop)) return FocusStopName(*control);
    switch (stop) {
    case PageStop::MenuBar: return "menubar";
    case PageStop::FoldButton: return "fold-button";
    case PageStop::Calls: return "calls";
    case PageStop::Matrices: return "matrices";
    case PageStop::Pause: return "pause";
    case PageStop::Step: return "step";
    case PageStop::ResetChanges: return "reset-changes";
    case PageStop::ShowState: return "show-state";
    case PageStop::ZoomOut: return "zoom-out";
    case PageStop::ZoomIn: return "zoom-in";
    case PageStop::CopyListing: return "copy-listing";
    case PageStop::NoteClose: return "note-close";
    case PageStop::Restart: return "restart";
    default: return "";
    }
}

std::optional<FocusStop> ControlOf(PageStop stop)
{
    const int i = static_cast<int>(stop) - kControlsFirst;
    if (i < 0 || i >= static_cast<int>(kFocusStopCount)) return std::nullopt;
    return static_cast<FocusStop>(i);
}

int NextPageStop(int at, bool forward, PageStops present)
{
    static const std::array<PageStop, kPageStopCount> ring = Ring();
    constexpr int n = static_cast<int>(kPageStopCount);
    int place = -1;  // the place in the ring of the stop at `at`
    for (int i = 0; i < n; ++i)
        if (static_cast<int>(ring[static_cast<std::size_t>(i)]) == at) place = i;
    // From none, Tab starts before the first place and Shift+Tab after the last.
    if (place < 0) place = forward ? n - 1 : 0;
    for (int step = 1; step <= n; ++step) {
        const int i = (place + (forward ? step : n - step)) % n;
        const int stop = static_cast<int>(ring[static_cast<std::size_t>(i)]);
        if ((present >> stop) & 1u) return stop;
    }
    return kNoStop;
}
