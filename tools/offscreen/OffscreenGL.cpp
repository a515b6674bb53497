/*
 * Makes an OpenGL context that draws into a GLX pbuffer and reads the finished picture back as
 * rows of RGB bytes. The constructor goes from display to pixel format, pbuffer, context and
 * current context, and each step needs the one before. Release undoes whatever part of that was
 * reached, for a failed constructor as well as for the destructor. Reading back needs the context
 * to be current still.
 */
#include "OffscreenGL.h"

#include "render/RenderSetup.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <string>

// The header only declares this name, so its users do not take in the Xlib and GLX headers. A
// member that is null or 0 marks a step not reached, which is how Release knows what to undo.
struct OffscreenGLImpl {
    Display* display = nullptr;
    GLXPbuffer pbuffer = 0;
    GLXContext context = nullptr;
};

namespace {

GLXFBConfig ChooseConfig(Display* display, bool doubleBuffered)
{
    // clang-format off
    const int attributes[] = {
        GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT,
        GLX_RENDER_TYPE, GLX_RGBA_BIT,
        GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
        GLX_DEPTH_SIZE, 1,
        GLX_STENCIL_SIZE, 0,
        GLX_DOUBLEBUFFER, doubleBuffered ? True : False,
        None};
    // clang-format on
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (!configs) return nullptr;
    // The closest to 32 depth bits without stencil, accumulation or aux
    // buffers; glXChooseFBConfig already sorts by its own rules.
    GLXFBConfig best = nullptr;
    int bestScore = -1;
    for (int i = 0; i < count; ++i) {
        int depth = 0, stencil = 0, accum = 0, aux = 0, alpha = 0;
        glXGetFBConfigAttrib(display, configs[i], GLX_DEPTH_SIZE, &depth);
        glXGetFBConfigAttrib(display, configs[i], GLX_STENCIL_SIZE, &stencil);
        glXGetFBConfigAttrib(display, configs[i], GLX_ACCUM_RED_SIZE, &accum);
        glXGetFBConfigAttrib(display, configs[i], GLX_AUX_BUFFERS, &aux);
        glXGetFBConfigAttrib(display, configs[i], GLX_ALPHA_SIZE, &alpha);
        // Depth outweighs the rest: 24 bits with 8 of stencil and 8 of alpha score 96 - 16 + 1 =
        // 81, while 32 bits with nothing else score 128. On equal scores the earlier format stays,
        // which keeps the server's order.
        const int score = depth * 4 - stencil * 2 - accum - aux * 8 + (alpha == 8 ? 1 : 0);
        if (score > bestScore) {
            bestScore = score;
            best = configs[i];
        }
    }
    // This frees only the array; the chosen handle stays valid.
    XFree(configs);
    return best;
}

}  // namespace

OffscreenGL::OffscreenGL(int maxWidth, int maxHeight)
    : impl_(new OffscreenGLImpl),
      maxWidth_(maxWidth),
      maxHeight_(maxHeight)
{
    // A constructor that throws gets no destructor call, so what was opened so far must be
    // released here.
    auto fail = [this](const std::string& what) {
        Release();
        throw std::runtime_error(what);
    };
    if (maxWidth <= 0 || maxHeight <= 0) fail("offscreen surface needs a positive size");
    // A busy server may refuse a connection for a moment (many test
    // processes connect at once): try again briefly before giving up.
    for (int attempt = 0; attempt < 20 && !impl_->display; ++attempt) {
        impl_->display = XOpenDisplay(nullptr);
        // Waiting makes sense only when a display is named; without one the first failure is
        // final. Twenty tries with a tenth of a second between them take about two seconds.
        if (!impl_->display && std::getenv("DISPLAY") && *std::getenv("DISPLAY"))
            usleep(100000);
        else
            break;
    }
    if (!impl_->display) fail("cannot open the X display (is DISPLAY set?)");
    int errorBase = 0, eventBase = 0;
    if (!glXQueryExtension(impl_->display, &errorBase, &eventBase)) fail("the X display has no GLX");
    GLXFBConfig config = ChooseConfig(impl_->display, true);
    // Only a server without a double-buffered format gets here; drawing then goes to the front
    // buffer, which is why ReadRGB asks for the draw buffer instead of assuming the back one.
    if (!config) config = ChooseConfig(impl_->display, false);
    if (!config) fail("no GLX pbuffer format with RGBA and depth");
    glXGetFBConfigAttrib(impl_->display, config, GLX_DEPTH_SIZE, &depthBits_);
    const int pbufferAttributes[] = {
        GLX_PBUFFER_WIDTH, maxWidth, GLX_PBUFFER_HEIGHT, maxHeight, GLX_PRESERVED_CONTENTS, True, None};
    impl_->pbuffer = glXCreatePbuffer(impl_->display, config, pbufferAttributes);
    if (!impl_->pbuffer) fail("cannot create a GLX pbuffer");
    impl_->context = glXCreateNewContext(impl_->display, config, GLX_RGBA_TYPE, nullptr, True);
    if (!impl_->context) fail("cannot create an OpenGL context");
    if (!glXMakeContextCurrent(impl_->display, impl_->pbuffer, impl_->pbuffer, impl_->context))
        fail("cannot make the OpenGL context current");
}

OffscreenGL::~OffscreenGL() { Release(); }

void OffscreenGL::Release()
{
    // Setting impl_ to null at the end makes a second call do nothing. The context is let go
    // before it is destroyed, and the display closes last because the other calls need it.
    if (!impl_) return;
    if (impl_->display) {
        if (impl_->context) {
            glXMakeContextCurrent(impl_->display, None, None, nullptr);
            glXDestroyContext(impl_->display, impl_->context);
        }
        if (impl_->pbuffer) glXDestroyPbuffer(impl_->display, impl_->pbuffer);
        XCloseDisplay(impl_->display);
    }
    delete impl_;
    impl_ = nullptr;
}

std::vector<std::uint8_t> OffscreenGL::ReadRGB(int width, int height) const
{
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 3);
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    // The read buffer is not part of the client state pushed below, so it is saved and put back by
    // hand.
    glReadBuffer(static_cast<GLenum>(drawBuffer));
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // With the default alignment of 4, a row of 5 pixels would take 16 bytes instead of 15 and
    // overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    glPopClientAttrib();
    glReadBuffer(static_cast<GLenum>(readBuffer));
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    // OpenGL gives the bottom row first: with a height of 3, row 0 of the result comes from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    topDown.data() + static_cast<std::size_t>(y) * row);
    return topDown;
}

std::unique_ptr<OffscreenGL> StartOffscreen(TDemoState& s, int width, int height, double pixelRatio)
{
    auto gl = std::make_unique<OffscreenGL>(width, height);
    StartDrawing(s, pixelRatio);
    return gl;
}
