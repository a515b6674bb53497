// Reading and stepping the integer of a spin field's text. Plain C++.
#pragma once

#include <cstdint>
#include <string_view>

struct SpinRange {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    // A field has a range only if its ends differ; 0..0 means none.
    bool HasRange() const { return Min != Max; }
    std::int32_t Clamp(std::int64_t v) const;
};

// The integer spelt by text (an optional sign and decimal digits, within
// 32 bits); anything else gives the field's minimum.
std::int32_t ReadSpinText(std::string_view text, std::int32_t fieldMin);
// The same reading: false for a text that spells no such integer.
bool SpinTextValue(std::string_view text, std::int32_t& value);

// The value after an up (+1) or down (-1) step from the current reading,
// limited to the range (and, without one, to 32 bits).
std::int32_t StepSpinValue(std::int32_t reading, int delta, const SpinRange& range);
