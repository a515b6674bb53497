// The places of the panels over the picture for outer sizes of common
// screens and a tiny one, the places of the controls in their panels, and
// the rows of the radio groups; the expected numbers worked out by hand from
// the design (25 from the sides, 70 above the bottom, 10 between the panels
// stacked on the left).
#include "app/state/ControlCaptions.h"
#include "app/state/ControlLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

void PrintTo(const PanelRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Width << "x" << r.Height << ")";
}

namespace {

struct LayoutCase {
    int width, height;
    PanelRect panel1, panel2, group1, group2;
};

// clang-format off
const LayoutCase kLayouts[] = {
    {1920, 1080, {25, 739, 201, 89}, {1702, 865, 193, 145}, {25, 838, 201, 105}, {25, 953, 201, 57}},
    {1280, 720,  {25, 379, 201, 89}, {1062, 505, 193, 145}, {25, 478, 201, 105}, {25, 593, 201, 57}},
    {1024, 768,  {25, 427, 201, 89}, {806, 553, 193, 145},  {25, 526, 201, 105}, {25, 641, 201, 57}},
    // Smaller than the panels: they lie partly outside, at the same distances.
    {100, 50,    {25, -291, 201, 89}, {-118, -165, 193, 145}, {25, -192, 201, 105}, {25, -77, 201, 57}},
};
// clang-format on

TEST(ControlLayout, PanelsForOuterSizes)
{
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const PanelLayout l = LayoutPanels(c.width, c.height);
        EXPECT_EQ(l.Panel1, c.panel1);
        EXPECT_EQ(l.Panel2, c.panel2);
        EXPECT_EQ(l.RadioGroup1, c.group1);
        EXPECT_EQ(l.RadioGroup2, c.group2);
        EXPECT_EQ(l.Of(Panel::Panel1), c.panel1);
        EXPECT_EQ(l.Of(Panel::Panel2), c.panel2);
        EXPECT_EQ(l.Of(Panel::RadioGroup1), c.group1);
        EXPECT_EQ(l.Of(Panel::RadioGroup2), c.group2);
    }
}

// Only the outer size moves the panels: the left ones keep their column,
// the value panel its distance to the right edge.
TEST(ControlLayout, PanelsFollowTheEdges)
{
    const PanelLayout a = LayoutPanels(1000, 700), b = LayoutPanels(1300, 760);
    for (Panel p : {Panel::Panel1, Panel::RadioGroup1, Panel::RadioGroup2}) {
        EXPECT_EQ(b.Of(p).Left, a.Of(p).Left);
        EXPECT_EQ(b.Of(p).Top - a.Of(p).Top, 60);
    }
    EXPECT_EQ(b.Panel2.Left - a.Panel2.Left, 300);
    EXPECT_EQ(b.Panel2.Top - a.Panel2.Top, 60);
}

TEST(ControlLayout, ControlsInTheirPanels)
{
    struct Case {
        PanelControl control;
        Panel in;
        PanelRect at;
    };
    // clang-format off
    const Case cases[] = {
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
    ASSERT_EQ(std::size(cases), kPanelControlCount);
    const PanelLayout l = LayoutPanels(1920, 1080);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.control));
        EXPECT_EQ(PlaceOf(c.control).Control, c.control);
        EXPECT_EQ(PlaceOf(c.control).In, c.in);
        EXPECT_EQ(PlaceOf(c.control).At, c.at);
        // Each lies inside its panel.
        const PanelRect& panel = l.Of(c.in);
        EXPECT_LE(c.at.Left + c.at.Width, panel.Width);
        EXPECT_LE(c.at.Top + c.at.Height, panel.Height);
    }
}

TEST(ControlLayout, RadioRowsShareTheHeightBelowTheCaption)
{
    struct Case {
        int height, rows, row;
        int top, rowHeight;
    };
    const Case cases[] = {
        // The motion group, 105 high: (105 - 19 - 2) / 5 = 16 (rounded down).
        {105, 5, 0, 19, 16}, {105, 5, 1, 35, 16}, {105, 5, 4, 83, 16},
        // The projection group, 57 high: 18 each.
        {57, 2, 0, 19, 18}, {57, 2, 1, 37, 18},
        // No rows: nothing to place.
        {57, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const RadioRow r = RadioRowAt(c.height, c.rows, c.row);
        EXPECT_EQ(r.Top, c.top) << c.height << " " << c.rows << " " << c.row;
        EXPECT_EQ(r.Height, c.rowHeight) << c.height << " " << c.rows << " " << c.row;
    }
    // The last row of each group ends inside it.
    for (Panel g : {Panel::RadioGroup1, Panel::RadioGroup2}) {
        const int rows = static_cast<int>(GroupCaptions(g).Items.size());
        const int height = LayoutPanels(800, 600).Of(g).Height;
        const RadioRow last = RadioRowAt(height, rows, rows - 1);
        EXPECT_LE(last.Top + last.Height, height);
    }
}

TEST(ControlCaptions, GroupsAndControls)
{
    EXPECT_STREQ(MotionGroup().Title, "Bewegungen");
    ASSERT_EQ(MotionGroup().Items.size(), 5u);
    EXPECT_STREQ(MotionGroup().Items[0], "keine Bewegung");
    EXPECT_STREQ(MotionGroup().Items[4], "Bewegung, alle Achsen");
    EXPECT_STREQ(ProjectionGroup().Title, "Projektionsart");
    ASSERT_EQ(ProjectionGroup().Items.size(), 2u);
    EXPECT_STREQ(ProjectionGroup().Items[0], "Perspektivprojektion");
    EXPECT_STREQ(ProjectionGroup().Items[1], "Parallelprojektion");
    EXPECT_EQ(&GroupCaptions(Panel::RadioGroup1), &MotionGroup());
    EXPECT_EQ(&GroupCaptions(Panel::RadioGroup2), &ProjectionGroup());
    EXPECT_STREQ(ControlCaption(PanelControl::CheckBox1), "Koordinatenachsen ein / aus");
    EXPECT_STREQ(ControlCaption(PanelControl::CheckBox2), "Bewegung aus / ein");
    EXPECT_STREQ(ControlCaption(PanelControl::Label1), "Geschwindigkeit");
    EXPECT_STREQ(ControlCaption(PanelControl::Label2), "Value1= ");
    EXPECT_STREQ(ControlCaption(PanelControl::Label4), "Value3=");
    EXPECT_STREQ(ControlCaption(PanelControl::Caption), "Panel");
    EXPECT_STREQ(ControlCaption(PanelControl::Wert2), "");
}

}  // namespace
