/*
 * Holds the language in one variable that the text lookups read at each call, so a switch affects
 * later lookups only.
 */
#include "Language.h"

namespace {
Language current = Language::German;
}

Language CurrentLanguage() { return current; }
void SetLanguage(Language language) { current = language; }

// The match is exact: "EN" gives none.
std::optional<Language> LanguageFromCode(std::string_view code)
{
    if (code == "de") return Language::German;
    if (code == "en") return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) { return language == Language::English ? "en" : "de"; }
