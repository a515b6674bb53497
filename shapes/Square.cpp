#include "shapes/Shapes.h"

#include "gltools/PixelScale.h"
#include "render/ColorTable.h"

void DrawSquare(GLenum Mode, GLenum PolygonMode, GLfloat Edge, GLenum ShadeModel, double PixelRatio)
{
    const GLfloat h = 0.5f * Edge;
    glShadeModel(ShadeModel);
    glPolygonMode(GL_FRONT_AND_BACK, PolygonMode);
    // Only the ambient terms: the square is lit with the current normal and
    // the other material terms that earlier drawing left.
    glMaterialfv(GL_FRONT, GL_AMBIENT, Blue);
    glMaterialfv(GL_BACK, GL_AMBIENT, Red);
    glEnable(GL_LIGHTING);
    glPointSize(ScaledPointSize(4.0f, PixelRatio));
    glLineWidth(ScaledLineWidth(2.0f, PixelRatio));
    glBegin(Mode);
    glVertex3f(h, h, 0.0f);
    glVertex3f(-h, h, 0.0f);
    glVertex3f(-h, -h, 0.0f);
    glVertex3f(h, -h, 0.0f);
    glEnd();
}
