// Pause and single step of the animation clock, as the window
// "Transformationen" offers them. Plain C++, no toolkit: the tick itself is
// state::Timer1Timer; this only decides whether the timer's tick runs it.
#pragma once

#include "app/state/DemoState.h"

struct TClockPause {
    bool Paused = false;
};

namespace state {

// A tick of the window's timer: runs the clock unless it is paused. True when
// it ran; the window then draws the frame, and otherwise keeps its picture.
inline bool TimerTick(TDemoState& s, const TClockPause& pause)
{
    if (pause.Paused) return false;
    Timer1Timer(s);
    return true;
}

// "Schritt": exactly one tick of the clock, paused or not; the window then
// draws one frame.
inline void SingleStep(TDemoState& s) { Timer1Timer(s); }

}  // namespace state
