// The benchmark's runs: floor, program and the program with the window
// "Transformationen" open taking turns for each example, then the offscreen
// frames, then the starts of the program; every measurement in a child
// process of its own, which reports one RESULT line.
#include "tools/bench/Bench.h"

#include "tools/common/Monotonic.h"
#include "tools/common/Spawn.h"

#include <X11/Xlib.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

constexpr double kChildTimeoutSeconds = 120.0;

// Reads a RESULT line's key=value pairs.
Fields ParseResult(const std::string& out)
{
    Fields f;
    const auto at = out.rfind("RESULT ");
    if (at == std::string::npos) return f;
    const std::string line = out.substr(at + 7, out.find('\n', at) - at - 7);
    std::size_t pos = 0;
    while (pos < line.size()) {
        const auto end = std::min(line.find(' ', pos), line.size());
        const std::string pair = line.substr(pos, end - pos);
        const auto eq = pair.find('=');
        if (eq != std::string::npos) f[pair.substr(0, eq)] = std::atof(pair.c_str() + eq + 1);
        pos = end + 1;
    }
    return f;
}

// Runs a measuring child and reads its RESULT line; nothing when it fails or
// takes too long.
std::optional<Fields> RunChild(const std::vector<std::string>& args)
{
    SpawnOptions run;
    run.seconds = kChildTimeoutSeconds;
    const SpawnResult r = Spawn(args, run);
    if (!r.ExitedWith(0)) return std::nullopt;
    Fields f = ParseResult(r.output);
    if (f.empty()) return std::nullopt;
    return f;
}

// Starts the program with its first-frame report switched on and returns the
// seconds from before the start to the first frame swapped on screen.
std::optional<double> TimeToFirstFrame(const std::string& program)
{
    // Where the reported time starts, once the report's whole line is in.
    const std::string marker = "wuerfelgeometrik: first frame at ";
    const auto reported = [&marker](const std::string& t) {
        const auto at = t.find(marker);
        return at != std::string::npos && t.find('\n', at) != std::string::npos ? at + marker.size()
                                                                                : std::string::npos;
    };
    SpawnOptions run;
    run.capture = 2;
    run.discardStdout = true;
    run.environment = {{"WG_REPORT_FIRST_FRAME", "1"}};
    run.seconds = 30;
    run.done = [&](const std::string& t) { return reported(t) != std::string::npos; };
    run.stopSignal = SIGTERM;
    const double start = MonotonicSeconds();
    const SpawnResult r = Spawn({program}, run);
    if (const auto at = reported(r.output); at != std::string::npos) return std::atof(r.output.c_str() + at) - start;
    std::fprintf(stderr, "wuerfelgeometrik-bench: no first-frame report from %s\n%s", program.c_str(),
                 r.output.c_str());
    return std::nullopt;
}

// Starts the program count times, each a second after the one before, and
// gives the milliseconds to its first frame; nothing when a start failed.
std::optional<std::vector<double>> StartSeries(const std::string& program, int count)
{
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        sleep(1);
        const auto t = TimeToFirstFrame(program);
        if (!t) return std::nullopt;
        ms.push_back(*t * 1000.0);
    }
    return ms;
}

// Several runs of one side as one: the median CPU time per frame and the
// largest peak memory.
Fields CombineRuns(const std::vector<Fields>& runs)
{
    std::vector<double> cpu;
    double rss = 0;
    for (const Fields& f : runs) {
        cpu.push_back(f.at("cpu_ms_per_frame"));
        rss = std::max(rss, f.at("peak_rss_kib"));
    }
    return {{"cpu_ms_per_frame", Median(cpu)}, {"peak_rss_kib", rss}};
}

}  // namespace

// Runs every measurement in child processes; nothing when one failed.
std::optional<Results> Measure(const Options& o)
{
    const std::string self = o.dir + "/wuerfelgeometrik-bench";
    const std::string floor = o.dir + "/wuerfelgeometrik-bench-floor";
    if (access(o.program.c_str(), X_OK) != 0 || access(floor.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "wuerfelgeometrik-bench: %s or %s is missing\n", o.program.c_str(), floor.c_str());
        return std::nullopt;
    }

    Results results;
    std::vector<Row>& rows = results.rows;
    for (const ExampleInfo* e : o.examples) {
        std::vector<Fields> floorRuns, programRuns, windowRuns;
        for (int r = 1; r <= o.rounds; ++r) {
            std::fprintf(stderr, "example %s, round %d of %d: floor ...", e->Number, r, o.rounds);
            auto f = RunChild({floor, e->Number, std::to_string(o.frames)});
            std::fprintf(stderr, " program ...");
            auto p = RunChild({self, "--child-program", e->Number, std::to_string(o.frames)});
            std::fprintf(stderr, " window open ...\n");
            auto w = RunChild({self, "--child-window", e->Number, std::to_string(o.frames)});
            if (!f || !p || !w) {
                std::fprintf(stderr, "wuerfelgeometrik-bench: a measurement of example %s failed\n", e->Number);
                return std::nullopt;
            }
            floorRuns.push_back(*f);
            programRuns.push_back(*p);
            windowRuns.push_back(*w);
        }
        std::fprintf(stderr, "example %s: offscreen ...\n", e->Number);
        auto off = RunChild({self, "--child-offscreen", e->Number, std::to_string(o.offscreenFrames)});
        if (!off) {
            std::fprintf(stderr, "wuerfelgeometrik-bench: a measurement of example %s failed\n", e->Number);
            return std::nullopt;
        }
        rows.push_back({e, CombineRuns(floorRuns), CombineRuns(programRuns), CombineRuns(windowRuns), *off});
    }

    // A desktop always has clients on its display (window manager, panel).
    // An Xvfb without them resets itself whenever its last client leaves, and
    // the next start would wait for that reset and for the server's first-
    // client work. The main series keeps a connection of its own open, as a
    // desktop does; the second starts the program as the only client. Each
    // start waits a second after the one before, for the server and the
    // system to be done with the program that ended (and for the reset).
    std::fprintf(stderr, "starts ...\n");
    Display* desktop = XOpenDisplay(nullptr);
    if (!desktop) {
        std::fprintf(stderr, "wuerfelgeometrik-bench: cannot open the X display\n");
        return std::nullopt;
    }
    const auto startTimes = StartSeries(o.program, o.starts);
    XCloseDisplay(desktop);
    std::fprintf(stderr, "starts as the only client ...\n");
    const auto onlyClientTimes = StartSeries(o.program, o.starts);
    if (!startTimes || !onlyClientTimes) return std::nullopt;
    results.startTimes = *startTimes;
    results.onlyClientTimes = *onlyClientTimes;
    return results;
}

}  // namespace bench
