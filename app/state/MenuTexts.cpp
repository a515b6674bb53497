#include "MenuTexts.h"

#include "texts/Texts.h"

#include <string>

namespace {

// The key of a text named by an example's number, "menu.item.5.4".
const char* ByNumber(const char* prefix, const char* number)
{
    thread_local std::string key;
    key = prefix;
    key += number;
    return FindText(key) ? Latin1(key.c_str()) : "";
}

}  // namespace

const char* ExampleMenuText(const ExampleInfo& example) { return ByNumber("menu.item.", example.Number); }

// A menu is named by the first example it holds.
const char* ExampleMenuTitle(const ExampleMenuInfo& menu)
{
    for (const ExampleInfo& e : kExamples)
        if (e.Menu == menu.Menu) return ByNumber("menu.title.", e.Number);
    return "";
}

const char* EndEntryTitle() { return Latin1("menu.end"); }
