#include "RenderSetup.h"

#include "gltools/GLTools.h"
#include "render/ColorTable.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

void InitGlut()
{
    static bool initialised = false;
    if (initialised) return;
    initialised = true;
    static char name[] = "wuerfelgeometrik";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
}

void SetUpRendering(TDemoState& s)
{
    s.SmallFontBase = glGenLists(256);
    BuildFontLists(s.SmallFontBase, "Arial", 15);
    s.LargeFontBase = glGenLists(256);
    BuildFontLists(s.LargeFontBase, "Arial", 20);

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
