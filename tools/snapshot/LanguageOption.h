// --language de|en: the language of the picture's texts, of --explain and of
// --list-examples. It is set before anything else is read, drawn or listed.
#pragma once

#include <string>
#include <vector>

// The language code after --language to the program's language; false with
// a one-line message for a missing or unknown code.
bool ReadLanguage(const std::string* code, std::string& error);

// Sets the language the last --language of args names (German without one);
// false with the message for a bad one.
bool SetLanguageOption(const std::vector<std::string>& args, std::string& error);
