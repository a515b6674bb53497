// Pieces shared by the benchmark and its bare-window floor: how the examples
// are chosen for measuring, the operating system's accounting of
// processor time and peak memory, and the line a measuring child reports.
#pragma once

#include "app/state/DemoState.h"
#include "render/Frame.h"
#include "tools/common/Monotonic.h"

#include <sys/resource.h>

#include <cstdio>
#include <string_view>

namespace bench {

// The movement item used while measuring: "Bewegung, alle Achsen".
constexpr int kMotionItem = 4;

// The picture of the floor and of the offscreen runs.
constexpr int kWidth = 1920;
constexpr int kHeight = 1040;

// Frames drawn before the measurement starts (the first frames compile the
// renderer's shaders and fault in the buffers).
constexpr int kWarmUpFrames = 5;

// Chooses the example as from its menu (the values reset first), with motion
// about all axes, and gives the frame's inputs for a picture of
// kWidth x kHeight with the menu's values.
inline FrameInputs ChooseForMeasuring(TDemoState& s, const ExampleInfo& e)
{
    FrameInputs in;
    in.ClientWidth = kWidth;
    in.ClientHeight = kHeight;
    in.OuterWidth = kWidth;
    ChooseExample(s, in, e.Item);
    state::RadioGroup1Click(s, kMotionItem);
    return in;
}

// User plus system time of the whole process (all its threads), seconds.
inline double ProcessCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Peak resident set of the process so far, KiB.
inline long PeakRssKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The one line a measuring child prints on standard output.
inline void ReportResult(int frames, double cpuSeconds, double wallSeconds)
{
    std::printf("RESULT frames=%d cpu_ms_per_frame=%.4f wall_s=%.3f peak_rss_kib=%ld\n", frames,
                cpuSeconds * 1000.0 / frames, wallSeconds, PeakRssKiB());
    std::fflush(stdout);
}

}  // namespace bench
