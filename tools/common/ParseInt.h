// The one reader of whole numbers on the tools' command lines: an optional
// "+" and then what std::from_chars reads (an optional "-" and decimal
// digits), the whole text and nothing else, within the range of Int.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

template <class Int>
bool ParseInt(std::string_view text, Int& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    Int v{};
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last) return false;
    value = v;
    return true;
}
