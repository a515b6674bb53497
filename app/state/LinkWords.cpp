/*
 * Translates between the words of an address and the demonstration state. ReadLink sorts the pairs
 * by the word table, keeps the last of each word outside the changes, and lets Steps turn them
 * into control settings stage by stage; what does not read ends up as a note. In the other
 * direction LinkStateOf copies what an address can name out of the state, and LinkQuery writes it
 * in table order, escaping values through Append.
 */
#include "LinkWords.h"

#include "app/state/SpinText.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// The longest word a note repeats whole.
constexpr std::size_t kShownWord = 60;

// The result points into kLinkWords itself, because ReadLink subtracts the table's start from it
// to get the word's index.
const LinkWordInfo* FindWord(std::string_view name)
{
    for (const LinkWordInfo& w : kLinkWords)
        if (name == w.name) return &w;
    return nullptr;
}

std::vector<std::string_view> Split(std::string_view text, char sep)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(sep);
        // With no separator left, at is npos and substr takes the whole rest: "1,2," gives "1",
        // "2" and an empty part, and an empty text gives one empty part.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// The steps of one word of the controls, the example or the values; false
// when its value does not read.
bool Steps(const LinkWordInfo& w, std::string_view value, std::vector<LinkStep>& steps)
{
    if (!w.values.empty()) {
        const LinkValueName* v = FindLinkValue(w.values, value);
        if (!v) return false;
        steps.push_back({w.control, v->item});
        return true;
    }
    switch (w.word) {
    case LinkWord::Speed: {
        std::int32_t n = 0;
        if (!SpinTextValue(value, n)) return false;
        steps.push_back({w.control, n});
        return true;
    }
    case LinkWord::Example: {
        const ExampleInfo* e = FindExample(value);
        if (!e) return false;
        // As the menu does: opening it writes its start values, then the item.
        const ValueReset start = state::FallBisValues(e->Menu);
        // For "5.4" this adds Wert1, Wert2 and Wert3 at 1, then Fall1 at 0: the item's index in
        // the table, not its id, which is 1.
        steps.insert(steps.end(), {{"Wert1", start.Wert1}, {"Wert2", start.Wert2}, {"Wert3", start.Wert3},
                                   {"Fall1", static_cast<int>(Index(e->Item))}});
        return true;
    }
    case LinkWord::Values: {
        const std::vector<std::string_view> parts = Split(value, ',');
        std::int32_t n[3] = {};
        // Checked before the loop indexes parts. The steps are added only after all three numbers
        // read, so a bad one leaves the plan as it was.
        if (parts.size() != 3) return false;
        for (int k = 0; k < 3; ++k)
            if (!SpinTextValue(parts[static_cast<std::size_t>(k)], n[k])) return false;
        steps.insert(steps.end(), {{"Wert1", n[0]}, {"Wert2", n[1]}, {"Wert3", n[2]}});
        return true;
    }
    // The language and the changes have no steps; ReadLink puts them in fields of their own.
    default: return false;
    }
}

// The characters a query's value keeps as they are; others are written %XX.
bool Plain(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~,:").find(c) != std::string_view::npos;
}

// The name goes in unescaped, so it must consist of plain characters, as the table's names do.
void Append(std::string& query, const char* name, const std::string& value)
{
    static const char kHex[] = "0123456789ABCDEF";
    if (!query.empty()) query += '&';
    query += name;
    query += '=';
    for (const char c : value) {
        // Unsigned, so that b >> 4 stays within 0 to 15 for bytes above 0x7F: 0xC3 becomes "%C3".
        const auto b = static_cast<unsigned char>(c);
        if (Plain(c)) {
            query += c;
        } else {
            query += '%';
            query += kHex[b >> 4];
            query += kHex[b & 15];
        }
    }
}

const char* ValueWord(std::span<const LinkValueName> values, int item)
{
    for (const LinkValueName& v : values)
        if (v.item == item) return v.word;
    // An item without a name falls back to the first value, so the span must not be empty.
    return values.front().word;
}

}  // namespace

const LinkWordInfo& LinkWordOf(LinkWord word)
{
    for (const LinkWordInfo& w : kLinkWords)
        if (w.word == word) return w;
    // Each LinkWord has a row, so only a value outside the enumeration gets here.
    return kLinkWords[0];
}

const LinkValueName* FindLinkValue(std::span<const LinkValueName> values, std::string_view name, bool option)
{
    for (const LinkValueName& v : values) {
        // Values without an option hold a null pointer there, which must not reach the comparison.
        const char* n = option ? v.option : v.word;
        if (n && name == n) return &v;
    }
    return nullptr;
}

std::string OptionValueList(std::span<const LinkValueName> values, const char* separator, const char* last)
{
    std::string list;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) list += i + 1 == values.size() ? last : separator;
        // Needs an option in every value, as kMotionValues has; the lists with nullptr options
        // cannot be passed.
        list += values[i].option;
    }
    return list;
}

