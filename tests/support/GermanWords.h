// The words of a text that are German: a word of three letters or more that
// stands in a German text of the catalogue and is not one of the few words
// both languages share (GermanWords.cpp). Shared by the tests that look for German in the English
// program (the catalogue, the window's widgets).
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> GermanWordsIn(std::string_view text);
