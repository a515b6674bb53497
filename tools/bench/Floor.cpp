// The floor of the benchmark: a bare native OpenGL window (Xlib and GLX, no
// toolkit, no controls) of 1920 x 1040 that draws one example with the
// program's own core and swaps, ten frames a second. What the program costs
// beyond this is the price of its window layer.
//
//   wuerfelgeometrik-bench-floor EXAMPLE FRAMES
//
// Prints one RESULT line (processor time per frame over the FRAMES frames
// after the warm-up, peak resident memory) and exits 0; 1 on any failure.
#include "tools/bench/BenchCommon.h"
#include "tools/common/ParseInt.h"

#include "render/Frame.h"
#include "render/RenderSetup.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <cfenv>
#include <cstdio>
#include <cstdlib>

namespace {

class WindowSwap : public FrameSurface {
public:
    WindowSwap(Display* d, Window w) : display(d), window(w) {}
    void SwapBuffers() override { glXSwapBuffers(display, window); }

private:
    Display* display;
    Window window;
};

int Fail(const char* what)
{
    std::fprintf(stderr, "wuerfelgeometrik-bench-floor: %s\n", what);
    return 1;
}

void AddNanoseconds(timespec& t, long ns)
{
    t.tv_nsec += ns;
    while (t.tv_nsec >= 1000000000L) {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    fedisableexcept(FE_ALL_EXCEPT);
    if (argc != 3) return Fail("usage: wuerfelgeometrik-bench-floor EXAMPLE FRAMES");
    const ExampleInfo* example = FindExample(argv[1]);
    int frames = 0;
    if (!example || !ParseInt(argv[2], frames) || frames <= 0) return Fail("bad example or frame count");

    Display* display = XOpenDisplay(nullptr);
    if (!display) return Fail("cannot open the X display");
    const int screen = DefaultScreen(display);
    // clang-format off
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                              GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                              GLX_DEPTH_SIZE, 24, GLX_STENCIL_SIZE, 0, GLX_DOUBLEBUFFER, True, None};
    // clang-format on
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, screen, attributes, &count);
    if (!configs || count == 0) return Fail("no double-buffered RGBA window format with depth");
    const GLXFBConfig config = configs[0];
    XFree(configs);
    XVisualInfo* visual = glXGetVisualFromFBConfig(display, config);
    if (!visual) return Fail("no visual for the window format");

    XSetWindowAttributes wa{};
    wa.colormap = XCreateColormap(display, RootWindow(display, screen), visual->visual, AllocNone);
    wa.event_mask = ExposureMask | StructureNotifyMask;
    wa.border_pixel = 0;
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), 0, 0, bench::kWidth, bench::kHeight, 0, visual->depth,
                      InputOutput, visual->visual, CWColormap | CWEventMask | CWBorderPixel, &wa);
    XFree(visual);
    XStoreName(display, window, "wuerfelgeometrik-bench-floor");
    XMapWindow(display, window);
    for (XEvent e;;) {
        XNextEvent(display, &e);
        if (e.type == Expose) break;
    }

    const GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
    if (!context || !glXMakeContextCurrent(display, window, window, context))
        return Fail("cannot make an OpenGL context current on the window");

    // The program's creation steps, then the example chosen from its menu
    // with motion about all axes.
    TDemoState& s = DemoState;
    StartDrawing(s);
    const FrameInputs in = bench::ChooseForMeasuring(s, *example);
    WindowSwap surface(display, window);

    // Ten ticks a second on absolute deadlines: tick, frame, swap.
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    double cpu0 = 0, wall0 = 0;
    for (int i = 0; i < bench::kWarmUpFrames + frames; ++i) {
        if (i == bench::kWarmUpFrames) {
            cpu0 = bench::ProcessCpuSeconds();
            wall0 = MonotonicSeconds();
        }
        AddNanoseconds(next, 100000000L);
        // A frame that ran late (the first ones compile the renderer's
        // shaders) moves the clock on instead of bunching the next ticks.
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec > next.tv_sec || (now.tv_sec == next.tv_sec && now.tv_nsec > next.tv_nsec)) next = now;
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {}
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
        }
        state::Timer1Timer(s);
        FormPaint(s, in, surface);
    }
    const double cpu = bench::ProcessCpuSeconds() - cpu0;
    const double wall = MonotonicSeconds() - wall0;
    bench::ReportResult(frames, cpu, wall);

    glXMakeContextCurrent(display, None, None, nullptr);
    glXDestroyContext(display, context);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
