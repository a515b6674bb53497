// The heading of the text the window "Transformationen" copies and the
// snapshot tool's --explain writes: what the frame listed shows, so that a
// copy in the lecture notes says where it comes from.
#pragma once

#include "app/state/DemoState.h"

#include <string>

// Lines of UTF-8, each ended by a newline: the example ("Beispiel 5.22" or
// "kein Beispiel"), the ticks of the clock since the window was opened (or
// since the snapshot started), the projection, the motion, the speed and
// the three values.
std::string ListingHeading(const TDemoState& s, long ticks);
