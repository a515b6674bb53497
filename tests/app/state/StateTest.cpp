// The demonstration state: the clock, the control handlers and the spin text.
#include "app/state/DemoState.h"
#include "app/state/SpinText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// A fresh state after both resets, the common start of the clock and handler tests: no axis
// selected, angle and SpinCounter at 0, motion on, and the swing placed so that the first tick
// gives -1.
TDemoState Created()
{
    TDemoState s;
    state::ResetMotion(s);
    state::ResetCounters(s);
    return s;
}

}  // namespace

TEST(StateClock, SpinCounterRunsUpTo359ThenZero)
{
    TDemoState s = Created();
    // Two full turns, so the wrap is met twice: tick 359 gives 359, tick 360 gives 0. These small
    // whole numbers are exact in a float, so plain equality holds.
    for (int tick = 1; tick <= 720; ++tick) {
        state::Timer1Timer(s);
        ASSERT_EQ(s.SpinCounter, static_cast<float>(tick % 360)) << "tick " << tick;
    }
}

TEST(StateClock, SwingAngleSwingsWithPeriod94)
{
    TDemoState s = Created();
    // -1, 0, 1, ..., 46, 45, ..., 0, -1, 0, ...
    auto expected = [](int tick) {
        // Tick 1 gives k = 0 and -1; tick 48 gives k = 47 and the top, 46; tick 49 gives 45; tick
        // 94 gives k = 93 and 0; tick 95 starts again at -1. Each end is met once a period, so 47
        // steps up and 47 down make 94.
        const int k = (tick - 1) % 94;  // position in one period, starting at -1
        return k <= 47 ? -1 + k : 46 - (k - 47);
    };
    for (int tick = 1; tick <= 3 * 94; ++tick) {
        state::Timer1Timer(s);
        ASSERT_EQ(s.SwingAngle, static_cast<float>(expected(tick))) << "tick " << tick;
        ASSERT_GE(s.SwingAngle, -1.0f);
        ASSERT_LE(s.SwingAngle, 46.0f);
    }
}

// The angle under the clock: each row selects an axis, starts from an angle
// and runs steps of (speed, ticks, angle after them).
TEST(StateClock, RotationAngleFollowsSpeedAndFloatSteps)
{
    struct Step {
        std::int32_t speed;
        int ticks;
        float angle;
    };
    struct Row {
        const char* name;
        int axisItem;
        float start;
        std::vector<Step> steps;
    };
    const Row rows[] = {
        // Not reduced modulo 360.
        {"NotReducedModulo360", 1, 0.0f, {{1, 3600, 3600.0f}}},
        // Stops growing at 2^24, where a step of 1 rounds back to even.
        {"StopsGrowingAt2To24", 3, 16777214.0f, {{1, 1, 16777215.0f}, {1, 1, 16777216.0f}, {1, 5, 16777216.0f}}},
        // Speed 0 holds the angle, a negative speed turns it back.
        {"SpeedZeroHoldsNegativeTurnsBack", 2, 0.0f, {{5, 1, 5.0f}, {0, 1, 5.0f}, {-7, 2, -9.0f}}},
    };
    for (const Row& r : rows) {
        TDemoState s = Created();
        // An axis has to be selected first, since without one the clock leaves the angle alone.
        state::RadioGroup1Click(s, r.axisItem);
        s.RotationAngle = r.start;
        int step = 0;
        // The steps of a row share one state, so each goes on from the angle the last one left: at
        // speed -7 two ticks take 5 to -2 and then to -9.
        for (const Step& st : r.steps) {
            s.Speed = st.speed;
            for (int i = 0; i < st.ticks; ++i) state::Timer1Timer(s);
            EXPECT_EQ(s.RotationAngle, st.angle) << r.name << ", step " << step++;
        }
    }
}

TEST(StateClock, NoAxisNoRotation)
{
    TDemoState s = Created();
    for (int i = 0; i < 10; ++i) state::Timer1Timer(s);
    // Without an axis the angle stays put although motion is on; the spin counter runs regardless.
    EXPECT_EQ(s.RotationAngle, 0.0f);
    EXPECT_EQ(s.SpinCounter, 10.0f);
}

