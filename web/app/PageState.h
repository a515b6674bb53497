// What the page's calls share: the clock's pause, whether the program has
// started, and while the listing is open the record of each frame with the
// changes tried on its calls.
#pragma once

#include "app/state/ClockPause.h"
#include "app/state/FrameInputs.h"
#include "gltools/DrawnTexts.h"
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
    FrameInputs inputs;   // what the last frame was drawn with
    DrawnTexts texts;     // and the texts it drew (the picture's text alternative)
};

PageState& Shared();

// The frame drawn again with the inputs of the last one, recorded into
// record without the changes tried: the lines changes are named by.
void RecordPlainFrame(CallRecord& record);
