/*
 * Parses, steps and limits a spin field's integer. Sums and digits are gathered in 64 bits and
 * narrowed only after a limit check, so no 32-bit overflow can occur on the way.
 */
#include "SpinText.h"

#include <cstdint>
#include <limits>

std::int32_t SpinRange::Clamp(std::int64_t v) const
{
    if (HasRange()) {
        if (v < Min) return Min;
        if (v > Max) return Max;
        return static_cast<std::int32_t>(v);
    }
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

std::int32_t ReadSpinText(std::string_view text, std::int32_t fieldMin)
{
    std::int32_t value = 0;
    return SpinTextValue(text, value) ? value : fieldMin;
}

bool SpinTextValue(std::string_view text, std::int32_t& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // An empty text or a lone sign spells no number.
    if (i == text.size()) return false;
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        // Checking after every digit keeps magnitude small however long the text is; value stays
        // untouched on failure.
        if (magnitude > limit) return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

std::int32_t StepSpinValue(std::int32_t reading, int delta, const SpinRange& range)
{
    // Without a range, 2147483647 plus 1 stays 2147483647.
    return range.Clamp(static_cast<std::int64_t>(reading) + delta);
}
