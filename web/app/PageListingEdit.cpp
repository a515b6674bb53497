// "Ausprobieren" in the page's listing: the edits of its lines, made on the
// changes the page's frames are drawn with (Shared().changes), as the
// desktop window makes them (TForm1::EditCalls, ListingEditor): checked by
// the change model, refused with its reason in the window's words.
#include "web/app/JsonText.h"
#include "web/app/PageState.h"

#include "app/state/DemoState.h"
#include "render/record/CallListing.h"
#include "render/record/LineEditing.h"
#include "render/record/ListingKeys.h"
#include "render/record/RefusalText.h"
#include "render/record/TypedArguments.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

namespace {

std::string answer;

// The answer to an edit: "" when it was made (the page then draws the
// frame), else JSON with the reason and the line it names (0-based).
const char* Answer(bool made, const ChangeRefusal& why)
{
    answer = made ? std::string() : "{\"why\":" + JsonString(WindowText(why)) + ",\"row\":" + std::to_string(why.row) + "}";
    return answer.c_str();
}

// The edits, on the frame shown last, as TForm1::EditCalls makes them.
enum EditKind { kArguments = 0, kOff = 1, kMove = 2 };

bool Edit(int kind, int row, int flag, const std::vector<double>& args, ChangeRefusal& why)
{
    PageState& page = Shared();
    if (page.changes.Empty()) page.changes.Example = DemoState.CurrentExample;
    const FrameLayout layout = page.changes.Layout(page.record);
    switch (kind) {
    case kArguments: return page.changes.SetArguments(layout, row, args, why);
    case kOff: return page.changes.SetOff(layout, row, flag != 0, why);
    default: return page.changes.Move(layout, row, flag != 0, why);
    }
}

// A drag of a number: the line, the argument and the call's arguments when
// it began.
struct Drag {
    int row = -1, argument = -1;
    RecordedKind kind{};
    std::vector<double> args;
} drag;

const RecordedCall* CallAt(int row)
{
    const std::vector<RecordedCall>& calls = Shared().record.Calls();
    return row >= 0 && row < static_cast<int>(calls.size()) ? &calls[static_cast<std::size_t>(row)] : nullptr;
}

}  // namespace

extern "C" {

// Switches the call at row off (flag 1) or on again (0), a push or pop with
// its partner (kind 1); moves it past the line above (flag 1) or below (0)
// (kind 2).
EMSCRIPTEN_KEEPALIVE const char* wg_listing_edit(int kind, int row, int flag)
{
    ChangeRefusal why;
    return Answer(Edit(kind, row, flag, {}, why), why);
}

// The arguments typed into the line at row, applied.
EMSCRIPTEN_KEEPALIVE const char* wg_listing_type(int row, const char* text)
{
    std::vector<double> args;
    ChangeRefusal why;
    if (!ReadTypedArguments(text, args, why)) {
        why.row = row;
        return Answer(false, why);
    }
    return Answer(Edit(kArguments, row, 0, args, why), why);
}

// What a key does on the selected line: the key 0 Delete, 1 Up, 2 Down,
// 3 Enter, 4 another; the answer 0 nothing, 1 switch off, 2 move up,
// 3 move down, 4 edit.
EMSCRIPTEN_KEEPALIVE int wg_listing_key(int key, int alt, int ctrl, int shift, int meta)
{
    const ListingKeyPress press{static_cast<ListingKey>(key < 0 || key > 4 ? 4 : key), alt != 0, ctrl != 0, shift != 0,
                                meta != 0};
    return static_cast<int>(ListingKeyActionFor(press));
}

// Undoes every change ("Zurücksetzen", and the listing closed).
EMSCRIPTEN_KEEPALIVE void wg_listing_reset() { Shared().changes.Clear(); }
EMSCRIPTEN_KEEPALIVE int wg_listing_changed() { return Shared().changes.Empty() ? 0 : 1; }

// The arguments of the line at row as its editor opens them.
EMSCRIPTEN_KEEPALIVE const char* wg_listing_arguments(int row)
{
    const RecordedCall* call = CallAt(row);
    answer = call ? ArgumentsText(*call) : std::string();
    return answer.c_str();
}

// A drag begins at a character (column) of the line at row: the argument
// there (0-based), or -1 where there is none to drag.
EMSCRIPTEN_KEEPALIVE int wg_listing_drag_start(int row, int column)
{
    drag = Drag{};
    const RecordedCall* call = CallAt(row);
    if (!call || !Changeable(call->kind) || ArgumentCount(call->kind) == 0) return -1;
    const PageState& page = Shared();
    const int argument = ArgumentAtColumn(MarkedLine(page.record, static_cast<std::size_t>(row), page.changes.NoteAt(row)), column);
    if (argument < 0 || argument >= ArgumentCount(call->kind)) return -1;
    drag = Drag{row, argument, call->kind, std::vector<double>(call->args, call->args + ArgumentCount(call->kind))};
    return argument;
}

// The dragged number dx pixels from where the drag began, applied.
EMSCRIPTEN_KEEPALIVE const char* wg_listing_drag(int dx)
{
    ChangeRefusal why;
    if (drag.row < 0) return Answer(true, why);
    return Answer(Edit(kArguments, drag.row, 0, DraggedArguments(drag.kind, drag.args, drag.argument, dx), why), why);
}

}  // extern "C"
