// The keyboard's stops over the picture and the way Tab and Shift+Tab walk
// them: each radio group once (at its selected item), then the speed field,
// the two check boxes and the three value fields, in a cycle. From no stop
// Tab goes to the first, Shift+Tab to the last.
#pragma once

#include <cstddef>

enum class FocusStop { RadioGroup1, RadioGroup2, SpinEdit1, CheckBox1, CheckBox2, Wert1, Wert2, Wert3 };
inline constexpr std::size_t kFocusStopCount = 8;
inline constexpr int kNoStop = -1;

// The stop's name, as the window's member and the page's element are called.
const char* FocusStopName(FocusStop stop);

// The stop Tab (forward) or Shift+Tab goes to from the stop at index `at`
// (kNoStop, or anything out of 0 .. kFocusStopCount - 1, for none).
FocusStop NextFocusStop(int at, bool forward);
