// Texts for the page's scripts as JSON, which they read with JSON.parse:
// strings (UTF-8, passed through) and arrays of them.
#pragma once

#include <string>
#include <vector>

// s as a JSON string, in quotes, with quotes, backslashes and control
// characters escaped.
std::string JsonString(const std::string& s);
// The strings as a JSON array of strings.
std::string JsonStrings(const std::vector<std::string>& items);
