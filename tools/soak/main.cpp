// The soak run: draws many frames offscreen with the program's own core, as
// the window's clock would, cycling through all the examples in a fixed
// shuffled order while the motion, the speed, the projection, the axes and
// the three values keep changing. It watches what a lecture-long run must not
// do: raise OpenGL errors, lose matrix stack balance, create quadric objects
// beyond the three the robot keeps, or grow in memory once warmed up.
//
//   wuerfelgeometrik-soak [--frames N] [--progress M]   (default 100000 frames)
//
// Prints its figures and exits 0 when every check holds, 1 when one fails,
// 2 on bad arguments, 3 when no OpenGL context can be had.
#include "app/state/DemoState.h"
#include "render/Frame.h"
#include "render/RenderSetup.h"
#include "tools/common/ParseInt.h"
#include "tools/offscreen/OffscreenGL.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <malloc.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

// Every quadric object the core creates or deletes passes through these two
// (the link wraps gluNewQuadric and gluDeleteQuadric), so the count of live
// objects does not depend on the pointers the core chooses to keep.
namespace {
long gQuadricsCreated = 0;
long gQuadricsDeleted = 0;
}  // namespace

extern "C" {
GLUquadric* __real_gluNewQuadric();
void __real_gluDeleteQuadric(GLUquadric* q);

GLUquadric* __wrap_gluNewQuadric()
{
    GLUquadric* q = __real_gluNewQuadric();
    if (q) ++gQuadricsCreated;
    return q;
}

void __wrap_gluDeleteQuadric(GLUquadric* q)
{
    if (q) ++gQuadricsDeleted;
    __real_gluDeleteQuadric(q);
}
}

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1040;
constexpr long kWarmUpFrames = 1000;
// The resident size swings by a few MiB from frame to frame with what the
// driver holds for the picture just drawn. What a leak raises is the floor:
// the lowest of the readings taken every kSampleEvery frames over the last
// kWindow frames before the warm-up point and before the end.
constexpr long kSampleEvery = 50;

// Under AddressSanitizer freed memory waits in a quarantine of its own, so the
// resident size says nothing about leaks; LeakSanitizer checks them at exit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
constexpr long kWindow = 500;
constexpr long kMaxGrowthKiB = 1024;

// Movement items: mostly turning, about every axis and all three at once,
// now and then "keine Bewegung", which puts the angle back to 0.
constexpr int kMotions[] = {4, 1, 2, 3, 4, 0, 2, 4, 3, 1};
constexpr std::int32_t kSpeeds[] = {1, 5, -3, 0, 17, -40, 360, 2, -1, 90, 7, -180};

// A small fixed generator for the values (the same sequence on every run).
struct Lcg {
    std::uint64_t x = 0x2545F4914F6CDD1DULL;
    std::uint32_t Next()
    {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(x >> 33);
    }
    std::int32_t Between(std::int32_t lo, std::int32_t hi)
    {
        return lo + static_cast<std::int32_t>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
    }
};

// The examples in the order the run visits them: the rows of the table of
// the examples shuffled once, the same way on every run.
std::array<ExampleItem, kExampleCount> VisitOrder()
{
    std::array<ExampleItem, kExampleCount> order{};
    for (std::size_t i = 0; i < kExampleCount; ++i) order[i] = kExamples[i].Item;
    Lcg shuffle{0x9E3779B97F4A7C15ULL};
    for (std::size_t i = kExampleCount - 1; i > 0; --i) std::swap(order[i], order[shuffle.Next() % (i + 1)]);
    return order;
}

