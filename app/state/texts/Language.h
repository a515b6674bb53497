// The language the program speaks: German, its own and the default whatever
// the system's locale, or English when the user asks for it (--language en,
// the page's "sprache=en"). Chosen once at the start; the tests switch it.
#pragma once

#include <optional>
#include <string_view>

enum class Language { German, English };

Language CurrentLanguage();
void SetLanguage(Language language);

// "de" or "en" (as typed on a command line or in an address), or none.
std::optional<Language> LanguageFromCode(std::string_view code);
const char* LanguageCode(Language language);  // "de" or "en"
