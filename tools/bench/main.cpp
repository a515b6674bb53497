// The benchmark: what each example costs in the program beside what the same
// frames cost in a bare OpenGL window, under the machine's real renderer.
//
//   wuerfelgeometrik-bench [--frames N] [--rounds R] [--offscreen-frames M]
//                          [--starts K] [--examples LIST] [--program PATH]
//
// For each example, each in a fresh child process of its own (so that peak
// memory figures do not mix), floor and program taking turns R times (the
// CPU time of one run on a virtual machine can be a quarter off the next
// run's; the median of each side is reported, and the largest peak memory):
//   floor     the bare GLX window of 1920 x 1040 (wuerfelgeometrik-bench-floor),
//             N frames at ten a second after a short warm-up;
//   program   the real main window TForm1, maximised, the example chosen from
//             its menu, motion about all axes, N ticks of its own timer;
//   window    the same with the window "Transformationen" open, which
//             records and lists every frame's calls;
//   offscreen M frames at 1920 x 1040 in a pbuffer, each timed to glFinish.
// Then K starts of the real program to its first frame on screen, with the
// display in use by another client as on a desktop (the benchmark keeps a
// connection open), and K more as the display's only client. Prints one
// table; it checks nothing and exits 0 unless a measurement could not be
// made (1) or the arguments are bad (2).
#include "tools/bench/BenchCommon.h"

#include "app/ProcessSetup.h"
#include "app/TransformWindow.h"
#include "app/WUERFELGEOMETRIK_U.h"
#include "render/Frame.h"
#include "render/RenderSetup.h"
#include "tools/common/ParseInt.h"
#include "tools/offscreen/OffscreenGL.h"

#include <GL/gl.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

#include "app/RadioGroup.h"

#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultFrames = 40;
constexpr int kDefaultOffscreenFrames = 1000;
constexpr int kDefaultStarts = 10;
constexpr int kDefaultRounds = 5;
constexpr double kChildTimeoutSeconds = 120.0;

std::string SelfDirectory()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    path[n] = '\0';
    std::string p(path);
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---------------------------------------------------------------- children

// The real main window with one example, driven by its own timer; with
// transforms, the window "Transformationen" open beside it.
int ChildProgram(int argc, char* argv[], const ExampleInfo& example, int frames, bool transforms)
{
    // What the program's main does before the toolkit starts.
    SetUpProcess();
    QApplication app(argc, argv);
    Form1 = new TForm1();
    TForm1* form = Form1;
    form->ShowMaximisedOnWorkArea();

    // As a user does it: open the example's menu (which resets the three
    // values), choose the example, choose the motion about all axes.
    emit form->ExampleMenuBox(example.Menu)->aboutToShow();
    form->ExampleAction(example.Item)->trigger();
    form->RadioGroup1->Item(bench::kMotionItem)->click();
    if (transforms) form->Transforms->Toggle();

    // Connected after the window's own handler: runs once the tick's frame
    // is drawn.
    int ticks = 0;
    double cpu0 = 0, wall0 = 0;
    QObject::connect(form->Timer1, &QTimer::timeout, &app, [&] {
        ++ticks;
        if (ticks == bench::kWarmUpFrames) {
            cpu0 = bench::ProcessCpuSeconds();
            wall0 = bench::MonotonicSeconds();
        } else if (ticks == bench::kWarmUpFrames + frames) {
            const double cpu = bench::ProcessCpuSeconds() - cpu0;
            const double wall = bench::MonotonicSeconds() - wall0;
            if (!form->HasRenderContext()) {
                std::fprintf(stderr, "wuerfelgeometrik-bench: the window has no OpenGL context\n");
                app.exit(1);
                return;
            }
            bench::ReportResult(frames, cpu, wall);
            app.quit();
        }
    });
    const int code = app.exec();
    delete form;
    return code;
}

