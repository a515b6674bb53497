// The page's side of the listing (window Transformationen): recording the
// frames while it is open, its lines with the marks of the changes tried,
// the details of a line and what "Kopieren" copies, all made by the
// desktop window's own code (render/record, app/state).
#include "web/app/JsonText.h"
#include "web/app/PageState.h"

#include "app/state/Caption.h"
#include "app/state/DemoState.h"
#include "app/state/ListingHeading.h"
#include "render/record/ListingZoom.h"
#include "render/record/CallListing.h"
#include "render/record/LineDetails.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>

namespace {

std::string scratch;

const char* Keep(std::string text)
{
    scratch = std::move(text);
    return scratch.c_str();
}

// A line's check box: none (no call that can change), the call made, the
// call left out; as the desktop's listing shows it.
enum LineBox { kNoBox = 0, kMade = 1, kLeftOut = 2 };

std::vector<std::string> Cells(const Matrix4& m)
{
    std::vector<std::string> cells;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) cells.push_back(MatrixCell(m, r, c));
    return cells;
}

}  // namespace

extern "C" {

// Opened (1), the listing records every frame, and counts the ticks from
// now; closed (0), it records none.
EMSCRIPTEN_KEEPALIVE void wg_record(int on)
{
    PageState& page = Shared();
    if (on && !page.recording) page.ticksSinceOpened = 0;
    page.recording = on != 0;
}

// The numbered lines of the last frame recorded, UTF-8, one to a line.
EMSCRIPTEN_KEEPALIVE const char* wg_listing() { return Keep(ListingText(Shared().record)); }

// The lines of the last frame recorded, as a JSON array: for each line its
// text (numbered, with what a change made of it), whether it is a state
// call (muted), its check box (LineBox) and whether a change made
// something of it, and whether its arguments can be edited.
EMSCRIPTEN_KEEPALIVE const char* wg_listing_lines()
{
    const PageState& page = Shared();
    const std::vector<RecordedCall>& calls = page.record.Calls();
    std::string out = "[";
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const RecordedCall& call = calls[i];
        const ChangeNote* note = page.changes.NoteAt(static_cast<int>(i));
        const int box = !Changeable(call.kind) ? kNoBox : note && note->off ? kLeftOut : kMade;
        const bool editable = Changeable(call.kind) && ArgumentCount(call.kind) > 0;
        out += (i ? ",[" : "[") + JsonString(MarkedLine(page.record, i, note)) + "," +
               (call.SetsState() ? "1," : "0,") + std::to_string(box) + (note ? ",1," : ",0,") +
               (editable ? "1]" : "0]");
    }
    return Keep(out + "]");
}

// What the details show for the line at row (none selected: -1), as JSON:
// the heading, for a selected matrix call "before × own = after" (captions
// and the three matrices' cells, row by row), the modelview and the
// projection matrix, the viewport and matrix mode, and the state in force.
EMSCRIPTEN_KEEPALIVE const char* wg_listing_details(int row)
{
    const CallRecord& record = Shared().record;
    std::string out = "{\"heading\":" + JsonString(LineHeading(record, row));
    const int at = DetailRow(record, row);
    if (at < 0) return Keep(out + "}");
    const auto index = static_cast<std::size_t>(at);
    const RecordedCall& call = record.Calls()[index];
    const std::optional<Matrix4> own = at == row ? OwnMatrix(call) : std::nullopt;
    if (own) {
        const OwnMatrixCaptions captions = OwnCaptions(call);
        out += ",\"own\":{\"captions\":" + JsonStrings({captions.before, captions.own, captions.after}) +
               ",\"before\":" + JsonStrings(Cells(MatrixBefore(record, index))) + ",\"own\":" + JsonStrings(Cells(*own)) +
               ",\"after\":" + JsonStrings(Cells(MatrixAfter(call))) + "}";
    }
    out += ",\"modelview\":" + JsonStrings(Cells(call.modelview)) + ",\"projection\":" +
           JsonStrings(Cells(call.projection)) + ",\"viewport\":" + JsonString(ViewportText(call)) +
           ",\"state\":" + JsonString(StateHeading() + StateInForceText(call.state)) + "}";
    return Keep(out);
}

// What "Kopieren" copies with the line at row selected (-1: none), the
// text of the snapshot tool's --explain for the same frame.
EMSCRIPTEN_KEEPALIVE const char* wg_listing_copy(int row)
{
    const PageState& page = Shared();
    return Keep(CopyText(ListingHeading(DemoState, page.ticksSinceOpened), page.record, row, &page.changes));
}

// The main window's caption, for the page's title.
EMSCRIPTEN_KEEPALIVE const char* wg_window_caption()
{
    const PageState& page = Shared();
    return Keep(WindowCaption(page.pause.Paused, !page.changes.Empty()));
}

// The listing's zoom: a step held to the steps there are, and the pixel
// size of its text at a step.
EMSCRIPTEN_KEEPALIVE int wg_listing_zoom_step(int step) { return ListingZoomStep(step); }
EMSCRIPTEN_KEEPALIVE int wg_listing_font_pixels(int step) { return ListingFontPixels(step); }

}  // extern "C"
