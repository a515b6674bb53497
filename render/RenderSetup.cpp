#include "RenderSetup.h"

#include "gltools/GLTools.h"
#include "gltools/PixelScale.h"
#include "render/ColorTable.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <initializer_list>

namespace {

bool DisplayHasGlx()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    int errorBase = 0, eventBase = 0;
    const bool glx = glXQueryExtension(display, &errorBase, &eventBase);
    XCloseDisplay(display);
    return glx;
}

}  // namespace

bool InitGlut()
{
    static bool initialised = false;
    if (initialised) return true;
    if (!DisplayHasGlx()) return false;
    initialised = true;
    static char name[] = "wuerfelgeometrik";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    return true;
}

void StartDrawing(TDemoState& s, double pixelRatio)
{
    InitGlut();
    SetUpRendering(s, pixelRatio);
}

namespace {

void BuildFonts(const TDemoState& s, double pixelRatio)
{
    BuildFontLists(s.SmallFontBase, "Arial", ScaledFontHeight(15, pixelRatio));
    BuildFontLists(s.LargeFontBase, "Arial", ScaledFontHeight(20, pixelRatio));
}

}  // namespace

void SetUpRendering(TDemoState& s, double pixelRatio)
{
    s.SmallFontBase = glGenLists(256);
    s.LargeFontBase = glGenLists(256);
    BuildFonts(s, pixelRatio);
    s.FontPixelRatio = ValidPixelRatio(pixelRatio);

    // Lines and points that no example has sized yet are one pixel of the
    // 96-dpi picture wide. At a ratio of 1 that is OpenGL's own start value
    // and nothing is set.
    const double ratio = ValidPixelRatio(pixelRatio);
    if (ratio != 1.0) {
        glLineWidth(static_cast<GLfloat>(ratio));
        glPointSize(static_cast<GLfloat>(ratio));
    }

    state::ResetMotion(s);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);

    // Set while the modelview matrix is still the identity: the position is
    // fixed in eye coordinates and moves with the camera.
    glLightfv(GL_LIGHT1, GL_AMBIENT, Grey);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, White);
    glLightfv(GL_LIGHT1, GL_SPECULAR, White);
    glLightfv(GL_LIGHT1, GL_POSITION, LightPosition);

    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);

    state::ResetCounters(s);
}

void FollowPixelRatio(TDemoState& s, double pixelRatio)
{
    const double ratio = ValidPixelRatio(pixelRatio);
    if (ratio == s.FontPixelRatio) return;
    // Emptied first: a glyph the font cannot give at the new size is drawn
    // as nothing, as in a window created at that ratio.
    for (const GLuint base : {s.SmallFontBase, s.LargeFontBase})
        for (GLuint code = 0; base != 0 && code < 256; ++code) {
            glNewList(base + code, GL_COMPILE);
            glEndList();
        }
    BuildFonts(s, ratio);
    GLfloat width = 1.0f, size = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_POINT_SIZE, &size);
    const double scale = ratio / s.FontPixelRatio;
    glLineWidth(static_cast<GLfloat>(width * scale));
    glPointSize(static_cast<GLfloat>(size * scale));
    s.FontPixelRatio = ratio;
}