TEST(StateClock, MotionOffFreezesOnlyTheAngle)
{
    TDemoState s = Created();
    state::RadioGroup1Click(s, 4);
    state::Timer1Timer(s);
    state::CheckBox2Click(s);
    EXPECT_FALSE(s.MotionEnabled);
    for (int i = 0; i < 10; ++i) state::Timer1Timer(s);
    // The one tick before the motion went off brought the angle to 1, and the ten after it add
    // nothing. The counter and the swing have run through all eleven ticks.
    EXPECT_EQ(s.RotationAngle, 1.0f);
    EXPECT_EQ(s.SpinCounter, 11.0f);
    EXPECT_EQ(s.SwingAngle, 9.0f);  // -1, 0, 1, ..., 9
    state::CheckBox2Click(s);
    state::Timer1Timer(s);
    // Switched on again, the angle goes on from 1 by a single step; the ticks that passed
    // meanwhile are not made up.
    EXPECT_EQ(s.RotationAngle, 2.0f);
}

TEST(StateHandlers, MovementTable)
{
    struct Row {
        int index;
        bool axis;
        float x, y, z;
        bool angleKept;
    };
    const Row rows[] = {{1, true, 1, 0, 0, true},
                        {2, true, 0, 1, 0, true},
                        {3, true, 0, 0, 1, true},
                        {4, true, 1, 1, 1, true},
                        {0, false, 0, 0, 0, false}};
    for (const Row& r : rows) {
        TDemoState s = Created();
        // An angle other than 0 tells keeping from clearing: the four axis items leave it at 123,
        // while item 0 deselects the axis and sets it back to 0.
        s.RotationAngle = 123;
        state::RadioGroup1Click(s, r.index);
        EXPECT_EQ(s.AxisSelected, r.axis) << r.index;
        EXPECT_EQ(s.RotationAxisX, r.x) << r.index;
        EXPECT_EQ(s.RotationAxisY, r.y) << r.index;
        EXPECT_EQ(s.RotationAxisZ, r.z) << r.index;
        EXPECT_EQ(s.RotationAngle, r.angleKept ? 123.0f : 0.0f) << r.index;
    }
}

TEST(StateHandlers, ProjectionAxesAndExamples)
{
    TDemoState s = Created();
    // Index 1 comes first so that index 0 is seen to switch the perspective on again, not merely
    // to leave it on.
    state::RadioGroup2Click(s, 1);
    EXPECT_FALSE(s.Perspective);
    state::RadioGroup2Click(s, 0);
    EXPECT_TRUE(s.Perspective);
    // The handler toggles the axes and returns the new setting, so the result and ShowAxes must
    // agree after each click.
    EXPECT_TRUE(state::CheckBox1Click(s));
    EXPECT_TRUE(s.ShowAxes);
    EXPECT_FALSE(state::CheckBox1Click(s));
    EXPECT_FALSE(s.ShowAxes);

    constexpr std::pair<ExampleItem, int> items[] = {
        {ExampleItem::Fall1, 1},   {ExampleItem::Fall2, 2},   {ExampleItem::Fall11, 11}, {ExampleItem::Fall12, 12},
        {ExampleItem::Fall21, 21}, {ExampleItem::Fall22, 22}, {ExampleItem::Fall31, 31}, {ExampleItem::Fall32, 32},
        {ExampleItem::Fall33, 33}, {ExampleItem::Fall41, 41}};
    static_assert(std::size(items) == kExampleCount, "one row for each example of the table");
    for (const auto& [item, id] : items) {
        state::Fall1Click(s, item);
        EXPECT_EQ(s.CurrentExample, id);
    }
    // The first menu puts all three values at 1, the other four put them at 0.
    const ValueReset first = state::FallBisValues(ExampleMenu::Fall1bis);
    EXPECT_EQ(first.Wert1, 1);
    EXPECT_EQ(first.Wert2, 1);
    EXPECT_EQ(first.Wert3, 1);
    for (ExampleMenu m :
         {ExampleMenu::Fall11bis, ExampleMenu::Fall21bis, ExampleMenu::Fall31bis, ExampleMenu::Fall41bis}) {
        const ValueReset v = state::FallBisValues(m);
        EXPECT_EQ(v.Wert1, 0);
        EXPECT_EQ(v.Wert2, 0);
        EXPECT_EQ(v.Wert3, 0);
    }
}

