#include "GLTools.h"

namespace {

struct Face {
    GLfloat color[3];
    GLfloat normal[3];
    GLfloat corners[4][3];  // in units of the half edge
};

// Each face is wound clockwise as seen from outside; with face culling on the
// cube therefore shows the inner sides of its far faces.
constexpr Face kFaces[6] = {
    {{1, 0, 1}, {0, -1, 0}, {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}}},
    {{0, 1, 1}, {0, 1, 0}, {{-1, 1, 1}, {-1, 1, -1}, {1, 1, -1}, {1, 1, 1}}},
    {{1, 0, 0}, {0, 0, 1}, {{-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}}},
    {{0, 0, 1}, {0, 0, -1}, {{1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}}},
    {{0, 1, 0}, {-1, 0, 0}, {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}}},
    {{1, 1, 0}, {1, 0, 0}, {{1, -1, 1}, {1, 1, 1}, {1, 1, -1}, {1, -1, -1}}},
};

}  // namespace

void DrawColorCube(GLfloat HalfEdge)
{
    const GLfloat h = HalfEdge;
    const GLfloat m = -HalfEdge;
    for (const Face& f : kFaces) {
        glBegin(GL_POLYGON);
        glColor3f(f.color[0], f.color[1], f.color[2]);
        glNormal3f(f.normal[0], f.normal[1], f.normal[2]);
        for (const auto& c : f.corners) glVertex3f(c[0] > 0 ? h : m, c[1] > 0 ? h : m, c[2] > 0 ? h : m);
        glEnd();
    }
}
