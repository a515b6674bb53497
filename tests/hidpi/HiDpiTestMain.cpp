// The main window on a high-resolution screen: the same window tests' set-up
// with Qt scaling every logical pixel to two device pixels. The scale factor
// must be in the environment before the application object exists, so these
// tests run in a process of their own.
#include <QApplication>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cfenv>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
    ::testing::InitGoogleTest(&argc, argv);
    if (listing) return RUN_ALL_TESTS();

    fedisableexcept(FE_ALL_EXCEPT);
    if (Display* d = XOpenDisplay(nullptr)) {
        XCloseDisplay(d);
    } else {
        std::fprintf(stderr, "hidpi_tests: an X display is needed (set DISPLAY, e.g. to an Xvfb server)\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", "2");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
