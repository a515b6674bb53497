/*
 * Computes the panels' rectangles from the window's outer size and looks up the controls' places
 * inside them in a constant table. The left panels are chained from the bottom up, each top
 * derived from the one below, so RadioGroup2 has to be set first, then RadioGroup1, then Panel1.
 * The table is indexed by the control's enumeration value, and its order is checked when
 * compiling.
 */
#include "ControlLayout.h"

#include <iterator>

namespace {

// The panels' sizes, and the room they keep to the window's edges and to
// each other.
constexpr int kPanel1Width = 201, kPanel1Height = 89;
constexpr int kPanel2Width = 193, kPanel2Height = 145;
constexpr int kGroup1Width = 201, kGroup1Height = 105;
constexpr int kGroup2Width = 201, kGroup2Height = 57;
constexpr int kSideMargin = 25;     // from the left and the right edge
// The places are client coordinates but the height is the outer one, so this margin also has to
// take up the frame, title bar and menu bar.
constexpr int kBottomMargin = 70;   // from the bottom of the outer size
constexpr int kGap = 10;            // between the panels stacked on the left

// The rows of a radio group lie between its caption and its bottom edge.
constexpr int kRadioCaptionHeight = 19, kRadioBottom = 2;

// clang-format off
constexpr ControlPlace kPlaces[] = {
    {PanelControl::CheckBox1, Panel::Panel1, {8, 8, 185, 17}},
    {PanelControl::SpinEdit1, Panel::Panel1, {8, 31, 65, 26}},
    {PanelControl::Label1,    Panel::Panel1, {80, 33, 0, 0}},
    {PanelControl::CheckBox2, Panel::Panel1, {8, 64, 169, 17}},
    {PanelControl::Caption,   Panel::Panel2, {16, 16, 169, 25}},
    {PanelControl::Label2,    Panel::Panel2, {16, 48, 0, 0}},
    {PanelControl::Label3,    Panel::Panel2, {16, 80, 0, 0}},
    {PanelControl::Label4,    Panel::Panel2, {16, 112, 0, 0}},
    {PanelControl::Wert1,     Panel::Panel2, {120, 48, 65, 26}},
    {PanelControl::Wert2,     Panel::Panel2, {120, 80, 65, 26}},
    {PanelControl::Wert3,     Panel::Panel2, {120, 112, 65, 26}},
};
// clang-format on
static_assert(std::size(kPlaces) == kPanelControlCount);

// PlaceOf uses the control's value as index, so a row out of order would give a control another's
// place; the assertion below stops the build instead.
constexpr bool PlacesInOrder()
{
    for (std::size_t i = 0; i < kPanelControlCount; ++i)
        if (static_cast<std::size_t>(kPlaces[i].Control) != i) return false;
    return true;
}
static_assert(PlacesInOrder());

}  // namespace

const PanelRect& PanelLayout::Of(Panel p) const
{
    switch (p) {
    case Panel::Panel1: return Panel1;
    case Panel::Panel2: return Panel2;
    case Panel::RadioGroup1: return RadioGroup1;
    case Panel::RadioGroup2: return RadioGroup2;
    }
    // Only for a value outside the enumeration.
    return Panel1;
}

PanelLayout LayoutPanels(int outerWidth, int outerHeight)
{
    // For 1024 x 768 the left tops are 768 - 127 = 641, then 641 - 115 = 526, then 526 - 99 = 427;
    // Panel2 stands at 806, 553. Nothing is clamped: Panel1's top is the height less 341, negative
    // in a lower window.
    const int H = outerHeight, W = outerWidth;
    PanelLayout l;
    l.RadioGroup2 = {kSideMargin, H - (kGroup2Height + kBottomMargin), kGroup2Width, kGroup2Height};
    l.RadioGroup1 = {kSideMargin, l.RadioGroup2.Top - kGap - kGroup1Height, kGroup1Width, kGroup1Height};
    l.Panel1 = {kSideMargin, l.RadioGroup1.Top - kGap - kPanel1Height, kPanel1Width, kPanel1Height};
    l.Panel2 = {W - (kPanel2Width + kSideMargin), H - (kPanel2Height + kBottomMargin), kPanel2Width, kPanel2Height};
    return l;
}

PanelLayout DesignPanels()
{
    return {{24, 400, kPanel1Width, kPanel1Height},
            {800, 528, kPanel2Width, kPanel2Height},
            {24, 496, kGroup1Width, kGroup1Height},
            {24, 608, kGroup2Width, kGroup2Height}};
}

const ControlPlace& PlaceOf(PanelControl c) { return kPlaces[static_cast<std::size_t>(c)]; }

RadioRow RadioRowAt(int groupHeight, int rows, int row)
{
    // Keeps the division below from a zero count.
    if (rows <= 0) return {};
    // Whole pixels, the remainder staying free at the bottom: a height of 105 with 5 rows gives 84
    // / 5 = 16, so row 2 starts at 19 + 32 = 51.
    const int height = (groupHeight - kRadioCaptionHeight - kRadioBottom) / rows;
    return {kRadioCaptionHeight + row * height, height};
}
