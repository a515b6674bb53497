// The page's side of the program: what the HTML controls, the menu, the
// clock and the listing call. The handlers, the state, the frame and the
// examples are the desktop program's; this file only turns the page's calls
// into them, as the Qt window (app/) does on the desktop.
#include "web/app/FontTables.h"
#include "web/app/PageState.h"

#include "app/state/DemoState.h"
#include "app/state/Examples.h"
#include "app/state/MenuTexts.h"
#include "app/state/FrameInputs.h"
#include "app/state/SpinText.h"
#include "gltools/PixelScale.h"
#include "render/Frame.h"
#include "render/RenderSetup.h"
#include "render/record/CallListing.h"
#include "web/gl/GLState.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The frame is shown when the page's task ends; what is still batched goes
// to WebGL now.
class PageSurface : public FrameSurface {
public:
    void SwapBuffers() override { wgl::Flush(); }
};

}  // namespace

PageState& Shared()
{
    static PageState shared;
    return shared;
}

void RecordPlainFrame(CallRecord& record)
{
    PageSurface surface;
    const RecordThisFrame recording(&record);
    FormPaint(DemoState, Shared().inputs, surface);
}

extern "C" {

// ---------------------------------------------------------------- start

EMSCRIPTEN_KEEPALIVE int wg_glyph_table(const std::uint8_t* data, int size)
{
    return AddGlyphTable(data, static_cast<std::size_t>(size)) ? 1 : 0;
}

// The character height of the small (which 0) or large (1) font at a ratio.
EMSCRIPTEN_KEEPALIVE int wg_font_height(int which, double ratio)
{
    return ScaledFontHeight(which == 0 ? 15 : 20, ratio);
}

// The creation steps after "make the context current", once.
EMSCRIPTEN_KEEPALIVE void wg_start(double ratio)
{
    if (Shared().started) return;
    Shared().started = true;
    SetUpRendering(DemoState, ratio);
}

// ---------------------------------------------------------------- frame and clock

EMSCRIPTEN_KEEPALIVE void wg_paint(int clientWidth, int clientHeight, int outerWidth, double ratio, int speed,
                                   int value1, int value2, int value3)
{
    PageState& page = Shared();
    if (!page.started) return;
    FrameInputs in;
    in.ClientWidth = clientWidth;
    in.ClientHeight = clientHeight;
    in.OuterWidth = outerWidth;
    in.PixelRatio = ratio;
    in.Speed = speed;
    in.Value1 = value1;
    in.Value2 = value2;
    in.Value3 = value3;
    page.inputs = in;
    PageSurface surface;
    page.changes.KeepFor(DemoState.CurrentExample);
    // The changes tried apply to recorded frames: the listing's, and those
    // of a state opened with changes while the listing is closed.
    const bool recorded = page.recording || !page.changes.Empty();
    {
        const RecordThisFrame recording(recorded ? &page.record : nullptr);
        const ChangeThisFrame changing(recorded ? &page.record : nullptr, &page.changes);
        const CollectTexts collecting(page.texts);
        wgl::ResetTextBoxes();  // the boxes of this frame's texts (PageFit.cpp)
        FormPaint(DemoState, in, surface);
    }
}

// The timer's tick: true when the clock ran (and the page then paints).
EMSCRIPTEN_KEEPALIVE int wg_timer()
{
    if (!state::TimerTick(DemoState, Shared().pause)) return 0;
    ++Shared().ticksSinceOpened;
    return 1;
}
EMSCRIPTEN_KEEPALIVE void wg_single_step()
{
    state::SingleStep(DemoState);
    ++Shared().ticksSinceOpened;
}
EMSCRIPTEN_KEEPALIVE void wg_set_paused(int paused) { Shared().pause.Paused = paused != 0; }
EMSCRIPTEN_KEEPALIVE int wg_paused() { return Shared().pause.Paused ? 1 : 0; }

// ---------------------------------------------------------------- handlers

EMSCRIPTEN_KEEPALIVE void wg_radio_group1(int index) { state::RadioGroup1Click(DemoState, index); }
EMSCRIPTEN_KEEPALIVE void wg_radio_group2(int index) { state::RadioGroup2Click(DemoState, index); }
EMSCRIPTEN_KEEPALIVE int wg_check_box1() { return state::CheckBox1Click(DemoState) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void wg_check_box2() { state::CheckBox2Click(DemoState); }
EMSCRIPTEN_KEEPALIVE void wg_fall1(int item)
{
    if (item >= 0 && item < static_cast<int>(kExampleCount)) state::Fall1Click(DemoState, static_cast<ExampleItem>(item));
}
// The value a top-level example menu writes to Wert1 (0), Wert2 (1) or Wert3 (2).
EMSCRIPTEN_KEEPALIVE int wg_fall_bis_value(int menu, int field)
{
    if (menu < 0 || menu >= static_cast<int>(kExampleMenuCount)) return 0;
    const ValueReset v = state::FallBisValues(static_cast<ExampleMenu>(menu));
    return field == 0 ? v.Wert1 : field == 1 ? v.Wert2 : v.Wert3;
}

// The state the page shows and writes into its address.
EMSCRIPTEN_KEEPALIVE int wg_current_example() { return DemoState.CurrentExample; }
EMSCRIPTEN_KEEPALIVE int wg_show_axes() { return DemoState.ShowAxes ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int wg_motion_enabled() { return DemoState.MotionEnabled ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int wg_perspective() { return DemoState.Perspective ? 1 : 0; }

// ---------------------------------------------------------------- spin fields

EMSCRIPTEN_KEEPALIVE int wg_read_spin(const char* text, int fieldMin) { return ReadSpinText(text, fieldMin); }
EMSCRIPTEN_KEEPALIVE int wg_step_spin(int reading, int delta, int min, int max)
{
    return StepSpinValue(reading, delta, SpinRange{min, max});
}
EMSCRIPTEN_KEEPALIVE int wg_clamp_spin(double value, int min, int max)
{
    const double lo = -2147483648.0, hi = 2147483647.0;
    const double v = value < lo ? lo : value > hi ? hi : value;
    return SpinRange{min, max}.Clamp(static_cast<std::int64_t>(v));
}

// ---------------------------------------------------------------- the table of the examples (Latin-1)

EMSCRIPTEN_KEEPALIVE const char* wg_menu_title(int menu)
{
    return menu >= 0 && menu < static_cast<int>(kExampleMenuCount) ? ExampleMenuTitle(kExampleMenus[menu]) : "";
}
EMSCRIPTEN_KEEPALIVE int wg_example_menu(int item)
{
    return item >= 0 && item < static_cast<int>(kExampleCount) ? static_cast<int>(kExamples[item].Menu) : -1;
}
EMSCRIPTEN_KEEPALIVE const char* wg_example_text(int item)
{
    return item >= 0 && item < static_cast<int>(kExampleCount) ? ExampleMenuText(kExamples[item]) : "";
}
EMSCRIPTEN_KEEPALIVE const char* wg_example_number(int item)
{
    return item >= 0 && item < static_cast<int>(kExampleCount) ? kExamples[item].Number : "";
}
EMSCRIPTEN_KEEPALIVE int wg_example_id(int item) { return item >= 0 && item < static_cast<int>(kExampleCount) ? kExamples[item].Id : 0; }

}  // extern "C"
