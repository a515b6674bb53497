#include "WindowSurface.h"

#include "app/GLPicture.h"

#include <QOpenGLContext>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Whether the first frame is still to be reported.
bool reportFirstFrame = [] {
    const char* v = std::getenv("WG_REPORT_FIRST_FRAME");
    return v && std::strcmp(v, "1") == 0;
}();

void ReportFirstFrame()
{
    reportFirstFrame = false;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(stderr, "wuerfelgeometrik: first frame at %lld.%09ld\n", static_cast<long long>(t.tv_sec), t.tv_nsec);
    std::fflush(stderr);
}

}  // namespace

void WindowSurface::SwapBuffers()
{
    // A window that is not on screen has nothing to show.
    if (!window->isExposed()) return;
    context->swapBuffers(window);
    if (reportFirstFrame) ReportFirstFrame();
}
