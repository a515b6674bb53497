// What the drawing needs for the life of the window, set up once the window's
// OpenGL context is current: the two fonts, the motion reset, depth test and
// the lights. The context itself belongs to the window layer.
#pragma once

#include "app/state/DemoState.h"

// freeglut must be initialised once before its solids are drawn; it needs an
// X display with GLX, without which it would end the process. Returns false,
// and leaves freeglut alone, when the display named by DISPLAY cannot be
// opened or has no GLX. Safe to call more than once.
bool InitGlut();

// The creation steps that follow "make the context current", in order. The
// fonts are built for the window's device pixel ratio at creation (15 and 20
// pixels at a ratio of 1) and kept as they are for the life of the window.
void SetUpRendering(TDemoState& s, double pixelRatio = 1.0);

// The start-up of the programs that draw without the window, once their
// context is current: InitGlut, then SetUpRendering.
void StartDrawing(TDemoState& s, double pixelRatio = 1.0);
