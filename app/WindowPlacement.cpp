#include "WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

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

long long Overlap(const PlaceRect& a, const PlaceRect& b)
{
    const long long w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
    const long long h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

PlaceRect Grown(const PlaceRect& r, int by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// The window's outer rectangle, frame included, around a client area.
PlaceRect Outer(const PlaceRect& client, PlaceFrame f)
{
    return {client.x - f.left, client.y - f.top, client.width + f.left + f.right, client.height + f.top + f.bottom};
}

// Every rectangle of the area whose edges are edges of the area or of the
// parts to leave free and which meets none of those parts: the rooms the
// window may fill. A few parts give a few thousand rectangles at most.
std::vector<PlaceRect> FreeRooms(const PlaceRect& a, const std::vector<PlaceRect>& taken)
{
    std::vector<int> xs{a.x, a.Right()}, ys{a.y, a.Bottom()};
    for (const PlaceRect& t : taken) {
        for (const int x : {t.x, t.Right()})
            if (x > a.x && x < a.Right()) xs.push_back(x);
        for (const int y : {t.y, t.Bottom()})
            if (y > a.y && y < a.Bottom()) ys.push_back(y);
    }
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    std::vector<PlaceRect> rooms;
    for (std::size_t l = 0; l < xs.size(); ++l)
        for (std::size_t r = l + 1; r < xs.size(); ++r)
            for (std::size_t t = 0; t < ys.size(); ++t)
                for (std::size_t b = t + 1; b < ys.size(); ++b) {
                    const PlaceRect room{xs[l], ys[t], xs[r] - xs[l], ys[b] - ys[t]};
                    if (std::none_of(taken.begin(), taken.end(),
                                     [&](const PlaceRect& p) { return Overlap(room, p) > 0; }))
                        rooms.push_back(room);
                }
    return rooms;
}

// On the main window's screen, beside the parts of the main window it
// leaves free (see FirstPlacement).
PlaceRect BesideTheControls(const PlaceScreen& s, PlaceFrame f, const PlaceWish& wish)
{
    const PlaceRect& a = s.available;
    const int wantWidth =
        std::max({std::min(Fit(a.width / 3.0 - f.left - f.right, s.ratio), 720), wish.width, kPlaceMinWidth});
    const int roomHeight = a.height - f.top - f.bottom;
    const int wantHeight = wish.height > 0 ? std::min(wish.height, roomHeight) : roomHeight;

    std::vector<PlaceRect> always, rather, ratherGrown;
    for (const PlaceKeepFree& k : wish.keepFree) {
        const PlaceRect grown = Grown(k.rect, kPlaceGap);
        if (k.rect.width <= 0 || k.rect.height <= 0 || Overlap(grown, a) == 0) continue;
        if (k.always) {
            always.push_back(grown);
        } else {
            rather.push_back(k.rect);
            ratherGrown.push_back(grown);
        }
    }

    // A length of the client area: as much of the wanted length as the room
    // has, in whole device pixels, and never below the minimum when the room
    // holds the minimum.
    auto length = [&](int room, int wanted, int minimum) {
        const int most = std::min(room, wanted);
        return most >= minimum ? std::max(Fit(most, s.ratio), minimum) : most;
    };
    // The client area of width (at most) in a room, at the room's right edge
    // and at its top, as tall as the room; none when the minimum does not
    // fit.
    auto inRoom = [&](const PlaceRect& room, int width) -> std::optional<PlaceRect> {
        const int w = length(room.width - f.left - f.right, width, kPlaceMinWidth);
        const int h = length(room.height - f.top - f.bottom, roomHeight, kPlaceMinHeight);
        if (w < kPlaceMinWidth || h < kPlaceMinHeight) return std::nullopt;
        return PlaceRect{room.Right() - f.right - w, room.y + f.top, w, h};
    };
    // What of the wanted size a client area shows: more than wanted counts
    // for nothing.
    auto shown = [&](const PlaceRect& c) {
        return static_cast<long long>(std::min(c.width, wantWidth)) * std::min(c.height, wantHeight);
    };

    // Every part left free: the best of the free places (see FirstPlacement
    // for the order; last, the larger window).
    std::optional<PlaceRect> best;
    auto rank = [&](const PlaceRect& c) {
        return std::make_tuple(c.width >= wish.width, shown(c), c.Right(), -c.y,
                               static_cast<long long>(c.width) * c.height);
    };
    std::vector<PlaceRect> taken = always;
    taken.insert(taken.end(), ratherGrown.begin(), ratherGrown.end());
    for (const PlaceRect& room : FreeRooms(a, taken))
        if (const auto c = inRoom(room, wantWidth); c && (!best || rank(*c) > rank(*best))) best = c;
    if (best) return *best;

    // None large enough: at the minimum width over the picture, in a room
    // beside the parts always left free, where it covers least of the
    // others.
    auto covered = [&](const PlaceRect& c) {
        long long sum = 0;
        for (const PlaceRect& r : rather) sum += Overlap(Outer(c, f), r);
        return sum;
    };
    auto rankCovering = [&](const PlaceRect& c) { return std::make_tuple(-covered(c), shown(c), c.Right(), -c.y); };
    for (const PlaceRect& room : FreeRooms(a, always))
        if (const auto c = inRoom(room, kPlaceMinWidth); c && (!best || rankCovering(*c) > rankCovering(*best)))
            best = c;
    if (best) return *best;

    // A screen too small for it beside the main window's bars.
    return AtRightEdge(s, 1.0 / 3.0, 720, f);
}

}  // namespace

PlaceRect FirstPlacement(const std::vector<PlaceScreen>& screens, int mainScreen, PlaceFrame frame,
                         const PlaceWish& wish)
{
    if (screens.empty()) return {0, 0, 560, 640};
    const int main = std::clamp(mainScreen, 0, static_cast<int>(screens.size()) - 1);
    if (screens.size() > 1 && wish.otherScreen) {
        // The first other screen: the laptop beside the projector.
        const int other = main == 0 ? 1 : 0;
        return AtRightEdge(screens[static_cast<std::size_t>(other)], 0.5, 1200, frame);
    }
    return BesideTheControls(screens[static_cast<std::size_t>(main)], frame, wish);
}

PlaceRect KeptPlacement(PlaceRect kept, const std::vector<PlaceScreen>& screens, int mainScreen, PlaceFrame frame,
                        const PlaceWish& wish)
{
    if (screens.empty()) return kept;
    for (const PlaceScreen& s : screens) {
        if (4 * Overlap(kept, s.available) < static_cast<long long>(kept.width) * kept.height) continue;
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
    return BesideTheControls(screens[static_cast<std::size_t>(main)], frame, wish);
}
