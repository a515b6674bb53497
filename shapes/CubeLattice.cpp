#include "shapes/Shapes.h"

void DrawCubeLattice(std::uint8_t Kind, GLenum Mode, GLenum PolygonMode, GLfloat Edge, GLenum ShadeModel,
                     double PixelRatio)
{
    // Single-precision loop variables: -3, 0 and 3 are exact, so each loop
    // runs exactly three times, z fastest.
    for (GLfloat x = -3.0f; x <= 3.0f; x += 3.0f) {
        for (GLfloat y = -3.0f; y <= 3.0f; y += 3.0f) {
            for (GLfloat z = -3.0f; z <= 3.0f; z += 3.0f) {
                glPushMatrix();
                glTranslatef(x, y, z);
                if (Kind == 1) DrawSquare(Mode, PolygonMode, Edge, ShadeModel, PixelRatio);
                if (Kind == 2) DrawArrayCube(Mode, PolygonMode, Edge, ShadeModel);
                glPopMatrix();
            }
        }
    }
}
