// The four integer fields over the picture: the speed and the three values.
// Each field's range (or none), its value at the start, and what happens to
// its text when the keyboard leaves it.
#pragma once

#include "app/state/SpinText.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

enum class ValueField { SpinEdit1, Wert1, Wert2, Wert3 };
inline constexpr std::size_t kValueFieldCount = 4;

struct ValueFieldInfo {
    ValueField Field;
    const char* Name;  // as the window's member and the page's element are called
    SpinRange Range;   // 0..0: none
    std::int32_t Start;
};

// clang-format off
inline constexpr ValueFieldInfo kValueFields[] = {
    {ValueField::SpinEdit1, "SpinEdit1", {0, 0}, 1},
    {ValueField::Wert1, "Wert1", {-20, 6}, 0},
    {ValueField::Wert2, "Wert2", {0, 0}, 0},
    {ValueField::Wert3, "Wert3", {0, 0}, 0},
};
// clang-format on
static_assert(std::size(kValueFields) == kValueFieldCount);

constexpr const ValueFieldInfo& FieldInfo(ValueField f) { return kValueFields[static_cast<std::size_t>(f)]; }

// Where the keyboard went when it left a field.
enum class FocusGoes {
    ToControl,        // another control of the window (Tab, a click on it)
    ToOtherWindow,    // another window or program became active, or nothing has the keyboard
    ToPopUp,          // a context menu or another pop-up opened
    ToMenuBar,        // the menu bar or one of its menus took the keyboard
};

// Whether the field's text is rewritten when the keyboard leaves it for
// `to`, the field reading `reading`: only another control taking the
// keyboard corrects a value outside the field's range (to the nearer end);
// the text of a field without a range, or within it, stays as typed.
bool RewritesOnLeaving(const SpinRange& range, std::int32_t reading, FocusGoes to);
