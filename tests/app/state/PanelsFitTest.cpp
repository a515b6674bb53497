// When the window's layout of the panels fits a page, and where the button
// that opens the folded controls stands; the numbers worked out by hand from
// the design (panels 25 from the sides, 70 above the outer bottom; the left
// stack 201 wide and 341 high from its top to that margin, the value panel
// 193 wide).
#include "app/state/PanelsFit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

void PrintTo(const PanelRect& r, std::ostream* os);

namespace {

// The smallest control a user works: a spin field's step button, half of 26.
TEST(PanelsFit, SmallestTargetIsTheSpinButton) { EXPECT_EQ(SmallestTarget(), 13); }

struct FitCase {
    int width, height, clientTop;
    PanelRect keepClear;
    int minTarget;
    bool fits;
};

// clang-format off
const FitCase kFits[] = {
    {1920, 1080, 25, {}, 0, true},
    {1280, 720,  25, {}, 0, true},
    {1024, 768,  25, {}, 0, true},
    {844,  390,  25, {}, 0, true},     // the left stack from 49 down, the value panel right of it
    {390,  844,  25, {}, 0, false},    // the value panel over the projection group
    {444,  720,  25, {}, 0, true},     // the value panel from 226, where the left stack ends
    {443,  720,  25, {}, 0, false},
    {800,  341,  25, {}, 0, true},     // Panel1's top at 0
    {800,  340,  25, {}, 0, false},
    {1280, 720,  70, {}, 0, true},     // the panels' bottom at the client's
    {1280, 720,  71, {}, 0, false},
    {1280, 720,  25, {30, 400, 10, 10}, 0, false},   // over Panel1
    {1280, 720,  25, {300, 20, 400, 60}, 0, true},   // texts clear of the panels
    {1280, 720,  25, {}, 13, true},
    {1280, 720,  25, {}, 14, false},   // for a finger: the step buttons too small
    {1920, 1080, 25, {}, 24, false},
};
// clang-format on

TEST(PanelsFit, ForPageSizes)
{
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " top " + std::to_string(c.clientTop) +
                     " target " + std::to_string(c.minTarget));
        const PanelRect texts[] = {{700, 100, 300, 20}, c.keepClear};   // the first clear of every layout
        EXPECT_EQ(PanelsFit(c.width, c.height, c.clientTop, texts, c.minTarget), c.fits);
    }
}

TEST(PanelsFit, FoldButtonAtTheFirstFreeCorner)
{
    struct Case {
        std::vector<PanelRect> texts;
        PanelRect place;
    };
    const Case cases[] = {
        {{}, {8, 760, 100, 32}},
        {{{100, 300, 100, 20}}, {8, 760, 100, 32}},                       // texts in the middle
        {{{0, 700, 200, 100}}, {282, 760, 100, 32}},                      // at the bottom left
        {{{0, 700, 120, 100}, {250, 770, 100, 20}}, {282, 8, 100, 32}},   // at both bottom corners
        {{{0, 0, 390, 800}}, {8, 760, 100, 32}},                          // everywhere: bottom left all the same
    };
    for (const Case& c : cases) EXPECT_EQ(FoldButtonPlace(390, 800, 100, 32, c.texts), c.place);
}

}  // namespace
