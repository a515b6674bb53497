// One catalogue of the program's texts, keyed by what each text is
// ("menu.end", "picture.5.4.title", ...): German as the program has always
// shown it, English beside it. The entries are UTF-8; the picture and the
// menus, whose fonts and tables hold Latin-1, take Latin1(). Every text of
// both editions and of the tools that a user reads comes from here.
#pragma once

#include "CatalogueText.h"
#include "Language.h"

#include <span>
#include <string_view>

// The text in the current language, UTF-8. An unknown key comes back as
// itself, so that a missing entry shows rather than crashes.
const char* Text(const char* key);
// The same text as Latin-1 bytes (a character beyond Latin-1 becomes "?").
const char* Latin1(const char* key);
// The text in the given language, UTF-8.
const char* Text(const char* key, Language language);

// Every entry of every table, in the tables' order; and one entry, or none.
std::span<const CatalogueText> Catalogue();
const CatalogueText* FindText(std::string_view key);
