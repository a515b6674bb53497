// The example scenes, one function per example (its row in app/state/Examples.h
// names it by number), called by DrawExample with the frame's state after
// the title is printed.
#pragma once

#include "app/state/DemoState.h"
#include "app/state/FrameInputs.h"

void DrawExample5_4(TDemoState& s, const FrameInputs& in);   // scaling a cube
void DrawExample5_7(TDemoState& s, const FrameInputs& in);   // cube on a circle
void DrawExample5_10(TDemoState& s, const FrameInputs& in);  // view transformation
void DrawExample5_19(TDemoState& s, const FrameInputs& in);  // clipping
void DrawExample5_20(TDemoState& s, const FrameInputs& in);  // multi-point perspective
void DrawExample5_21(TDemoState& s, const FrameInputs& in);  // parallel projections
void DrawExample5_22(TDemoState& s, const FrameInputs& in);  // swinging cube
void DrawExample5_23(TDemoState& s, const FrameInputs& in);  // solar system
void DrawExample5_24(TDemoState& s, const FrameInputs& in);  // simple robot
void DrawExample5_25(TDemoState& s, const FrameInputs& in);  // cube of cubes
