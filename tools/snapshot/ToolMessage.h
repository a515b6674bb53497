// The tool's messages from the catalogue (tool.*): the text of a key in the
// current language with %1, %2, ... replaced by the values given.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

std::string Message(const char* key, std::initializer_list<std::string_view> values = {});
