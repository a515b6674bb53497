// Pause and single step of the clock, as the window "Transformationen" uses
// them: a paused timer's tick leaves the clock, a step is exactly one tick.
#include "app/state/ClockPause.h"

#include <gtest/gtest.h>

TEST(ClockPause, PausedTicksLeaveTheClockAndAStepIsOneTick)
{
    TDemoState s;
    state::RadioGroup1Click(s, 1);
    s.Speed = 3;
    TClockPause pause;
    EXPECT_TRUE(state::TimerTick(s, pause));
    EXPECT_EQ(s.RotationAngle, 3.0f);
    EXPECT_EQ(s.SpinCounter, 1.0f);
    EXPECT_EQ(s.SwingAngle, -1.0f);

    pause.Paused = true;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(state::TimerTick(s, pause));
    EXPECT_EQ(s.RotationAngle, 3.0f);
    EXPECT_EQ(s.SpinCounter, 1.0f);
    EXPECT_EQ(s.SwingAngle, -1.0f);

    // One step: the angle by the speed, the counters by one tick.
    state::SingleStep(s);
    EXPECT_EQ(s.RotationAngle, 6.0f);
    EXPECT_EQ(s.SpinCounter, 2.0f);
    EXPECT_EQ(s.SwingAngle, 0.0f);
}
