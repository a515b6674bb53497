// The example scenes, one function per example, called by DrawExample with
// the frame's state after the title is printed.
#pragma once

#include "app/state/DemoState.h"
#include "app/state/FrameInputs.h"

void DrawExample5_4(TDemoState& s, const FrameInputs& in);   // id 1, scaling a cube
void DrawExample5_7(TDemoState& s, const FrameInputs& in);   // id 2, cube on a circle
void DrawExample5_10(TDemoState& s, const FrameInputs& in);  // id 11, view transformation
void DrawExample5_19(TDemoState& s, const FrameInputs& in);  // id 12, clipping
void DrawExample5_20(TDemoState& s, const FrameInputs& in);  // id 21, multi-point perspective
void DrawExample5_21(TDemoState& s, const FrameInputs& in);  // id 22, parallel projections
void DrawExample5_22(TDemoState& s, const FrameInputs& in);  // id 31, swinging cube
void DrawExample5_23(TDemoState& s, const FrameInputs& in);  // id 32, solar system
void DrawExample5_24(TDemoState& s, const FrameInputs& in);  // id 33, simple robot
void DrawExample5_25(TDemoState& s, const FrameInputs& in);  // id 41, cube of cubes
