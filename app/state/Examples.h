// The examples, one row each: the number the texts show, the id the
// frame dispatches on, the menu item and the top-level menu that hold it, the
// values that opening that menu writes to the value fields, what the example
// shows, and the item's access key (its text, in either language, is the
// catalogue's "menu.item.<number>", MenuTexts.h). The state, the window, the tools
// and the tests read it here; every list of the examples elsewhere is sized
// from it (docs/architecture.md: "Adding an example").
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

// The example menu items, in the order of the table.
enum class ExampleItem { Fall1, Fall2, Fall11, Fall12, Fall21, Fall22, Fall31, Fall32, Fall33, Fall41 };

// The five top-level example menus whose pull-down resets the value fields.
enum class ExampleMenu { Fall1bis, Fall11bis, Fall21bis, Fall31bis, Fall41bis };

struct ValueReset {
    int Wert1, Wert2, Wert3;
};

struct ExampleInfo {
    ExampleItem Item;
    const char* Number;  // as in the menu and the picture, e.g. "5.23"
    std::int8_t Id;      // CurrentExample while it is shown
    ExampleMenu Menu;
    ValueReset Start;      // what opening its menu writes to Wert1..Wert3
    const char* Name;      // a short name, for test and report lines
    char AccessKey;        // chooses the item in its open menu; the last digit of its number
};

// clang-format off
inline constexpr ExampleInfo kExamples[] = {
    {ExampleItem::Fall1, "5.4", 1, ExampleMenu::Fall1bis, {1, 1, 1}, "Scaling", '4'},
    {ExampleItem::Fall2, "5.7", 2, ExampleMenu::Fall1bis, {1, 1, 1}, "Circle", '7'},
    {ExampleItem::Fall11, "5.10", 11, ExampleMenu::Fall11bis, {0, 0, 0}, "ViewTransformation", '0'},
    {ExampleItem::Fall12, "5.19", 12, ExampleMenu::Fall11bis, {0, 0, 0}, "Clipping", '9'},
    {ExampleItem::Fall21, "5.20", 21, ExampleMenu::Fall21bis, {0, 0, 0}, "Perspective", '0'},
    {ExampleItem::Fall22, "5.21", 22, ExampleMenu::Fall21bis, {0, 0, 0}, "ParallelProjections", '1'},
    {ExampleItem::Fall31, "5.22", 31, ExampleMenu::Fall31bis, {0, 0, 0}, "SwingingCube", '2'},
    {ExampleItem::Fall32, "5.23", 32, ExampleMenu::Fall31bis, {0, 0, 0}, "SolarSystem", '3'},
    {ExampleItem::Fall33, "5.24", 33, ExampleMenu::Fall31bis, {0, 0, 0}, "Robot", '4'},
    {ExampleItem::Fall41, "5.25", 41, ExampleMenu::Fall41bis, {0, 0, 0}, "CubeOfCubes", '5'},
};
// clang-format on

inline constexpr std::size_t kExampleCount = std::size(kExamples);

// The top-level menus, in the order of the menu bar. Each has an access key:
// Alt with it opens the menu, and so does the key alone while the menu bar
// has the keyboard. The keys of the menu bar differ from each other (the
// word "Beispiel" is in five titles, so the digits of the examples' numbers
// tell them apart); the items' keys differ within their menu.
struct ExampleMenuInfo {
    ExampleMenu Menu;
    char AccessKey;  // its title is the catalogue's "menu.title.<first number>"
};

inline constexpr ExampleMenuInfo kExampleMenus[] = {
    {ExampleMenu::Fall1bis, '4'},
    {ExampleMenu::Fall11bis, '1'},
    {ExampleMenu::Fall21bis, '0'},
    {ExampleMenu::Fall31bis, '2'},
    {ExampleMenu::Fall41bis, '5'},
};

inline constexpr std::size_t kExampleMenuCount = std::size(kExampleMenus);

