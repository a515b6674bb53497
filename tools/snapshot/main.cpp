// Renders frames of the program offscreen with the very same core and writes
// the last one as a PNG, or with --frames a numbered PNG of each of a run of
// ticks: pictures of the examples for slides, animations and tests.
#include "SnapshotOptions.h"
#include "SnapshotProgress.h"

#include "render/Frame.h"
#include "render/RenderSetup.h"
#include "render/record/CallListing.h"
#include "render/record/CallRecord.h"
#include "tools/offscreen/OffscreenGL.h"

#include <QImage>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

int Fail(int code, const std::string& message)
{
    std::fprintf(stderr, "wuerfelgeometrik-snapshot: %s\n", message.c_str());
    return code;
}

bool Writable(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    if (fs::is_directory(p, ec)) return false;
    if (fs::exists(p, ec)) return access(path.c_str(), W_OK) == 0;
    fs::path dir = p.parent_path();
    if (dir.empty()) dir = ".";
    return fs::is_directory(dir, ec) && access(dir.c_str(), W_OK) == 0;
}

// As a user would: the example's menu opens (resetting the values), then its
// item is chosen.
void Choose(FrameInputs& in, const std::optional<ExampleItem>& item)
{
    if (!item) {
        DemoState.CurrentExample = 0;
        return;
    }
    ChooseExample(DemoState, in, *item);
}

bool Save(OffscreenGL& gl, int width, int height, int pixelRatio, const std::string& path)
{
    const std::vector<std::uint8_t> rgb = gl.ReadRGB(width, height);
    QImage image(rgb.data(), width, height, width * 3, QImage::Format_RGB888);
    if (pixelRatio > 1) {
        // 96 dpi times the ratio: placed on a slide, the picture keeps the
        // size of the 96-dpi one.
        const int dotsPerMeter = static_cast<int>(96.0 * pixelRatio / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
    }
    return image.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

bool WriteListing(const CallRecord& record, const std::string& path)
{
    std::ofstream file(path, std::ios::binary);
    file << ListingText(record);
    file.close();
    return !file.fail();
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(kSnapshotUsage, stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("wuerfelgeometrik-snapshot %s\n", WG_VERSION);
            return 0;
        }
    }
    std::string error;
    const auto options = ParseSnapshotOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "wuerfelgeometrik-snapshot: %s\n%s", error.c_str(), kSnapshotUsage);
        return 2;
    }
    const SnapshotOptions& o = *options;
    const std::string firstFile = o.frames > 0 ? FramePath(o.out, 1) : o.out;
    if (!Writable(firstFile)) return Fail(2, "cannot write '" + firstFile + "'");
    if (!o.explain.empty() && !Writable(o.explain)) return Fail(2, "cannot write '" + o.explain + "'");
    // The calls of the frame written last, for --explain.
    CallRecord record;

    // The picture in device pixels; --size and --outer-width stay in the
    // pixels of a 96-dpi screen, as the window's logical pixels do.
    const int width = o.width * o.pixelRatio, height = o.height * o.pixelRatio;
    std::unique_ptr<OffscreenGL> gl;
    try {
        gl = StartOffscreen(DemoState, width, height, o.pixelRatio);
    } catch (const std::exception& e) {
        return Fail(1, e.what());
    }

    FrameInputs in;
    in.ClientWidth = width;
    in.ClientHeight = height;
    in.OuterWidth = o.outerWidth.value_or(o.width);
    in.PixelRatio = o.pixelRatio;
    in.Speed = o.speed;
    // The window has painted (and so read the speed field) before its timer
    // first fires: the clock runs at the field's speed from the first tick on.
    DemoState.Speed = in.Speed;
    state::RadioGroup1Click(DemoState, o.motion);
    if (o.parallel) state::RadioGroup2Click(DemoState, 1);
    if (o.axes) state::CheckBox1Click(DemoState);
    if (o.motionOff) state::CheckBox2Click(DemoState);

    for (const auto& item : o.after) {
        Choose(in, item);
        FormPaint(DemoState, in, *gl);
    }
    Choose(in, o.example);
    if (o.values) TakeValues(in, *o.values);
    SnapshotProgress progress(o.ticks, o.frames);
    for (long t = 0; t < o.ticks; ++t) {
        state::Timer1Timer(DemoState);
        FormPaint(DemoState, in, *gl);
        progress.Step();
    }
    if (o.frames == 0) {
        progress.Finish();
        {
            const RecordThisFrame recording(o.explain.empty() ? nullptr : &record);
            FormPaint(DemoState, in, *gl);
        }
        if (!o.explain.empty() && !WriteListing(record, o.explain)) return Fail(2, "cannot write '" + o.explain + "'");
        if (!Save(*gl, width, height, o.pixelRatio, o.out)) {
            std::error_code ec;
            std::filesystem::remove(o.out, ec);
            return Fail(2, "cannot write '" + o.out + "'");
        }
        return 0;
    }
    // One tick per frame, as the timer runs them: advance, draw, keep the picture.
    for (int k = 1; k <= o.frames; ++k) {
        state::Timer1Timer(DemoState);
        {
            const RecordThisFrame recording(k == o.frames && !o.explain.empty() ? &record : nullptr);
            FormPaint(DemoState, in, *gl);
        }
        const std::string path = FramePath(o.out, k);
        if (!Save(*gl, width, height, o.pixelRatio, path)) {
            progress.Finish();
            std::error_code ec;
            for (int j = 1; j <= k; ++j) std::filesystem::remove(FramePath(o.out, j), ec);
            return Fail(2, "cannot write '" + path + "'");
        }
        progress.Step();
    }
    if (!o.explain.empty() && !WriteListing(record, o.explain)) return Fail(2, "cannot write '" + o.explain + "'");
    return 0;
}