// Resident set size in KiB. Freed heap is handed back to the system first,
// so that the figure follows what is still allocated rather than where the
// allocator's arenas happen to stand.
long ResidentKiB()
{
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int StateQuadrics(const TDemoState& s)
{
    return (s.SphereQuadric != nullptr) + (s.CylinderQuadric != nullptr) + (s.DiskQuadric != nullptr);
}

bool ParseCount(const char* text, long& value) { return ReadInt(text, 1L, 1000000000L, value) == IntText::Read; }

struct SoakOptions {
    long frames = 100000;
    long every = 0;  // print the resident memory every so many frames; 0: never
};

// The command line; an exit code when the program is to end at once.
std::optional<int> ParseArguments(int argc, char** argv, SoakOptions& o)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc && ParseCount(argv[i + 1], o.frames)) {
            ++i;
        } else if (std::strcmp(argv[i], "--progress") == 0 && i + 1 < argc && ParseCount(argv[i + 1], o.every)) {
            ++i;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::puts(
                "usage: wuerfelgeometrik-soak [--frames N] [--progress M]\n"
                "  --frames N     frames to draw (default 100000)\n"
                "  --progress M   print the resident memory every M frames");
            return 0;
        } else {
            std::fprintf(stderr,
                         "wuerfelgeometrik-soak: bad argument '%s'\nusage: wuerfelgeometrik-soak [--frames N]\n",
                         argv[i]);
            return 2;
        }
    }
    return std::nullopt;
}

// What the run saw.
struct SoakFigures {
    long frames = 0;
    double seconds = 0;
    long glErrors = 0;
    GLenum firstError = GL_NO_ERROR;
    long firstErrorFrame = -1;
    GLint modelviewMin = 1 << 30, modelviewMax = 0, projectionMin = 1 << 30, projectionMax = 0;
    long quadricsMostAlive = 0;
    bool robotDrawn = false;
    long rssWarm = -1, rssWarmNow = -1, rssFloor = -1, rssEnd = -1;
};

// Draws the frames, with the user's work between them, and watches each.
SoakFigures Run(const SoakOptions& o, OffscreenGL& gl)
{
    SoakFigures f;
    f.frames = o.frames;
    FrameInputs in;
    in.ClientWidth = kWidth;
    in.ClientHeight = kHeight;
    in.OuterWidth = kWidth;
    Lcg rng;

    const std::array<ExampleItem, kExampleCount> order = VisitOrder();
    std::size_t next = 0, motion = 0, speed = 0;
    const auto start = std::chrono::steady_clock::now();

    for (long frame = 0; frame < o.frames; ++frame) {
        // The user's work between frames.
        if (frame % 37 == 0) {
            ChooseExample(DemoState, in, order[next++ % order.size()]);
        }
        if (frame % 23 == 5) state::RadioGroup1Click(DemoState, kMotions[motion++ % std::size(kMotions)]);
        if (frame % 11 == 3) in.Speed = kSpeeds[speed++ % std::size(kSpeeds)];
        if (frame % 13 == 7) {
            in.Value1 = rng.Between(-20, 6);  // the range of Wert1
            in.Value2 = rng.Between(-5, 400);
            in.Value3 = rng.Between(-100, 100);
        }
        if (frame % 101 == 50) state::RadioGroup2Click(DemoState, DemoState.Perspective ? 1 : 0);
        if (frame % 59 == 29) state::CheckBox1Click(DemoState);
        if (frame % 300 == 150 || frame % 300 == 180) state::CheckBox2Click(DemoState);

        // A tick paints at once; every 17th frame is a paint request of the
        // window system instead, which does not advance the clock.
        if (frame % 17 != 16) state::Timer1Timer(DemoState);
        FormPaint(DemoState, in, gl);
        glFinish();
        if (DemoState.CurrentExample == state::ExampleId(ExampleItem::Fall33)) f.robotDrawn = true;

        for (GLenum e; (e = glGetError()) != GL_NO_ERROR;) {
            if (f.glErrors == 0) {
                f.firstError = e;
                f.firstErrorFrame = frame;
            }
            ++f.glErrors;
            if (f.glErrors > 1000) break;  // a lost context reports forever
        }
        GLint mv = 0, pr = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &mv);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &pr);
        f.modelviewMin = std::min(f.modelviewMin, mv);
        f.modelviewMax = std::max(f.modelviewMax, mv);
        f.projectionMin = std::min(f.projectionMin, pr);
        f.projectionMax = std::max(f.projectionMax, pr);
        f.quadricsMostAlive = std::max(f.quadricsMostAlive, gQuadricsCreated - gQuadricsDeleted);

        if (o.every > 0 && (frame + 1) % o.every == 0) {
            std::printf("after %ld frames: resident memory %ld KiB, GL errors %ld\n", frame + 1, ResidentKiB(),
                        f.glErrors);
            std::fflush(stdout);
        }
        const long warmAt = std::min(o.frames, kWarmUpFrames);
        const long drawn = frame + 1;
        const bool inWarmWindow = drawn > warmAt - kWindow && drawn <= warmAt;
        const bool inEndWindow = drawn > o.frames - kWindow;
        if ((drawn % kSampleEvery == 0 && (inWarmWindow || inEndWindow)) || drawn == warmAt || drawn == o.frames) {
            const long rss = ResidentKiB();
            if (inEndWindow && drawn > warmAt) f.rssFloor = f.rssFloor < 0 ? rss : std::min(f.rssFloor, rss);
            if (inWarmWindow) f.rssWarm = f.rssWarm < 0 ? rss : std::min(f.rssWarm, rss);
            if (drawn == warmAt) {
                f.rssWarmNow = rss;
                std::printf("resident memory after %ld frames: %ld KiB (lowest over the last %ld frames: %ld KiB)\n",
                            drawn, rss, std::min(kWindow, warmAt), f.rssWarm);
                std::fflush(stdout);
            }
        }
    }
    f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.rssEnd = ResidentKiB();
    if (f.rssFloor < 0) f.rssFloor = f.rssWarm;  // too short a run for a window of its own
    return f;
}

