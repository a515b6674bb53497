// Which typed keys an integer field lets through: the digits, the signs,
// the decimal separator, keys that type no character (cursor keys, Home,
// End, Backspace, Delete, Escape, Tab, F-keys) and the editing shortcuts
// (select all, copy, cut, paste, undo, redo). Every other key, Enter among
// them, and every character key held with Ctrl, Alt or Meta, is refused
// (the field beeps).
#pragma once

#include <string_view>

// A key as the window system reports it, described in its own terms by the
// window (Qt) or the page (the browser's key names).
struct FieldKey {
    bool Enter = false;            // Return or Enter
    bool Modifier = false;         // Shift, Ctrl, Alt, Meta, Caps Lock ... alone
    bool EditingShortcut = false;  // one of the field's editing shortcuts
    bool CommandHeld = false;      // Ctrl, Alt or Meta held
    bool CharacterKey = false;     // the key stands for a character (letter, digit, sign, space)
    std::string_view Text;         // what it types, UTF-8; empty when nothing
};

bool FieldAcceptsKey(const FieldKey& key, std::string_view decimalSeparator);
