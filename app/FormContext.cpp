// The main window's OpenGL context: made once the controls are placed for
// the work area, with a message instead of a picture when it cannot be;
// released with the window.
#include "WUERFELGEOMETRIK_U.h"

#include "app/GLPicture.h"
#include "app/state/texts/Texts.h"
#include "render/RenderSetup.h"
#include "render/record/StateInForce.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>

#include <stdexcept>

void TForm1::FormCreate()
{
    // The window is shown maximised: its outer size is the work area's.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    PlaceControls(ComputeLayout(s ? s->availableGeometry().size() : size()));

    try {
        // freeglut's solids need GLX on the display; without it freeglut
        // would end the program.
        if (!InitGlut()) throw std::runtime_error(Text("message.no_glx"));
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setRedBufferSize(8);
        format.setGreenBufferSize(8);
        format.setBlueBufferSize(8);
        format.setAlphaBufferSize(8);
        format.setDepthBufferSize(32);  // the closest available depth is taken
        format.setStencilBufferSize(0);
        format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
        DeviceContext->setFormat(format);
        DeviceContext->create();
        if (!DeviceContext->handle()) throw std::runtime_error(Text("message.no_gl_window"));
        if (FailContextCreation) throw std::runtime_error(Text("message.no_gl_context"));
        // The context about to be made starts from OpenGL's initial state.
        ResetStateInForce();
        RenderContext = new QOpenGLContext(this);
        RenderContext->setFormat(format);
        if (!RenderContext->create()) throw std::runtime_error(Text("message.no_gl_context"));
        if (!RenderContext->makeCurrent(DeviceContext))
            throw std::runtime_error(Text("message.gl_context_not_current"));
    } catch (const std::exception& e) {
        delete RenderContext;
        RenderContext = nullptr;
        QMessageBox::critical(nullptr, windowTitle(), QString::fromUtf8(e.what()));
        return;
    }
    // The fonts are built for the screen the window is on now.
    SetUpRendering(DemoState, DeviceContext->devicePixelRatio());

    DeviceContext->OnExpose = [this] { FormPaint(); };
}

void TForm1::FormDestroy()
{
    if (!RenderContext) return;
    if (QOpenGLContext::currentContext() == RenderContext) RenderContext->doneCurrent();
    delete RenderContext;
    RenderContext = nullptr;
}