// Prints the figures and the checks; the exit code.
int Report(const SoakFigures& f)
{
    const long alive = gQuadricsCreated - gQuadricsDeleted;
    const int kept = StateQuadrics(DemoState);

    std::printf("frames drawn: %ld (%.1f s, %.0f frames/s)\n", f.frames, f.seconds, f.frames / f.seconds);
    std::printf("GL errors seen: %ld", f.glErrors);
    if (f.glErrors) std::printf(" (first 0x%04X after frame %ld)", f.firstError, f.firstErrorFrame);
    std::printf("\n");
    std::printf(
        "quadric objects alive: %ld (at most %ld at any time; created %ld, deleted %ld; held by the state %d)\n", alive,
        f.quadricsMostAlive, gQuadricsCreated, gQuadricsDeleted, kept);
    std::printf("matrix stack depths after frames: modelview %d..%d, projection %d..%d\n", f.modelviewMin,
                f.modelviewMax, f.projectionMin, f.projectionMax);
    std::printf("resident memory at the end: %ld KiB (lowest over the last %ld frames: %ld KiB)\n", f.rssEnd,
                std::min(kWindow, f.frames), f.rssFloor);
    std::printf("memory growth after warm-up: %ld KiB (lowest readings), %ld KiB (single readings)\n",
                f.rssFloor - f.rssWarm, f.rssEnd - f.rssWarmNow);

    bool pass = true;
    auto check = [&pass](bool ok, const char* what) {
        if (!ok) {
            std::printf("FAILED: %s\n", what);
            pass = false;
        }
    };
    check(f.glErrors == 0, "no OpenGL error");
    check(f.quadricsMostAlive <= 3 && kept <= 3, "at most three quadric objects");
    check(!f.robotDrawn || (alive == 3 && kept == 3), "three quadric objects once the robot has been drawn");
    check(f.modelviewMin == 1 && f.modelviewMax == 1 && f.projectionMin == 1 && f.projectionMax == 1,
          "both matrix stacks at depth 1 after every frame");
    if (kAddressSanitizer)
        std::printf("memory growth not judged under AddressSanitizer (leaks are checked at exit)\n");
    else
        check(f.rssWarm > 0 && f.rssFloor > 0 && f.rssFloor - f.rssWarm < kMaxGrowthKiB,
              "memory growth under 1 MiB after warm-up");
    std::printf("result: %s\n", pass ? "pass" : "FAIL");
    return pass ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    SoakOptions o;
    if (const auto code = ParseArguments(argc, argv, o)) return *code;

    std::unique_ptr<OffscreenGL> gl;
    try {
        gl = StartOffscreen(DemoState, kWidth, kHeight);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wuerfelgeometrik-soak: %s\n", e.what());
        return 3;
    }
    while (glGetError() != GL_NO_ERROR) {}
    return Report(Run(o, *gl));
}
