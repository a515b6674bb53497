// The one reader of whole numbers on the tools' command lines: an optional
// "+" and then what std::from_chars reads (an optional "-" and decimal
// digits), the whole text and nothing else.
#pragma once

#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>

// How a text reads as a whole number within a range.
enum class IntText {
    Read,        // a whole number in the range
    Malformed,   // no whole number
    OutOfRange,  // a whole number outside the range (also one beyond Int's)
};

template <class Int>
IntText ReadInt(std::string_view text, Int lo, Int hi, Int& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return IntText::Malformed;
    }
    if (first == last) return IntText::Malformed;
    Int v{};
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ptr != last) return IntText::Malformed;
    if (ec == std::errc::result_out_of_range) return IntText::OutOfRange;
    if (ec != std::errc()) return IntText::Malformed;
    if (v < lo || v > hi) return IntText::OutOfRange;
    value = v;
    return IntText::Read;
}

// Any whole number of Int's range.
template <class Int>
bool ParseInt(std::string_view text, Int& value)
{
    return ReadInt(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), value) == IntText::Read;
}
