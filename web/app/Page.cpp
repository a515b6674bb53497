// The page's side of the program: what the HTML controls, the menu, the
// clock and the listing call. The handlers, the state, the frame and the
// examples are the desktop program's; this file only turns the page's calls
// into them, as the Qt window (app/) does on the desktop.
#include "web/app/FontTables.h"

#include "app/state/ClockPause.h"
#include "app/state/DemoState.h"
#include "app/state/Examples.h"
#include "app/state/FrameInputs.h"
#include "app/state/SpinText.h"
#include "gltools/PixelScale.h"
#include "render/Frame.h"
#include "render/RenderSetup.h"
#include "render/record/CallListing.h"
#include "render/record/CallRecord.h"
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

TClockPause pause;
bool started = false;
CallRecord record;
bool recording = false;
std::string listing;
std::string scratch;

}  // namespace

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
    if (started) return;
    started = true;
    SetUpRendering(DemoState, ratio);
}

// ---------------------------------------------------------------- frame and clock

EMSCRIPTEN_KEEPALIVE void wg_paint(int clientWidth, int clientHeight, int outerWidth, double ratio, int speed,
                                   int value1, int value2, int value3)
{
    if (!started) return;
    FrameInputs in;
    in.ClientWidth = clientWidth;
    in.ClientHeight = clientHeight;
    in.OuterWidth = outerWidth;
    in.PixelRatio = ratio;
    in.Speed = speed;
    in.Value1 = value1;
    in.Value2 = value2;
    in.Value3 = value3;
    PageSurface surface;
    {
        const RecordThisFrame recorded(recording ? &record : nullptr);
        FormPaint(DemoState, in, surface);
    }
    if (recording) listing = ListingText(record);
}

// The timer's tick: true when the clock ran (and the page then paints).
EMSCRIPTEN_KEEPALIVE int wg_timer() { return state::TimerTick(DemoState, pause) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void wg_single_step() { state::SingleStep(DemoState); }
EMSCRIPTEN_KEEPALIVE void wg_set_paused(int paused) { pause.Paused = paused != 0; }
EMSCRIPTEN_KEEPALIVE int wg_paused() { return pause.Paused ? 1 : 0; }

// ---------------------------------------------------------------- handlers

EMSCRIPTEN_KEEPALIVE void wg_radio_group1(int index) { state::RadioGroup1Click(DemoState, index); }
EMSCRIPTEN_KEEPALIVE void wg_radio_group2(int index) { state::RadioGroup2Click(DemoState, index); }
EMSCRIPTEN_KEEPALIVE int wg_check_box1() { return state::CheckBox1Click(DemoState) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void wg_check_box2() { state::CheckBox2Click(DemoState); }
EMSCRIPTEN_KEEPALIVE void wg_fall1(int item)
{
    if (item >= 0 && item < 10) state::Fall1Click(DemoState, static_cast<ExampleItem>(item));
}
// The value a top-level example menu writes to Wert1 (0), Wert2 (1) or Wert3 (2).
EMSCRIPTEN_KEEPALIVE int wg_fall_bis_value(int menu, int field)
{
    if (menu < 0 || menu >= 5) return 0;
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
    return menu >= 0 && menu < 5 ? kExampleMenus[menu].Title : "";
}
EMSCRIPTEN_KEEPALIVE int wg_example_menu(int item)
{
    return item >= 0 && item < 10 ? static_cast<int>(kExamples[item].Menu) : -1;
}
EMSCRIPTEN_KEEPALIVE const char* wg_example_text(int item)
{
    return item >= 0 && item < 10 ? kExamples[item].MenuText : "";
}
EMSCRIPTEN_KEEPALIVE const char* wg_example_number(int item)
{
    return item >= 0 && item < 10 ? kExamples[item].Number : "";
}
EMSCRIPTEN_KEEPALIVE int wg_example_id(int item) { return item >= 0 && item < 10 ? kExamples[item].Id : 0; }

// ---------------------------------------------------------------- the listing (window Transformationen)

EMSCRIPTEN_KEEPALIVE void wg_record(int on) { recording = on != 0; }
// The listing of the last frame drawn while recording, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* wg_listing() { return listing.c_str(); }
EMSCRIPTEN_KEEPALIVE int wg_listing_count() { return static_cast<int>(record.Calls().size()); }
// Whether a line is a state call, listed muted and hidden with "Zustand zeigen" off.
EMSCRIPTEN_KEEPALIVE int wg_listing_state(int row)
{
    const auto& calls = record.Calls();
    return row >= 0 && row < static_cast<int>(calls.size()) && calls[static_cast<std::size_t>(row)].SetsState() ? 1 : 0;
}
// One line's call and what is in force there, as the desktop window shows
// it, one item to a line: the call, the 16 cells of the modelview and then
// of the projection matrix (row by row), then the viewport and matrix mode.
EMSCRIPTEN_KEEPALIVE const char* wg_listing_line(int row)
{
    const auto& calls = record.Calls();
    scratch.clear();
    if (row < 0 || row >= static_cast<int>(calls.size())) return scratch.c_str();
    const RecordedCall& c = calls[static_cast<std::size_t>(row)];
    scratch = CallText(c) + "\n";
    for (const Matrix4* m : {&c.modelview, &c.projection})
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col) scratch += MatrixCell(*m, r, col) + "\n";
    scratch += ViewportText(c);
    return scratch.c_str();
}

}  // extern "C"
