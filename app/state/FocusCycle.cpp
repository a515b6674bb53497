/*
 * Names the keyboard stops and steps through them by index, wrapping at both ends.
 */
#include "FocusCycle.h"

const char* FocusStopName(FocusStop stop)
{
    switch (stop) {
    case FocusStop::RadioGroup1: return "RadioGroup1";
    case FocusStop::RadioGroup2: return "RadioGroup2";
    case FocusStop::SpinEdit1: return "SpinEdit1";
    case FocusStop::CheckBox1: return "CheckBox1";
    case FocusStop::CheckBox2: return "CheckBox2";
    case FocusStop::Wert1: return "Wert1";
    case FocusStop::Wert2: return "Wert2";
    case FocusStop::Wert3: return "Wert3";
    }
    return "";
}

FocusStop NextFocusStop(int at, bool forward)
{
    constexpr int n = static_cast<int>(kFocusStopCount);
    if (at < 0 || at >= n) return static_cast<FocusStop>(forward ? 0 : n - 1);
    // Adding n - 1 steps back without a negative operand for %: from 0 with n = 8, (0 + 7) % 8
    // gives 7.
    return static_cast<FocusStop>((at + (forward ? 1 : n - 1)) % n);
}
