// The window tests need a QApplication on an X display; listing the tests
// (as the build does to discover them) needs neither.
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
        std::fprintf(stderr, "app_tests: an X display is needed (set DISPLAY, e.g. to an Xvfb server)\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
