// What the page's calls share: the clock's pause, whether the program has
// started, and while the listing is open the record of each frame with the
// changes tried on its calls.
#pragma once

#include "app/state/ClockPause.h"
#include "render/record/CallChanges.h"
#include "render/record/CallRecord.h"

#include <string>

struct PageState {
    TClockPause pause;
    bool started = false;
    bool recording = false;
    long ticksSinceOpened = 0;  // ticks of the clock since the listing was opened
    CallRecord record;
    CallChanges changes;
};

PageState& Shared();
