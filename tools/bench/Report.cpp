/*
 * Prints the finished measurements to standard output as a Markdown table, then the start times
 * and the verdict on each target. One pass over the rows prints each example and keeps the highest
 * program-to-floor ratios, which the last line judges. The window-open and offscreen figures have
 * no target.
 */
#include "tools/bench/Bench.h"
#include "tools/bench/BenchCommon.h"

#include <cstdio>

namespace bench {

namespace {

// Needs at least one time: the median and both extremes read elements without checking for an
// empty list.
void PrintStarts(const char* label, const std::vector<double>& ms)
{
    std::printf("%s: median %.0f ms, min %.0f ms, max %.0f ms\n", label, Median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
}

}  // namespace

// Prints the table and the targets.
void Report(const Options& o, const Results& results)
{
    std::printf(
        "%d frames at 10 per second per run, %d runs of each side per example (median CPU, largest "
        "peak memory); offscreen %d frames at %dx%d\n\n",
        o.frames, o.rounds, o.offscreenFrames, bench::kWidth, bench::kHeight);
    // The columns stand in the order of the row printf's arguments in the loop below; change both
    // together.
    std::printf(
        "| Example | CPU/frame floor ms | CPU/frame program ms | ratio | peak RSS floor MiB "
        "| peak RSS program MiB | ratio | offscreen median ms | offscreen p95 ms "
        "| CPU/frame window open ms | ratio to program |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    double worstCpu = 0, worstMem = 0;
    for (const Row& r : results.rows) {
        const double cf = r.floor.at("cpu_ms_per_frame"), cp = r.program.at("cpu_ms_per_frame");
        const double mf = r.floor.at("peak_rss_kib") / 1024.0, mp = r.program.at("peak_rss_kib") / 1024.0;
        // A floor of 0 gives ratio 0 instead of a division by zero, and so never raises the worst
        // value.
        const double cpuRatio = cf > 0 ? cp / cf : 0, memRatio = mf > 0 ? mp / mf : 0;
        worstCpu = std::max(worstCpu, cpuRatio);
        worstMem = std::max(worstMem, memRatio);
        const double cw = r.window.at("cpu_ms_per_frame");
        std::printf("| %s | %.2f | %.2f | %.2f | %.1f | %.1f | %.2f | %.2f | %.2f | %.2f | %.2f |\n", r.e->Number, cf,
                    cp, cpuRatio, mf, mp, memRatio, r.offscreen.at("median_ms"), r.offscreen.at("p95_ms"), cw,
                    cp > 0 ? cw / cp : 0);
    }
    const double startMedian = Median(results.startTimes);
    std::printf("\n");
    PrintStarts(("Start to first frame on screen (" + std::to_string(o.starts) + " starts)").c_str(),
                results.startTimes);
    PrintStarts("The same as the display's only client", results.onlyClientTimes);
    // The unrounded ratios are compared: 1.304 prints as 1.30 but is NOT met. Only the main
    // series' median counts for the start target.
    std::printf(
        "Targets: CPU ratio %.2f (at most 1.30: %s), memory ratio %.2f (at most 1.30: %s), "
        "start %.0f ms (at most 400: %s)\n",
        worstCpu, worstCpu <= 1.3 ? "met" : "NOT met", worstMem, worstMem <= 1.3 ? "met" : "NOT met", startMedian,
        startMedian <= 400 ? "met" : "NOT met");
}

}  // namespace bench
