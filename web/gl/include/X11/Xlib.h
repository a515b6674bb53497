// The page has no X display: XOpenDisplay gives none (web/gl/NoDisplay.cpp).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _XDisplay Display;

Display* XOpenDisplay(const char* name);
int XCloseDisplay(Display* display);

#ifdef __cplusplus
}
#endif