std::string ShownWord(std::string_view name, std::string_view value)
{
    std::string shown(name);
    if (!value.empty()) {
        shown += '=';
        shown += value;
    }
    if (shown.size() <= kShownWord) return shown;
    // Cut before a character, not inside one (UTF-8).
    std::size_t end = kShownWord;
    while (end > 0 && (static_cast<unsigned char>(shown[end]) & 0xC0) == 0x80) --end;
    // The limit counts bytes before the dots, so a cut word has at most 63.
    return shown.substr(0, end) + "...";
}

LinkPlan ReadLink(const LinkPairs& pairs)
{
    LinkPlan plan;
    // The pairs not read, named in the address's order.
    std::vector<bool> unread(pairs.size(), false);
    // The last of each word of the controls, the example and the values.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // One slot per table row, holding the index of the pair that counts so far.
    std::vector<std::size_t> last(std::size(kLinkWords), kNone);
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const auto& [name, value] = pairs[p];
        const LinkWordInfo* w = FindWord(name);
        if (!w) {
            unread[p] = true;
        } else if (w->stage == LinkStage::Changes) {
            plan.changes.push_back({w->word, value});
        } else {
            std::size_t& kept = last[static_cast<std::size_t>(w - kLinkWords)];
            // The earlier pair is noted here and its value is not read, so it cannot also turn up
            // among the unread.
            if (kept != kNone) plan.overridden.push_back(ShownWord(pairs[kept].first, pairs[kept].second));
            kept = p;
        }
    }
    const LinkWordInfo& language = LinkWordOf(LinkWord::Language);
    if (const std::size_t at = last[static_cast<std::size_t>(&language - kLinkWords)]; at != kNone) {
        plan.language = LanguageFromCode(pairs[at].second);
        // A code that gives no language leaves plan.language empty and marks the pair as unread.
        unread[at] = !plan.language;
    }
    // The stages run in this order whatever the address's order: in "werte=1,2,0&beispiel=5.24"
    // the example's 0, 0, 0 come first and the typed 1, 2, 0 after them. The other way round, the
    // menu's start values would win.
    for (const LinkStage stage : {LinkStage::Controls, LinkStage::Example, LinkStage::Values})
        for (std::size_t i = 0; i < std::size(kLinkWords); ++i)
            if (kLinkWords[i].stage == stage && last[i] != kNone)
                unread[last[i]] = !Steps(kLinkWords[i], pairs[last[i]].second, plan.steps);
    for (std::size_t p = 0; p < pairs.size(); ++p)
        if (unread[p]) plan.unread.push_back(ShownWord(pairs[p].first, pairs[p].second));
    return plan;
}

LinkState LinkStateOf(const TDemoState& s)
{
    LinkState st;
    // Null while CurrentExample is 0; LinkQuery then leaves the example out.
    st.example = FindExampleById(s.CurrentExample);
    st.values = {s.Value1, s.Value2, s.Value3};
    st.speed = s.Speed;
    st.parallel = !s.Perspective;
    st.axes = s.ShowAxes;
    st.motionOn = s.MotionEnabled;
    st.language = CurrentLanguage();
    // The motion item whose handler chooses the axes the state has: none
    // while no axis is chosen.
    if (s.AxisSelected)
        for (const LinkValueName& v : kMotionValues) {
            // The handler runs on a copy, so s stays unchanged and its axis table is not repeated
            // here. Axes 0, 1, 0 match item 2, "y"; axes 0, 0, 0 match no item from 1 to 4, and
            // motion stays 0.
            TDemoState chosen = s;
            state::RadioGroup1Click(chosen, v.item);
            if (v.item != 0 && chosen.RotationAxisX == s.RotationAxisX && chosen.RotationAxisY == s.RotationAxisY &&
                chosen.RotationAxisZ == s.RotationAxisZ)
                st.motion = v.item;
        }
    return st;
}

std::string LinkQuery(const LinkState& st)
{
    std::string query;
    for (const LinkWordInfo& w : kLinkWords) {
        switch (w.word) {
        case LinkWord::Example:
            if (st.example) Append(query, w.name, st.example->Number);
            break;
        case LinkWord::Values:
            Append(query, w.name,
                   std::to_string(st.values.Wert1) + "," + std::to_string(st.values.Wert2) + "," +
                       std::to_string(st.values.Wert3));
            break;
        case LinkWord::Motion: Append(query, w.name, ValueWord(w.values, st.motion)); break;
        case LinkWord::Projection: Append(query, w.name, ValueWord(w.values, st.parallel ? 1 : 0)); break;
        case LinkWord::Axes: Append(query, w.name, ValueWord(w.values, st.axes ? 1 : 0)); break;
        case LinkWord::MotionOn: Append(query, w.name, ValueWord(w.values, st.motionOn ? 1 : 0)); break;
        case LinkWord::Speed: Append(query, w.name, std::to_string(st.speed)); break;
        case LinkWord::Language:
            if (st.language != Language::German) Append(query, w.name, LanguageCode(st.language));
            break;
        case LinkWord::Change:
        case LinkWord::Drop:
        case LinkWord::Swap: break;
        }
    }
    // One row can stand for several changes, so the table walk passes over those words and each
    // change is written here.
    for (const LinkChange& c : st.changes) Append(query, LinkWordOf(c.word).name, c.text);
    return query;
}