// The menus the items hang in: 5.4 and 5.7, 5.10 and 5.19, 5.20 and 5.21,
// 5.22 to 5.24, 5.25.
TEST(StateHandlers, EachItemHangsInItsMenu)
{
    constexpr std::pair<ExampleItem, ExampleMenu> items[] = {
        {ExampleItem::Fall1, ExampleMenu::Fall1bis},   {ExampleItem::Fall2, ExampleMenu::Fall1bis},
        {ExampleItem::Fall11, ExampleMenu::Fall11bis}, {ExampleItem::Fall12, ExampleMenu::Fall11bis},
        {ExampleItem::Fall21, ExampleMenu::Fall21bis}, {ExampleItem::Fall22, ExampleMenu::Fall21bis},
        {ExampleItem::Fall31, ExampleMenu::Fall31bis}, {ExampleItem::Fall32, ExampleMenu::Fall31bis},
        {ExampleItem::Fall33, ExampleMenu::Fall31bis}, {ExampleItem::Fall41, ExampleMenu::Fall41bis}};
    static_assert(std::size(items) == kExampleCount, "one row for each example of the table");
    // The menus hold different numbers of items, from one to three, so every item is checked
    // against its own row.
    for (const auto& [item, menu] : items) EXPECT_EQ(state::MenuOf(item), menu) << "item " << static_cast<int>(item);
}

TEST(SpinTextTest, ReadingTable)
{
    struct Row {
        const char* text;
        std::int32_t expected;
    };
    // What ReadSpinText returns for a text it can't read. No readable row has the value -20, so
    // falling back can't be mistaken for reading. A number one past the 32-bit ends falls back too
    // and is not cut to the nearest end.
    const std::int32_t min = -20;
    const Row rows[] = {
        {"", min},
        {"+", min},
        {"-", min},
        {"2147483647", 2147483647},
        {"2147483648", min},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", min},
        {"12a", min},
        {" 1", min},
        {"007", 7},
        {"+5", 5},
        {"-0", 0},
        {"9", 9},  // never limited to a range
        {"99999999999999999999", min},
    };
    for (const Row& r : rows) EXPECT_EQ(ReadSpinText(r.text, min), r.expected) << '"' << r.text << '"';
    // Another fallback for the same empty text shows that the result is the argument passed, not a
    // fixed number.
    EXPECT_EQ(ReadSpinText("", 0), 0);
}

TEST(SpinTextTest, StepSaturatesAtThe32BitEnds)
{
    // A plain +-1 would overflow here; the value stays at the end instead.
    const SpinRange none{0, 0};
    // With both ends 0 there is no range, and only the 32-bit limits hold the value.
    EXPECT_EQ(StepSpinValue(2147483647, 1, none), 2147483647);
    EXPECT_EQ(StepSpinValue(std::numeric_limits<std::int32_t>::min(), -1, none),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(StepSpinValue(2147483647, -1, none), 2147483646);
    EXPECT_EQ(StepSpinValue(41, 1, none), 42);

    const SpinRange wert1{-20, 6};
    EXPECT_TRUE(wert1.HasRange());
    EXPECT_FALSE(none.HasRange());
    EXPECT_EQ(StepSpinValue(6, 1, wert1), 6);
    EXPECT_EQ(StepSpinValue(-20, -1, wert1), -20);
    // The step is taken first and the result then limited: 9 goes to 8, still above 6, and so
    // becomes 6. Limiting first would have given 5.
    EXPECT_EQ(StepSpinValue(9, -1, wert1), 6);
    EXPECT_EQ(StepSpinValue(0, 1, wert1), 1);
}
