// The page has no X display and no GLX: the one query the start-up makes
// answers "none" (web/gl/NoDisplay.cpp).
#pragma once

#include <GL/gl.h>
#include <X11/Xlib.h>

#ifdef __cplusplus
extern "C" {
#endif

int glXQueryExtension(Display* display, int* errorBase, int* eventBase);

#ifdef __cplusplus
}
#endif
