// Tab and Shift+Tab over the stops: from each stop forwards and backwards,
// and from no stop.
#include "app/state/FocusCycle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = FocusStop;

TEST(FocusCycle, FromEachStopBothWays)
{
    struct Case {
        int at;
        S forward, backward;
    };
    const Case cases[] = {
        {0, S::RadioGroup2, S::Wert3},     {1, S::SpinEdit1, S::RadioGroup1}, {2, S::CheckBox1, S::RadioGroup2},
        {3, S::CheckBox2, S::SpinEdit1},   {4, S::Wert1, S::CheckBox1},       {5, S::Wert2, S::CheckBox2},
        {6, S::Wert3, S::Wert1},           {7, S::RadioGroup1, S::Wert2},
        // From no stop (the picture, or nothing with the keyboard): the
        // first or the last; an index past the stops is none too.
        {kNoStop, S::RadioGroup1, S::Wert3}, {8, S::RadioGroup1, S::Wert3}, {-5, S::RadioGroup1, S::Wert3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextFocusStop(c.at, true), c.forward) << "Tab from " << c.at;
        EXPECT_EQ(NextFocusStop(c.at, false), c.backward) << "Shift+Tab from " << c.at;
    }
}

// Tab eight times from any stop comes back to it; Shift+Tab undoes Tab.
TEST(FocusCycle, ACycleOfAllStops)
{
    for (int start = 0; start < static_cast<int>(kFocusStopCount); ++start) {
        int at = start;
        for (std::size_t i = 0; i < kFocusStopCount; ++i) {
            const int next = static_cast<int>(NextFocusStop(at, true));
            EXPECT_EQ(static_cast<int>(NextFocusStop(next, false)), at);
            at = next;
            if (i + 1 < kFocusStopCount) {
                EXPECT_NE(at, start);
            }
        }
        EXPECT_EQ(at, start);
    }
}

TEST(FocusCycle, Names)
{
    const char* names[] = {"RadioGroup1", "RadioGroup2", "SpinEdit1", "CheckBox1",
                           "CheckBox2",   "Wert1",       "Wert2",     "Wert3"};
    ASSERT_EQ(std::size(names), kFocusStopCount);
    for (std::size_t i = 0; i < kFocusStopCount; ++i)
        EXPECT_EQ(std::string(FocusStopName(static_cast<FocusStop>(i))), names[i]);
}

}  // namespace
