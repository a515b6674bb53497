// One frame: clear, viewport, projection, camera, axes, the values taken over
// from the controls, the title and the selected example, then the swap.
#pragma once

#include "app/state/DemoState.h"
#include "app/state/FrameInputs.h"

// Shows the finished frame; the window's swap, or nothing offscreen.
class FrameSurface {
public:
    virtual ~FrameSurface() = default;
    virtual void SwapBuffers() = 0;
};

void FormPaint(TDemoState& s, const FrameInputs& in, FrameSurface& surface);

// The title and the dispatch on CurrentExample.
void DrawExample(TDemoState& s, const FrameInputs& in);