// The menu bar's last entry, after the example menus and an empty entry: it
// ends the program.
struct MenuBarEntry {
    char AccessKey;  // its title is the catalogue's "menu.end"
};
inline constexpr MenuBarEntry kEndEntry = {'E'};

// Where an item's row, and a menu's, stand in their tables.
constexpr std::size_t Index(ExampleItem item) { return static_cast<std::size_t>(item); }
constexpr std::size_t Index(ExampleMenu menu) { return static_cast<std::size_t>(menu); }

// The row of an item.
constexpr const ExampleInfo& Example(ExampleItem item) { return kExamples[Index(item)]; }

// The row of the example with the menu's number ("5.4" .. "5.25"), or none.
constexpr const ExampleInfo* FindExample(std::string_view number)
{
    for (const ExampleInfo& e : kExamples)
        if (number == e.Number) return &e;
    return nullptr;
}

// The row of the example shown while CurrentExample is id, or none (0).
constexpr const ExampleInfo* FindExampleById(std::int8_t id)
{
    for (const ExampleInfo& e : kExamples)
        if (id == e.Id) return &e;
    return nullptr;
}

// Each row sits at the index of its item and has an id of its own (0 is no
// example), and all examples of one menu agree on the values the menu writes.
constexpr bool ExampleTableInOrder()
{
    for (std::size_t i = 0; i < kExampleCount; ++i) {
        if (Index(kExamples[i].Item) != i || kExamples[i].Id == 0) return false;
        for (std::size_t j = 0; j < i; ++j) {
            const ExampleInfo &a = kExamples[i], &b = kExamples[j];
            if (a.Id == b.Id) return false;
            if (a.Menu == b.Menu &&
                (a.Start.Wert1 != b.Start.Wert1 || a.Start.Wert2 != b.Start.Wert2 || a.Start.Wert3 != b.Start.Wert3))
                return false;
        }
    }
    for (std::size_t m = 0; m < kExampleMenuCount; ++m)
        if (Index(kExampleMenus[m].Menu) != m) return false;
    return true;
}
static_assert(ExampleTableInOrder());

// An access key as the keyboard gives it: a letter in either case is one key.
constexpr char FoldAccessKey(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where the access key stands in a caption, the place that is underlined:
// its first occurrence; npos when the caption does not have it.
constexpr std::size_t AccessKeyAt(std::string_view caption, char key)
{
    for (std::size_t i = 0; i < caption.size(); ++i)
        if (FoldAccessKey(caption[i]) == FoldAccessKey(key)) return i;
    return std::string_view::npos;
}

constexpr bool SameAccessKey(char a, char b) { return FoldAccessKey(a) == FoldAccessKey(b); }

// Every access key is a letter or digit (that each language's caption holds
// it is the catalogue's test); the menu bar's keys differ from each other,
// and the items' keys differ within their menu.
constexpr bool AccessKeysDistinct()
{
    const auto valid = [](char key) {
        return (key >= '0' && key <= '9') || (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
    };
    if (!valid(kEndEntry.AccessKey)) return false;
    for (std::size_t m = 0; m < kExampleMenuCount; ++m) {
        const ExampleMenuInfo& menu = kExampleMenus[m];
        if (!valid(menu.AccessKey) || SameAccessKey(menu.AccessKey, kEndEntry.AccessKey)) return false;
        for (std::size_t n = 0; n < m; ++n)
            if (SameAccessKey(menu.AccessKey, kExampleMenus[n].AccessKey)) return false;
    }
    for (std::size_t i = 0; i < kExampleCount; ++i) {
        const ExampleInfo& e = kExamples[i];
        if (!valid(e.AccessKey)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kExamples[j].Menu == e.Menu && SameAccessKey(kExamples[j].AccessKey, e.AccessKey)) return false;
    }
    return true;
}
static_assert(AccessKeysDistinct());
