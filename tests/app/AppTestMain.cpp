// The window tests need a QApplication on an X display; listing the tests
// (as the build does to discover them) needs neither. Built with
// WG_QT_SCALE_FACTOR, the same tests' set-up runs with Qt scaling every
// logical pixel to that many device pixels (a high-resolution screen); the
// factor must be in the environment before the application object exists.
#include <QApplication>
#include <QTemporaryDir>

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
        std::fprintf(stderr, "%s: an X display is needed (set DISPLAY, e.g. to an Xvfb server)\n", argv[0]);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
#ifdef WG_QT_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", WG_QT_SCALE_FACTOR);
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
#endif
    // Settings the window keeps (QSettings) go to a folder of this run's own:
    // every test starts without any, and the user's are never touched.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
