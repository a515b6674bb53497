// When the snapshot tool's progress line shows, and what it says.
#include "tools/snapshot/SnapshotProgress.h"

#include <gtest/gtest.h>

namespace {

// `count` steps of `pace` seconds each, starting at `from`; returns the time after them.
double Steps(ProgressEstimate& e, int count, double pace, double from)
{
    for (int i = 1; i <= count; ++i) e.Step(from + i * pace);
    return from + count * pace;
}

TEST(ProgressEstimate, ShownOnlyForWorkOfMoreThanAboutASecond)
{
    struct Case {
        long long ticks;
        double pace;
        bool shown;
    };
    // Judged after a quarter of a second of ticks.
    const Case cases[] = {
        {1000, 0.0005, false},  // half a second in all
        {1000, 0.0009, false},  // 0.9 s
        {1000, 0.002, true},    // 2 s
        {99999999999LL, 0.001, true},
    };
    for (const Case& c : cases) {
        ProgressEstimate e(c.ticks, 0);
        const int steps = static_cast<int>(0.3 / c.pace);
        const double now = Steps(e, steps, c.pace, 0);
        EXPECT_EQ(e.WorthShowing(now), c.shown) << c.ticks << " ticks at " << c.pace << " s";
    }
}

TEST(ProgressEstimate, NotJudgedBeforeAQuarterSecondNorBeforeTheFirstStep)
{
    ProgressEstimate e(100, 0);
    EXPECT_FALSE(e.WorthShowing(5.0)) << "nothing done yet";
    EXPECT_LT(e.SecondsLeft(), 0);
    e.Step(0.2);  // 20 s in all at this pace
    EXPECT_FALSE(e.WorthShowing(0.2));
    EXPECT_TRUE(e.WorthShowing(0.3));
}

TEST(ProgressEstimate, NotStartedWhenAlmostDone)
{
    // One slow step, then the last one: nothing worth a line is left.
    ProgressEstimate e(10, 0);
    Steps(e, 9, 0.2, 0);
    EXPECT_NEAR(e.SecondsLeft(), 0.2, 1e-9);
    EXPECT_FALSE(e.WorthShowing(1.8));
}

TEST(ProgressEstimate, TicksAndFramesEachAtTheirOwnPace)
{
    ProgressEstimate e(100, 10);
    EXPECT_EQ(e.Total(), 110);
    double now = Steps(e, 50, 0.01, 0);
    // Until a frame is done the frames are taken at the ticks' pace.
    EXPECT_NEAR(e.SecondsLeft(), 60 * 0.01, 1e-9);
    now = Steps(e, 50, 0.01, now);
    now = Steps(e, 2, 0.1, now);
    EXPECT_EQ(e.Done(), 102);
    EXPECT_NEAR(e.SecondsLeft(), 8 * 0.1, 1e-9);
    Steps(e, 8, 0.1, now);
    EXPECT_NEAR(e.SecondsLeft(), 0, 1e-9);
}

TEST(ProgressEstimate, OnlyFrames)
{
    ProgressEstimate e(0, 20);
    Steps(e, 4, 0.5, 0);
    EXPECT_NEAR(e.SecondsLeft(), 16 * 0.5, 1e-9);
}

TEST(ProgressFormat, Durations)
{
    const std::pair<double, const char*> cases[] = {
        {0.01, "1 s"},
        {1.0, "1 s"},
        {7.2, "8 s"},
        {59.0, "59 s"},
        {59.5, "1 min 00 s"},
        {185, "3 min 05 s"},
        {3599.0, "59 min 59 s"},
        {3600, "1 h 00 min"},
        {2 * 3600 + 7 * 60 + 30, "2 h 07 min"},
        {86400, "1 d 00 h"},
        {100000000, "1157 d 09 h"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatDuration(seconds), text) << seconds;
}

TEST(ProgressFormat, Lines)
{
    EXPECT_EQ(ProgressLine(1234, 5020, 4.5), "1234 of 5020 frames (24.5 %), about 5 s left");
    EXPECT_EQ(ProgressLine(2, 3, 10), "2 of 3 frames (66.6 %), about 10 s left");
    EXPECT_EQ(ProgressLine(999, 1000, 0.1), "999 of 1000 frames (99.9 %), about 1 s left");
    EXPECT_EQ(ProgressLine(1000, 1000, 0), "1000 of 1000 frames (100.0 %), about 1 s left");
    EXPECT_EQ(ProgressLine(12345, 99999999999LL, 100000000),
              "12345 of 99999999999 frames (0.0 %), about 1157 d 09 h left");
}

}  // namespace
