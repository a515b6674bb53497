// The page's side of the listing (window Transformationen): recording the
// frames while it is open, its lines and what is in force at each.
#include "web/app/PageState.h"

#include "render/record/CallListing.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {
std::string scratch;
}

extern "C" {

// ---------------------------------------------------------------- the listing (window Transformationen)

EMSCRIPTEN_KEEPALIVE void wg_record(int on) { Shared().recording = on != 0; }
// The listing of the last frame drawn while recording, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* wg_listing() { return Shared().listing.c_str(); }
EMSCRIPTEN_KEEPALIVE int wg_listing_count() { return static_cast<int>(Shared().record.Calls().size()); }
// Whether a line is a state call, listed muted and hidden with "Zustand zeigen" off.
EMSCRIPTEN_KEEPALIVE int wg_listing_state(int row)
{
    const auto& calls = Shared().record.Calls();
    return row >= 0 && row < static_cast<int>(calls.size()) && calls[static_cast<std::size_t>(row)].SetsState() ? 1 : 0;
}
// One line's call and what is in force there, as the desktop window shows
// it, one item to a line: the call, the 16 cells of the modelview and then
// of the projection matrix (row by row), then the viewport and matrix mode.
EMSCRIPTEN_KEEPALIVE const char* wg_listing_line(int row)
{
    const auto& calls = Shared().record.Calls();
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
