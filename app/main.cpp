// Start and end of the program: the main window runs until it is closed.
#include "app/CommandLine.h"
#include "app/ProcessSetup.h"
#include "app/WUERFELGEOMETRIK_U.h"

#include <QApplication>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool applicationStarting = false;

// While the application object is built, a fatal toolkit error (no display,
// no platform plugin) ends the program with one line instead of an abort.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg && applicationStarting) {
        std::fprintf(stderr, "wuerfelgeometrik: cannot start the window system: %s\n",
                     message.simplified().toLocal8Bit().constData());
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    SetUpProcess();

    // The language is chosen before any widget exists; a bad option ends the
    // program before it looks for a display.
    const CommandLine options = ReadCommandLine({argv + 1, argv + argc});
    if (options.Chosen) SetLanguage(*options.Chosen);
    if (!options.Error.empty()) {
        std::fprintf(stderr, "wuerfelgeometrik: %s\n", options.Error.c_str());
        return 2;
    }
    if (options.Help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (options.Version) {
        std::printf("wuerfelgeometrik %s\n", WG_VERSION);
        return 0;
    }

    // The picture needs GLX: under Wayland run through XWayland.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (std::getenv("WAYLAND_DISPLAY") && (!platform || !*platform)) setenv("QT_QPA_PLATFORM", "xcb", 1);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "wuerfelgeometrik: cannot open the X display \"%s\"\n", name ? name : "");
        return 1;
    }

    const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    applicationStarting = true;
    QApplication app(argc, argv);
    applicationStarting = false;
    qInstallMessageHandler(previous);
    // Closed only now: an X server whose last client leaves resets itself,
    // which would hold up the toolkit's own connection.
    XCloseDisplay(display);

    Form1 = new TForm1();
    Form1->ShowMaximisedOnWorkArea();
    const int code = app.exec();
    delete Form1;  // FormDestroy deletes the rendering context
    return code;
}
