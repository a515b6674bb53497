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
// pixels at a ratio of 1).
void SetUpRendering(TDemoState& s, double pixelRatio = 1.0);

// When the window has moved to a screen of another device pixel ratio: the
// fonts are made again for the new ratio (at the same list bases), and the
// line width and point size in force are scaled from the old ratio to the
// new one, so that the next frame is the one a window created on that
// screen, with the same history, draws. Nothing at all while the ratio stays.
void FollowPixelRatio(TDemoState& s, double pixelRatio);

// The start-up of the programs that draw without the window, once their
// context is current: InitGlut, then SetUpRendering.
void StartDrawing(TDemoState& s, double pixelRatio = 1.0);
