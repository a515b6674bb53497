// The words of the page's address that name a state, e.g.
// "?beispiel=5.24&werte=1,2,0&achse=y&aendern=20:3,1.1,1.1": one table of
// the words, their values and what each sets, which the snapshot tool reads
// too where an option of its own means the same (its motion values, its
// --change, --drop and --swap). Read into a plan, the steps of a user who
// sets up the controls, then chooses the example from its menu (the menu's
// start values first), then types the values, then tries the changes; and
// written from the state a frame drew. The changes' values are the
// recording's to read and write (render/record/ListedChangeText.h); here they
// are the words' texts. Plain C++, ASCII.
#pragma once

#include "app/state/DemoState.h"
#include "app/state/texts/Language.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A named value of a word: in the address, as the snapshot tool's option
// takes it (none: the tool has a switch instead), and the control's item
// (a radio item; 1 for a box ticked).
struct LinkValueName {
    const char* word;
    const char* option;
    int item;
};

// clang-format off
inline constexpr LinkValueName kMotionValues[] = {
    {"keine", "none", 0}, {"x", "x", 1}, {"y", "y", 2}, {"z", "z", 3}, {"alle", "all", 4}};
inline constexpr LinkValueName kProjectionValues[] = {{"perspektive", nullptr, 0}, {"parallel", nullptr, 1}};
inline constexpr LinkValueName kAxesValues[] = {{"0", nullptr, 0}, {"1", nullptr, 1}};
inline constexpr LinkValueName kMotionOnValues[] = {{"aus", nullptr, 0}, {"ein", nullptr, 1}};
// clang-format on

enum class LinkWord { Example, Values, Motion, Projection, Axes, MotionOn, Speed, Language, Change, Drop, Swap };

// When a word is applied: the language before anything is shown, then the
// controls, the example, the values, the changes.
enum class LinkStage { Language, Controls, Example, Values, Changes };

struct LinkWordInfo {
    LinkWord word;
    const char* name;     // in the address
    const char* option;   // the snapshot tool's option of the same meaning
    LinkStage stage;
    const char* control;  // the control a word of the controls sets
    std::span<const LinkValueName> values;  // its named values; none: numbers
};

// In the order the address writes them.
// clang-format off
inline constexpr LinkWordInfo kLinkWords[] = {
    {LinkWord::Example, "beispiel", "EXAMPLE", LinkStage::Example, nullptr, {}},
    {LinkWord::Values, "werte", "--values", LinkStage::Values, nullptr, {}},
    {LinkWord::Motion, "achse", "--motion", LinkStage::Controls, "RadioGroup1", kMotionValues},
    {LinkWord::Projection, "projektion", "--parallel", LinkStage::Controls, "RadioGroup2", kProjectionValues},
    {LinkWord::Axes, "achsen", "--axes", LinkStage::Controls, "CheckBox1", kAxesValues},
    {LinkWord::MotionOn, "bewegung", "--motion-off", LinkStage::Controls, "CheckBox2", kMotionOnValues},
    {LinkWord::Speed, "tempo", "--speed", LinkStage::Controls, "SpinEdit1", {}},
    {LinkWord::Language, "sprache", "--language", LinkStage::Language, nullptr, {}},
    {LinkWord::Change, "aendern", "--change", LinkStage::Changes, nullptr, {}},
    {LinkWord::Drop, "aus", "--drop", LinkStage::Changes, nullptr, {}},
    {LinkWord::Swap, "tauschen", "--swap", LinkStage::Changes, nullptr, {}},
};
// clang-format on

const LinkWordInfo& LinkWordOf(LinkWord word);
// The value named by the address's word (or by the snapshot tool's option
// value, option true), or none.
const LinkValueName* FindLinkValue(std::span<const LinkValueName> values, std::string_view name, bool option = false);
// The tool's option values, "none, x, y, z or all" (separator ", ", last " or ").
std::string OptionValueList(std::span<const LinkValueName> values, const char* separator, const char* last);

// One step of a plan: a control and what it is set to. A radio group
// (RadioGroup1, RadioGroup2): the item; a check box (CheckBox1, CheckBox2):
// 1 ticked, 0 not; a spin field (SpinEdit1, Wert1, Wert2, Wert3): the
// number, as typed; the menu item (Fall1): the example's item.
struct LinkStep {
    const char* control;
    int value;
    bool operator==(const LinkStep& o) const { return std::string_view(control) == o.control && value == o.value; }
};

// A change of the calls as a word names it (aendern, aus or tauschen): its
// text, "20:3,1.1,1.1" or "21", read where the recording is at hand
// (render/record/ListedChangeText.h, as the snapshot tool reads the value of
// --change, --drop or --swap).
struct LinkChange {
    LinkWord word;
    std::string text;
    bool operator==(const LinkChange&) const = default;
};

struct LinkPlan {
    std::optional<Language> language;    // "sprache=en": the language to speak, before the steps
    std::vector<LinkStep> steps;
    std::vector<LinkChange> changes;     // after the steps, in the order given
    std::vector<std::string> unread;     // words not known, or values that do not read: left out
    std::vector<std::string> overridden; // a word given again: the earlier ones, left out
};

using LinkPairs = std::vector<std::pair<std::string, std::string>>;

// The plan of an address's words (its query as name and value pairs, in
// their order, as the browser splits them). Of a word given more than once
// the last counts; changes may repeat and apply in their order.
LinkPlan ReadLink(const LinkPairs& pairs);

// A word as a note names it: "name=value" ("name" without a value), a long
// one cut short ("...").
std::string ShownWord(std::string_view name, std::string_view value);

// The state an address names.
struct LinkState {
    const ExampleInfo* example = nullptr;  // none: no example shown
    ValueReset values{0, 0, 0};
    int motion = 0;
    bool parallel = false;
    bool axes = false;
    bool motionOn = true;
    int speed = 1;
    Language language = Language::German;  // written only when not German, the default
    std::vector<LinkChange> changes;
};

// The state as the last frame drew it: the speed and values as it read them,
// in the language spoken.
LinkState LinkStateOf(const TDemoState& s);

// The address's query (without "?"), every word of the state, in the order
// of the table; the changes in their order.
std::string LinkQuery(const LinkState& state);