// Frame times offscreen, each frame finished by glFinish.
int ChildOffscreen(const ExampleInfo& example, int frames)
{
    try {
        TDemoState& s = DemoState;
        const std::unique_ptr<OffscreenGL> gl = StartOffscreen(s, bench::kWidth, bench::kHeight);
        const FrameInputs in = bench::ChooseForMeasuring(s, example);
        std::vector<double> ms;
        ms.reserve(static_cast<std::size_t>(frames));
        for (int i = 0; i < bench::kWarmUpFrames + frames; ++i) {
            state::Timer1Timer(s);
            const double t0 = bench::MonotonicSeconds();
            FormPaint(s, in, *gl);
            glFinish();
            const double t1 = bench::MonotonicSeconds();
            if (i >= bench::kWarmUpFrames) ms.push_back((t1 - t0) * 1000.0);
        }
        std::sort(ms.begin(), ms.end());
        const double median = Median(ms);
        // Nearest-rank 95th percentile.
        const std::size_t rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(ms.size())));
        const double p95 = ms[std::max<std::size_t>(rank, 1) - 1];
        std::printf("RESULT frames=%d median_ms=%.3f p95_ms=%.3f\n", frames, median, p95);
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wuerfelgeometrik-bench: %s\n", e.what());
        return 1;
    }
}

// ---------------------------------------------------------------- parent

using Fields = std::map<std::string, double>;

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

