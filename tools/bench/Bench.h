// The benchmark's parts beside its command line (main.cpp): the measuring
// children (Children.cpp), the runs of them, each in a process of its own
// (Measure.cpp), and the table (Report.cpp).
#pragma once

#include "app/state/Examples.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

inline constexpr int kDefaultFrames = 40;
inline constexpr int kDefaultOffscreenFrames = 1000;
inline constexpr int kDefaultStarts = 10;
inline constexpr int kDefaultRounds = 5;

struct Options {
    int frames = kDefaultFrames, offscreenFrames = kDefaultOffscreenFrames, starts = kDefaultStarts,
        rounds = kDefaultRounds;
    std::string dir;      // where the benchmark's own programs are
    std::string program;  // the program measured
    std::vector<const ExampleInfo*> examples;
};

// A RESULT line's figures by name.
using Fields = std::map<std::string, double>;

// One example's figures: each side's runs combined, and the offscreen run.
struct Row {
    const ExampleInfo* e;
    Fields floor, program, window, offscreen;
};

struct Results {
    std::vector<Row> rows;
    std::vector<double> startTimes, onlyClientTimes;  // ms to the first frame
};

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The measuring children, each in a process of its own; each prints one
// RESULT line and exits 0, or 1 when it cannot measure.
// The real main window with one example, driven by its own timer; with
// transforms, the window "Transformationen" open beside it.
int ChildProgram(int argc, char* argv[], const ExampleInfo& example, int frames, bool transforms);
// Frame times offscreen, each frame finished by glFinish.
int ChildOffscreen(const ExampleInfo& example, int frames);

// Runs every measurement in child processes; nothing when one failed.
std::optional<Results> Measure(const Options& o);

// Prints the table and the targets.
void Report(const Options& o, const Results& results);

}  // namespace bench
