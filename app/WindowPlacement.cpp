#include "WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

// A length of the client area from the logical pixels available: whole
// device pixels, rounded down so that the window never goes beyond them.
int Fit(double logical, double ratio) { return static_cast<int>(std::floor(std::floor(logical * ratio) / ratio)); }

// At the right edge of the screen's available area, as wide as the fraction
// of it (at most maxWidth) and as tall as it is, the frame inside it.
PlaceRect AtRightEdge(const PlaceScreen& s, double fraction, int maxWidth, PlaceFrame f)
{
    const PlaceRect& a = s.available;
    const int roomWidth = a.width - f.left - f.right;
    const int roomHeight = a.height - f.top - f.bottom;
    PlaceRect r;
    r.width = std::min(Fit(a.width * fraction - f.left - f.right, s.ratio), maxWidth);
    r.width = std::clamp(r.width, std::min(kPlaceMinWidth, roomWidth), std::max(roomWidth, 1));
    r.height = std::clamp(Fit(roomHeight, s.ratio), std::min(kPlaceMinHeight, roomHeight), std::max(roomHeight, 1));
    r.x = a.Right() - f.right - r.width;
    r.y = a.y + f.top;
    return r;
}

int Overlap(const PlaceRect& a, const PlaceRect& b)
{
    const int w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
    const int h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

PlaceRect FirstPlacement(const std::vector<PlaceScreen>& screens, int mainScreen, PlaceFrame frame)
{
    if (screens.empty()) return {0, 0, 560, 640};
    const int main = std::clamp(mainScreen, 0, static_cast<int>(screens.size()) - 1);
    if (screens.size() > 1) {
        // The first other screen: the laptop beside the projector.
        const int other = main == 0 ? 1 : 0;
        return AtRightEdge(screens[static_cast<std::size_t>(other)], 0.5, 1200, frame);
    }
    return AtRightEdge(screens[static_cast<std::size_t>(main)], 1.0 / 3.0, 720, frame);
}

PlaceRect KeptPlacement(PlaceRect kept, const std::vector<PlaceScreen>& screens, int mainScreen, PlaceFrame frame)
{
    if (screens.empty()) return kept;
    for (const PlaceScreen& s : screens) {
        if (4 * Overlap(kept, s.available) < kept.width * kept.height) continue;
        const PlaceRect& a = s.available;
        PlaceRect r = kept;
        r.width = std::clamp(r.width, std::min(kPlaceMinWidth, a.width), std::max(a.width - frame.left - frame.right, 1));
        r.height =
            std::clamp(r.height, std::min(kPlaceMinHeight, a.height), std::max(a.height - frame.top - frame.bottom, 1));
        r.x = std::clamp(r.x, a.x + frame.left, std::max(a.x + frame.left, a.Right() - frame.right - r.width));
        r.y = std::clamp(r.y, a.y + frame.top, std::max(a.y + frame.top, a.Bottom() - frame.bottom - r.height));
        return r;
    }
    const int main = std::clamp(mainScreen, 0, static_cast<int>(screens.size()) - 1);
    return AtRightEdge(screens[static_cast<std::size_t>(main)], 1.0 / 3.0, 720, frame);
}
