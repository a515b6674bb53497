/*
 * Tests the panels' layout against a page and finds a free corner for the button that replaces
 * them. Both questions rest on the same rectangle tests, in which right and bottom edges are
 * exclusive. The layout is computed from the outer size, but its panels are checked against the
 * client area. Nothing is kept between calls.
 */
#include "PanelsFit.h"

#include "ControlCaptions.h"

#include <algorithm>

namespace {

// A rectangle without area covers nothing, so it can never collide.
bool Empty(const PanelRect& r) { return r.Width <= 0 || r.Height <= 0; }

bool Overlap(const PanelRect& a, const PanelRect& b)
{
    if (Empty(a) || Empty(b)) return false;
    // Strict comparisons let neighbours touch: spans 0..10 and 10..20 do not overlap.
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

bool OverAny(const PanelRect& r, std::span<const PanelRect> boxes)
{
    for (const PanelRect& b : boxes)
        if (Overlap(r, b)) return true;
    return false;
}

bool Inside(const PanelRect& r, int width, int height)
{
    return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= width && r.Top + r.Height <= height;
}

}  // namespace

int SmallestTarget()
{
    int smallest = PlaceOf(PanelControl::CheckBox1).At.Height;
    smallest = std::min(smallest, PlaceOf(PanelControl::CheckBox2).At.Height);
    // Up and down share the field's height, so each gets half, rounded down: a height of 25 counts
    // as 12.
    for (PanelControl spin : {PanelControl::SpinEdit1, PanelControl::Wert1, PanelControl::Wert2, PanelControl::Wert3})
        smallest = std::min(smallest, PlaceOf(spin).At.Height / 2);
    const PanelLayout l = DesignPanels();
    const int motionRows = static_cast<int>(MotionGroup().Items.size());
    const int projectionRows = static_cast<int>(ProjectionGroup().Items.size());
    // Row 0 stands for all rows of its group.
    smallest = std::min(smallest, RadioRowAt(l.RadioGroup1.Height, motionRows, 0).Height);
    smallest = std::min(smallest, RadioRowAt(l.RadioGroup2.Height, projectionRows, 0).Height);
    return smallest;
}

bool PanelsFit(int outerWidth, int outerHeight, int clientTop, std::span<const PanelRect> keepClear, int minTarget)
{
    // A minTarget of 0 skips the size test, which does not depend on the page.
    if (minTarget > 0 && SmallestTarget() < minTarget) return false;
    const PanelLayout l = LayoutPanels(outerWidth, outerHeight);
    const Panel panels[] = {Panel::Panel1, Panel::Panel2, Panel::RadioGroup1, Panel::RadioGroup2};
    // With an outer height of 600 and clientTop 20, panels must end by 580.
    const int clientHeight = outerHeight - clientTop;
    for (std::size_t i = 0; i < std::size(panels); ++i) {
        const PanelRect& r = l.Of(panels[i]);
        if (!Inside(r, outerWidth, clientHeight) || OverAny(r, keepClear)) return false;
        // Starting at i + 1 tests each pair once and never a panel against itself.
        for (std::size_t j = i + 1; j < std::size(panels); ++j)
            if (Overlap(r, l.Of(panels[j]))) return false;
    }
    return true;
}

PanelRect FoldButtonPlace(int clientWidth, int clientHeight, int buttonWidth, int buttonHeight,
                          std::span<const PanelRect> keepClear)
{
    const int left = kFoldMargin, right = clientWidth - kFoldMargin - buttonWidth;
    const int top = kFoldMargin, bottom = clientHeight - kFoldMargin - buttonHeight;
    const PanelRect corners[] = {{left, bottom, buttonWidth, buttonHeight},
                                 {right, bottom, buttonWidth, buttonHeight},
                                 {right, top, buttonWidth, buttonHeight}};
    // The order of the corners is their preference; the first free one wins, even if others are
    // free too.
    for (const PanelRect& r : corners)
        if (!OverAny(r, keepClear)) return r;
    return corners[0];
}