// Reads fd until its end, until done(text so far) holds, or until the
// deadline (CLOCK_MONOTONIC seconds), which sets timedOut.
std::string ReadUntil(int fd, double deadline, bool& timedOut, const std::function<bool(const std::string&)>& done)
{
    std::string text;
    timedOut = false;
    for (char buf[4096]; !done(text);) {
        pollfd p{fd, POLLIN, 0};
        const int left = static_cast<int>((deadline - bench::MonotonicSeconds()) * 1000.0);
        if (left <= 0 || poll(&p, 1, left) == 0) {
            timedOut = true;
            break;
        }
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

// Runs a program with arguments, its standard output captured; nothing when
// it fails or takes too long.
std::optional<Fields> RunChild(const std::vector<std::string>& args)
{
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        std::fprintf(stderr, "wuerfelgeometrik-bench: cannot start %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    close(out[1]);
    bool timedOut = false;
    const std::string text = ReadUntil(out[0], bench::MonotonicSeconds() + kChildTimeoutSeconds, timedOut,
                                       [](const std::string&) { return false; });
    close(out[0]);
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    Fields f = ParseResult(text);
    if (f.empty()) return std::nullopt;
    return f;
}

// Starts the program with its first-frame report switched on and returns the
// seconds from before the fork to the first frame swapped on screen.
std::optional<double> TimeToFirstFrame(const std::string& program)
{
    int err[2];
    if (pipe(err) != 0) return std::nullopt;
    const double start = bench::MonotonicSeconds();
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        dup2(err[1], 2);
        close(err[0]);
        close(err[1]);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 1);
        setenv("WG_REPORT_FIRST_FRAME", "1", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(err[1]);
    // Where the reported time starts, once the report's whole line is in.
    const std::string marker = "wuerfelgeometrik: first frame at ";
    const auto reported = [&marker](const std::string& t) {
        const auto at = t.find(marker);
        return at != std::string::npos && t.find('\n', at) != std::string::npos ? at + marker.size()
                                                                                : std::string::npos;
    };
    bool timedOut = false;
    const std::string text = ReadUntil(err[0], start + 30.0, timedOut,
                                       [&](const std::string& t) { return reported(t) != std::string::npos; });
    std::optional<double> result;
    if (const auto at = reported(text); at != std::string::npos) result = std::atof(text.c_str() + at) - start;
    close(err[0]);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!result)
        std::fprintf(stderr, "wuerfelgeometrik-bench: no first-frame report from %s\n%s", program.c_str(),
                     text.c_str());
    return result;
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

void PrintStarts(const char* label, const std::vector<double>& ms)
{
    std::printf("%s: median %.0f ms, min %.0f ms, max %.0f ms\n", label, Median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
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

int Usage(const char* message)
{
    if (message) std::fprintf(stderr, "wuerfelgeometrik-bench: %s\n", message);
    std::fprintf(stderr,
                 "usage: wuerfelgeometrik-bench [--frames N] [--rounds R] [--offscreen-frames M]\n"
                 "                              [--starts K] [--examples 5.4,5.7,...] [--program PATH]\n");
    return 2;
}

bool ParseCount(const char* text, int& value)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!text[0] || *end || v < 1 || v > 100000) return false;
    value = static_cast<int>(v);
    return true;
}

struct BenchOptions {
    int frames = kDefaultFrames, offscreenFrames = kDefaultOffscreenFrames, starts = kDefaultStarts,
        rounds = kDefaultRounds;
    std::string dir = SelfDirectory();  // where the benchmark's own programs are
    std::string program = dir + "/wuerfelgeometrik";
    std::vector<const ExampleInfo*> examples;
};

// The command line of the parent; an exit code when the program is to end at once.
std::optional<int> ParseArguments(int argc, char* argv[], BenchOptions& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            Usage(nullptr);
            return 0;
        } else if (a == "--frames" && hasValue) {
            if (!ParseCount(argv[++i], o.frames)) return Usage("--frames needs a count from 1 to 100000");
        } else if (a == "--rounds" && hasValue) {
            if (!ParseCount(argv[++i], o.rounds) || o.rounds > 100)
                return Usage("--rounds needs a count from 1 to 100");
        } else if (a == "--offscreen-frames" && hasValue) {
            if (!ParseCount(argv[++i], o.offscreenFrames))
                return Usage("--offscreen-frames needs a count from 1 to 100000");
        } else if (a == "--starts" && hasValue) {
            if (!ParseCount(argv[++i], o.starts)) return Usage("--starts needs a count from 1 to 100000");
        } else if (a == "--program" && hasValue) {
            o.program = argv[++i];
        } else if (a == "--examples" && hasValue) {
            std::string list = argv[++i];
            std::size_t pos = 0;
            while (pos <= list.size()) {
                const auto end = std::min(list.find(',', pos), list.size());
                const ExampleInfo* e = FindExample(list.substr(pos, end - pos).c_str());
                if (!e) return Usage("unknown example in --examples");
                o.examples.push_back(e);
                pos = end + 1;
            }
        } else {
            return Usage(("unknown or incomplete option " + a).c_str());
        }
    }
    if (o.examples.empty())
        for (const ExampleInfo& e : kExamples) o.examples.push_back(&e);

    return std::nullopt;
}

// One example's figures: the floor's and the program's runs combined, and
// the offscreen run.
struct Row {
    const ExampleInfo* e;
    Fields floor, program, window, offscreen;
};

struct Results {
    std::vector<Row> rows;
    std::vector<double> startTimes, onlyClientTimes;  // ms to the first frame
};

// Runs every measurement in child processes; nothing when one failed.
std::optional<Results> Measure(const BenchOptions& o)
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

// Prints the table and the targets.
void Report(const BenchOptions& o, const Results& results)
{
    std::printf(
        "%d frames at 10 per second per run, %d runs of each side per example (median CPU, largest "
        "peak memory); offscreen %d frames at %dx%d\n\n",
        o.frames, o.rounds, o.offscreenFrames, bench::kWidth, bench::kHeight);
    std::printf(
        "| Example | CPU/frame floor ms | CPU/frame program ms | ratio | peak RSS floor MiB "
        "| peak RSS program MiB | ratio | offscreen median ms | offscreen p95 ms "
        "| CPU/frame window open ms | ratio to program |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    double worstCpu = 0, worstMem = 0;
    for (const Row& r : results.rows) {
        const double cf = r.floor.at("cpu_ms_per_frame"), cp = r.program.at("cpu_ms_per_frame");
        const double mf = r.floor.at("peak_rss_kib") / 1024.0, mp = r.program.at("peak_rss_kib") / 1024.0;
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
    std::printf(
        "Targets: CPU ratio %.2f (at most 1.30: %s), memory ratio %.2f (at most 1.30: %s), "
        "start %.0f ms (at most 400: %s)\n",
        worstCpu, worstCpu <= 1.3 ? "met" : "NOT met", worstMem, worstMem <= 1.3 ? "met" : "NOT met", startMedian,
        startMedian <= 400 ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char* argv[])
{
    fedisableexcept(FE_ALL_EXCEPT);

    if (argc == 4 && (std::strcmp(argv[1], "--child-program") == 0 || std::strcmp(argv[1], "--child-window") == 0 ||
                      std::strcmp(argv[1], "--child-offscreen") == 0)) {
        const ExampleInfo* e = FindExample(argv[2]);
        int frames = 0;
        if (!e || !ParseCount(argv[3], frames)) return Usage("bad child arguments");
        if (std::strcmp(argv[1], "--child-offscreen") != 0) {
            int qtArgc = 1;
            return ChildProgram(qtArgc, argv, *e, frames, std::strcmp(argv[1], "--child-window") == 0);
        }
        return ChildOffscreen(*e, frames);
    }

    BenchOptions o;
    if (const auto code = ParseArguments(argc, argv, o)) return *code;
    const auto results = Measure(o);
    if (!results) return 1;
    Report(o, *results);
    return 0;
}
