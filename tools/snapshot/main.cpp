// Renders frames of the program offscreen with the very same core and writes
// the last one as a PNG, or with --frames a numbered PNG of each of a run of
// ticks: pictures of the examples for slides, animations and tests.
#include "ExampleList.h"
#include "LanguageOption.h"
#include "OutputFiles.h"
#include "SnapshotOptions.h"
#include "SnapshotProgress.h"
#include "ToolMessage.h"

#include "app/state/ListingHeading.h"
#include "app/state/texts/Texts.h"
#include "render/Frame.h"
#include "render/RenderSetup.h"
#include "render/record/CallChanges.h"
#include "render/record/CallListing.h"
#include "render/record/CallRecord.h"
#include "render/record/LineDetails.h"
#include "render/record/ListedChanges.h"
#include "render/record/RefusalText.h"
#include "tools/offscreen/OffscreenGL.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Fail(int code, const std::string& message)
{
    std::fprintf(stderr, "wuerfelgeometrik-snapshot: %s\n", message.c_str());
    return code;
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

// The changes of the command line, by the lines of the frame as the example
// makes it now (drawn once more, as a repaint would, to read them): false
// with a message naming the option when one cannot be made.
bool TakeChanges(const SnapshotOptions& o, const FrameInputs& in, FrameSurface& surface, CallChanges& changes,
                 std::string& error)
{
    CallRecord plain;
    {
        const RecordThisFrame recording(&plain);
        FormPaint(DemoState, in, surface);
    }
    const FrameLayout layout = changes.Layout(plain);
    for (const SnapshotChange& c : o.changes) {
        ChangeRefusal why;
        if (!MakeListedChange(changes, layout, c, why)) {
            // The line named is the one the refusal is about: the line given,
            // or the neighbour it cannot be swapped with.
            error = c.given + ": " + EnglishText(why);
            return false;
        }
    }
    return true;
}

// The picture drawn last as the bytes of a PNG file.
QByteArray Png(OffscreenGL& gl, int width, int height, int pixelRatio)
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) bytes.clear();
    return bytes;
}

// The picture drawn last to path, and with explain non-empty the text of its
// record too (as the window "Transformationen" copies it, with no line
// selected, after `ticks` ticks), each beside its name for now.
bool WritePicture(OutputFiles& files, OffscreenGL& gl, const SnapshotOptions& o, const std::string& path,
                  const CallRecord* listed, const CallChanges& changes, long ticks, std::string& error)
{
    if (listed && !files.Write(o.explain, CopyText(ListingHeading(DemoState, ticks), *listed, -1, &changes), error))
        return false;
    const QByteArray png = Png(gl, o.width * o.pixelRatio, o.height * o.pixelRatio, o.pixelRatio);
    if (png.isEmpty()) {
        error = Message("tool.error.cannot.write", {path, Text("tool.error.png")});
        return false;
    }
    return files.Write(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())), error);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (!SetLanguageOption(args, error)) return Fail(2, Message("tool.see.help", {error}));
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(SnapshotUsage().c_str(), stdout);
            return 0;
        }
        if (a == "--list-examples") {
            std::fputs(ExampleListText().c_str(), stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("wuerfelgeometrik-snapshot %s\n", WG_VERSION);
            return 0;
        }
    }
    const auto options = ParseSnapshotOptions(args, error);
    if (!options) return Fail(2, Message("tool.see.help", {error}));
    const SnapshotOptions& o = *options;
    for (const std::string& file : {o.frames > 0 ? FramePath(o.out, 1) : o.out, o.explain}) {
        if (file.empty()) continue;
        if (const std::string why = WhyNotWritable(file); !why.empty())
            return Fail(2, Message("tool.error.cannot.write", {file, why}));
    }
    // The calls of the frame written last, for --explain; the frames written
    // are recorded too when changes are made to them.
    CallRecord record;
    const CallRecord* listed = o.explain.empty() ? nullptr : &record;
    CallChanges changes;
    CallRecord* changed = o.changes.empty() ? nullptr : &record;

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
    if (changed && !TakeChanges(o, in, *gl, changes, error)) {
        progress.Finish();
        return Fail(2, Message("tool.see.help", {error}));
    }
    OutputFiles files;
    if (o.frames == 0) {
        progress.Finish();
        {
            const RecordThisFrame recording(listed || changed ? &record : nullptr);
            const ChangeThisFrame changing(changed, &changes);
            FormPaint(DemoState, in, *gl);
        }
        if (!WritePicture(files, *gl, o, o.out, listed, changes, o.ticks, error) || !files.Commit(error)) return Fail(2, error);
        return 0;
    }
    // One tick per frame, as the timer runs them: advance, draw, keep the
    // picture. A series that cannot be written whole is taken back.
    for (int k = 1; k <= o.frames; ++k) {
        state::Timer1Timer(DemoState);
        const bool last = k == o.frames;
        {
            const RecordThisFrame recording((last && listed) || changed ? &record : nullptr);
            const ChangeThisFrame changing(changed, &changes);
            FormPaint(DemoState, in, *gl);
        }
        const std::string path = FramePath(o.out, k);
        if (!WritePicture(files, *gl, o, path, last ? listed : nullptr, changes, o.ticks + k, error) || !files.Commit(error)) {
            progress.Finish();
            for (int j = 1; j < k; ++j) unlink(FramePath(o.out, j).c_str());
            return Fail(2, error);
        }
        progress.Step();
    }
    return 0;
}
