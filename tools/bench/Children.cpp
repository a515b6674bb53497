// The benchmark's measuring children: the real main window, and the frames
// offscreen. Each runs in a process of its own, started by Measure.
#include "tools/bench/Bench.h"
#include "tools/bench/BenchCommon.h"

#include "app/ProcessSetup.h"
#include "app/RadioGroup.h"
#include "app/TransformWindow.h"
#include "app/WUERFELGEOMETRIK_U.h"
#include "render/Frame.h"
#include "tools/offscreen/OffscreenGL.h"

#include <GL/gl.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>

namespace bench {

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
    form->RadioGroup1->Item(kMotionItem)->click();
    if (transforms) form->Transforms->Toggle();

    // Connected after the window's own handler: runs once the tick's frame
    // is drawn.
    int ticks = 0;
    double cpu0 = 0, wall0 = 0;
    QObject::connect(form->Timer1, &QTimer::timeout, &app, [&] {
        ++ticks;
        if (ticks == kWarmUpFrames) {
            cpu0 = ProcessCpuSeconds();
            wall0 = MonotonicSeconds();
        } else if (ticks == kWarmUpFrames + frames) {
            const double cpu = ProcessCpuSeconds() - cpu0;
            const double wall = MonotonicSeconds() - wall0;
            if (!form->HasRenderContext()) {
                std::fprintf(stderr, "wuerfelgeometrik-bench: the window has no OpenGL context\n");
                app.exit(1);
                return;
            }
            ReportResult(frames, cpu, wall);
            app.quit();
        }
    });
    const int code = app.exec();
    delete form;
    return code;
}

int ChildOffscreen(const ExampleInfo& example, int frames)
{
    try {
        TDemoState& s = DemoState;
        const std::unique_ptr<OffscreenGL> gl = StartOffscreen(s, kWidth, kHeight);
        const FrameInputs in = ChooseForMeasuring(s, example);
        std::vector<double> ms;
        ms.reserve(static_cast<std::size_t>(frames));
        for (int i = 0; i < kWarmUpFrames + frames; ++i) {
            state::Timer1Timer(s);
            const double t0 = MonotonicSeconds();
            FormPaint(s, in, *gl);
            glFinish();
            const double t1 = MonotonicSeconds();
            if (i >= kWarmUpFrames) ms.push_back((t1 - t0) * 1000.0);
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

}  // namespace bench
