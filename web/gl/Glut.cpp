// The GLUT solids as freeglut draws them: the cube from its six faces, each
// split into two triangles, and the sphere from its precomputed circle
// tables, as triangle strips from pole to pole about the z axis. freeglut
// draws them from vertex arrays, which leave the current normal as it was;
// so do these. Also the start-up calls that need no display here.
#include "GLState.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace wgl;

namespace {

struct KeepNormal {
    float saved[3];
    KeepNormal()
    {
        const float* n = Ctx().normal;
        saved[0] = n[0], saved[1] = n[1], saved[2] = n[2];
    }
    ~KeepNormal() { Normal(saved[0], saved[1], saved[2]); }
};

constexpr float kCubeVertices[8][3] = {{.5f, .5f, .5f},   {-.5f, .5f, .5f}, {-.5f, -.5f, .5f}, {.5f, -.5f, .5f},
                                       {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f}, {-.5f, -.5f, -.5f}};
constexpr float kCubeNormals[6][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
constexpr int kCubeFaces[6][4] = {{0, 1, 2, 3}, {0, 3, 4, 5}, {0, 5, 6, 1}, {1, 6, 7, 2}, {7, 4, 3, 2}, {4, 7, 6, 5}};

// sin and cos at n steps around the circle (a negative n goes the other
// way), or half of it, in single precision.
void CircleTable(std::vector<float>& sint, std::vector<float>& cost, int n, bool halfCircle)
{
    const int size = std::abs(n);
    const float angle = (halfCircle ? 1 : 2) * static_cast<float>(M_PI) / static_cast<float>(n == 0 ? 1 : n);
    sint.assign(static_cast<std::size_t>(size) + 1, 0.0f);
    cost.assign(static_cast<std::size_t>(size) + 1, 0.0f);
    sint[0] = 0.0f;
    cost[0] = 1.0f;
    for (int i = 1; i < size; ++i) {
        sint[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(angle * i));
        cost[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(angle * i));
    }
    if (halfCircle) {
        sint[static_cast<std::size_t>(size)] = 0.0f;
        cost[static_cast<std::size_t>(size)] = -1.0f;
    } else {
        sint[static_cast<std::size_t>(size)] = sint[0];
        cost[static_cast<std::size_t>(size)] = cost[0];
    }
}

}  // namespace

extern "C" {

void glutInit(int*, char**) {}

void glutSolidCube(double size)
{
    const KeepNormal keep;
    const float s = static_cast<float>(size);
    Begin(GL_TRIANGLES);
    for (int f = 0; f < 6; ++f) {
        Normal(kCubeNormals[f][0], kCubeNormals[f][1], kCubeNormals[f][2]);
        for (const int k : {0, 1, 2, 0, 2, 3}) {
            const float* v = kCubeVertices[kCubeFaces[f][k]];
            Vertex(v[0] * s, v[1] * s, v[2] * s);
        }
    }
    End();
}

void glutSolidSphere(double radius, GLint slices, GLint stacks)
{
    if (slices == 0 || stacks < 2) return;
    const KeepNormal keep;
    const float r = static_cast<float>(radius);
    std::vector<float> sint1, cost1, sint2, cost2;
    CircleTable(sint1, cost1, -slices, false);
    CircleTable(sint2, cost2, stacks, true);
    // The vertices: the top, the rings of stacks 1 .. stacks-1, the bottom.
    const int count = slices * (stacks - 1) + 2;
    std::vector<float> pos(static_cast<std::size_t>(count) * 3), nor(static_cast<std::size_t>(count) * 3);
    pos[2] = r;
    nor[2] = 1.0f;
    std::size_t at = 3;
    for (int i = 1; i < stacks; ++i)
        for (int j = 0; j < slices; ++j, at += 3) {
            const float x = cost1[static_cast<std::size_t>(j)] * sint2[static_cast<std::size_t>(i)];
            const float y = sint1[static_cast<std::size_t>(j)] * sint2[static_cast<std::size_t>(i)];
            const float z = cost2[static_cast<std::size_t>(i)];
            pos[at] = x * r, pos[at + 1] = y * r, pos[at + 2] = z * r;
            nor[at] = x, nor[at + 1] = y, nor[at + 2] = z;
        }
    pos[at + 2] = -r;
    nor[at + 2] = -1.0f;
    auto vertex = [&](int k) {
        const std::size_t i = static_cast<std::size_t>(k) * 3;
        Normal(nor[i], nor[i + 1], nor[i + 2]);
        Vertex(pos[i], pos[i + 1], pos[i + 2]);
    };
    // The top stack, the middle stacks and the bottom stack, one strip each.
    Begin(GL_TRIANGLE_STRIP);
    for (int j = 0; j < slices; ++j) {
        vertex(j + 1);
        vertex(0);
    }
    vertex(1);
    vertex(0);
    End();
    for (int i = 0; i < stacks - 2; ++i) {
        const int offset = 1 + i * slices;
        Begin(GL_TRIANGLE_STRIP);
        for (int j = 0; j < slices; ++j) {
            vertex(offset + j + slices);
            vertex(offset + j);
        }
        vertex(offset + slices);
        vertex(offset);
        End();
    }
    const int offset = 1 + (stacks - 2) * slices;
    Begin(GL_TRIANGLE_STRIP);
    for (int j = 0; j < slices; ++j) {
        vertex(count - 1);
        vertex(offset + j);
    }
    vertex(count - 1);
    vertex(offset);
    End();
}

// No X display and no GLX in the page.
Display* XOpenDisplay(const char*) { return nullptr; }
int XCloseDisplay(Display*) { return 0; }
int glXQueryExtension(Display*, int*, int*) { return 0; }

}  // extern "C"
