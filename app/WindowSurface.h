// Where a frame of the main window goes: the picture window, whose buffers
// the context swaps. With WG_REPORT_FIRST_FRAME=1 in the environment (the
// benchmark sets it) the program writes the CLOCK_MONOTONIC time of its
// first frame on screen to standard error, once.
#pragma once

#include "render/Frame.h"

class GLPicture;
class QOpenGLContext;

class WindowSurface : public FrameSurface {
public:
    WindowSurface(QOpenGLContext* c, GLPicture* w) : context(c), window(w) {}
    void SwapBuffers() override;

private:
    QOpenGLContext* context;
    GLPicture* window;
};
