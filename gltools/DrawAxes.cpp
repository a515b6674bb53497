/*
 * Draws the three axes as coloured line segments in the current modelview space and puts line
 * width and lighting back afterwards.
 */
#include "GLTools.h"

#include "gltools/PixelScale.h"

void DrawAxes(GLfloat XLength, GLfloat YLength, GLfloat ZLength, GLfloat LineWidth, double PixelRatio)
{
    glDisable(GL_LINE_STIPPLE);
    // Queries like this one are not allowed between glBegin and glEnd, so the state is read
    // beforehand.
    GLfloat widthOnEntry = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &widthOnEntry);
    glLineWidth(ScaledLineWidth(LineWidth, PixelRatio));  // LineWidth pixels of the 96-dpi picture
    // With lighting on, the material and not glColor3f would normally decide the colours of the
    // axes.
    const bool lightingWasOn = glIsEnabled(GL_LIGHTING) != 0;
    if (lightingWasOn) glDisable(GL_LIGHTING);

    glBegin(GL_LINES);
    glColor3f(1.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(XLength, 0.0f, 0.0f);
    glColor3f(0.0f, 1.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, YLength, 0.0f);
    glColor3f(0.0f, 0.0f, 1.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, ZLength);
    glEnd();

    // Lighting comes back only if it was on at entry; the current colour stays blue.
    if (lightingWasOn) glEnable(GL_LIGHTING);
    glLineWidth(widthOnEntry);
}
