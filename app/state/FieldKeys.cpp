#include "FieldKeys.h"

bool FieldAcceptsKey(const FieldKey& key, std::string_view decimalSeparator)
{
    if (key.Enter) return false;
    if (key.Modifier || key.EditingShortcut) return true;
    // With Ctrl, Alt or Meta held a key types nothing: a character key is
    // refused, a key without one passes.
    if (key.CommandHeld) return !key.CharacterKey;
    const std::string_view t = key.Text;
    if (t.empty()) return true;
    // Backspace, Escape, Tab and Delete type a control character.
    if (t.size() == 1 && (static_cast<unsigned char>(t[0]) < 0x20 || t[0] == 0x7F)) return true;
    if (!decimalSeparator.empty() && t == decimalSeparator) return true;
    for (const char c : t)
        if (!(c >= '0' && c <= '9') && c != '+' && c != '-') return false;
    return true;
}
