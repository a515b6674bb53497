#include "shapes/Shapes.h"

const GLubyte CubeFaceIndices[24] = {
    0, 1, 2, 3,  // front, z = +h
    6, 7, 3, 2,  // top, y = +h
    0, 3, 7, 4,  // left, x = -h
    5, 6, 2, 1,  // right, x = +h
    4, 5, 1, 0,  // bottom, y = -h
    4, 7, 6, 5,  // back, z = -h
};

void DrawArrayCube(GLenum Mode, GLenum PolygonMode, GLfloat Edge, GLenum ShadeModel)
{
    const GLfloat h = 0.5f * Edge;

    // Both arrays belong to this call; the client state that points at them
    // is switched off again before they go.
    const GLfloat vertices[24] = {
        -h, -h, +h,  //
        +h, -h, +h,  //
        +h, +h, +h,  //
        -h, +h, +h,  //
        -h, -h, -h,  //
        +h, -h, -h,  //
        +h, +h, -h,  //
        -h, +h, -h,  //
    };
    const GLfloat colours[24] = {
        1.0f, 0.5f, 1.0f,  //
        1.0f, 1.0f, 0.5f,  //
        0.5f, 1.0f, 0.5f,  //
        1.0f, 0.5f, 0.5f,  //
        0.5f, 0.5f, 1.0f,  //
        0.5f, 1.0f, 1.0f,  //
        1.0f, 1.0f, 1.0f,  //
        0.5f, 0.5f, 0.5f,  //
    };

    glDisable(GL_LIGHTING);
    glShadeModel(ShadeModel);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glColorPointer(3, GL_FLOAT, 0, colours);
    glPolygonMode(GL_FRONT_AND_BACK, PolygonMode);
    glDrawElements(Mode, 24, GL_UNSIGNED_BYTE, CubeFaceIndices);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}
