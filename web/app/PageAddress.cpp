// The page's address: the words of a link read into the plan the page
// applies through its controls (app/state/LinkWords.h), the changes it names
// made on the page's changes as the snapshot tool makes its own, and the
// address of the state shown, changes included.
#include "web/app/LinkChanges.h"
#include "web/app/PageState.h"

#include "app/state/LinkWords.h"
#include "app/state/texts/Texts.h"
#include "render/record/ListedChanges.h"
#include "render/record/RefusalText.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

struct LinkReading {
    LinkPairs pairs;
    LinkPlan plan;
    LinkChangesRead changes;
    std::vector<std::string> refused;  // the changes not made, with why
    std::string note;
    std::string query;
};

LinkReading& Reading()
{
    static LinkReading reading;
    return reading;
}

// "Titel: a, b." or nothing.
void AddToNote(std::string& note, const char* title, const std::vector<std::string>& words,
               const char* separator = ", ")
{
    if (words.empty()) return;
    if (!note.empty()) note += ' ';
    note += title;
    for (std::size_t i = 0; i < words.size(); ++i) {
        note += i == 0 ? ": " : separator;
        note += words[i];
    }
    note += '.';
}

// The state the last frame drew, with the changes in force on it.
LinkState ShownState()
{
    const PageState& page = Shared();
    LinkState state = LinkStateOf(DemoState);
    if (!page.changes.Empty() && page.changes.Example == DemoState.CurrentExample)
        state.changes = LinkChangesOf(ListedChangesOf(page.changes, page.changes.Layout(page.record)));
    return state;
}

}  // namespace

extern "C" {

// A new address to read: its name and value pairs follow, UTF-8.
EMSCRIPTEN_KEEPALIVE void wg_link_begin() { Reading() = LinkReading(); }
EMSCRIPTEN_KEEPALIVE void wg_link_pair(const char* name, int nameLength, const char* value, int valueLength)
{
    Reading().pairs.emplace_back(std::string(name, static_cast<std::size_t>(nameLength)),
                                 std::string(value, static_cast<std::size_t>(valueLength)));
}

// The plan of the pairs: how many steps it has, and each step's control and
// value. The language it names is spoken from now on.
EMSCRIPTEN_KEEPALIVE int wg_link_plan()
{
    LinkReading& r = Reading();
    r.plan = ReadLink(r.pairs);
    r.changes = ReadLinkChanges(r.plan.changes);
    if (r.plan.language) SetLanguage(*r.plan.language);
    return static_cast<int>(r.plan.steps.size());
}
EMSCRIPTEN_KEEPALIVE const char* wg_link_step_control(int step)
{
    const auto& steps = Reading().plan.steps;
    return step >= 0 && step < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(step)].control : "";
}
EMSCRIPTEN_KEEPALIVE int wg_link_step_value(int step)
{
    const auto& steps = Reading().plan.steps;
    return step >= 0 && step < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(step)].value : 0;
}

// Once the steps are applied and a frame drawn with them: the plan's changes
// made, in their order, by the lines of that frame, as the snapshot tool
// makes its --change, --drop and --swap. A change that cannot be made is
// left out and named; the rest still apply. The number made.
EMSCRIPTEN_KEEPALIVE int wg_link_make_changes()
{
    LinkReading& r = Reading();
    if (r.changes.changes.empty()) return 0;
    PageState& page = Shared();
    page.changes.Clear();
    page.changes.Example = DemoState.CurrentExample;
    CallRecord plain;
    RecordPlainFrame(plain);
    const FrameLayout layout = page.changes.Layout(plain);
    int made = 0;
    for (std::size_t i = 0; i < r.changes.changes.size(); ++i) {
        ChangeRefusal why;
        if (MakeListedChange(page.changes, layout, r.changes.changes[i], why))
            ++made;
        else
            r.refused.push_back(r.changes.shown[i] + " – " + WindowText(why));
    }
    return made;
}

// What the page says of the address read: the words left out and why, UTF-8;
// empty when every word applied.
EMSCRIPTEN_KEEPALIVE const char* wg_link_note()
{
    LinkReading& r = Reading();
    r.note.clear();
    std::vector<std::string> unread = r.plan.unread;
    unread.insert(unread.end(), r.changes.unread.begin(), r.changes.unread.end());
    AddToNote(r.note, Text("page.note.unread"), unread);
    AddToNote(r.note, Text("page.note.overridden"), r.plan.overridden);
    AddToNote(r.note, Text("page.note.refused"), r.refused, "; ");
    return r.note.c_str();
}

// The query of the address of the state the last frame drew (without "?"):
// with the changes in force on it, in the language spoken.
EMSCRIPTEN_KEEPALIVE const char* wg_address()
{
    Reading().query = LinkQuery(ShownState());
    return Reading().query.c_str();
}

// The same address in the other language: where the page's switch goes.
EMSCRIPTEN_KEEPALIVE const char* wg_address_in_other_language()
{
    LinkState state = ShownState();
    state.language = state.language == Language::English ? Language::German : Language::English;
    Reading().query = LinkQuery(state);
    return Reading().query.c_str();
}

}  // extern "C"
