// A catalogue text with its numbers and words put in: "%1" and "%2" stand
// where the first and the second value go, in whatever order the language
// puts them ("Zeile %1 gibt es nicht", "Line %1 does not exist").
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);
