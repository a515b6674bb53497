// Independent matrix arithmetic for the picture tests: the tests compute
// where a world point lands in the window from the geometry alone, the same
// way the fixed-function pipeline does, without reading the code under test.
#pragma once

#include <array>
#include <cmath>

namespace testmath {

// Column-major 4x4, as OpenGL stores it.
struct Mat4 {
    std::array<double, 16> m{};
    static Mat4 Identity();
    double& at(int row, int col) { return m[col * 4 + row]; }
    double at(int row, int col) const { return m[col * 4 + row]; }
};

Mat4 operator*(const Mat4& a, const Mat4& b);

Mat4 Perspective(double fovyDeg, double aspect, double zNear, double zFar);
Mat4 Ortho(double l, double r, double b, double t, double n, double f);
Mat4 Frustum(double l, double r, double b, double t, double n, double f);
Mat4 LookAt(double ex, double ey, double ez, double cx, double cy, double cz, double ux, double uy, double uz);
Mat4 Translate(double x, double y, double z);
Mat4 Scale(double x, double y, double z);
Mat4 Rotate(double angleDeg, double x, double y, double z);

struct Viewport {
    int x, y, w, h;
};

struct WindowPoint {
    double x;      // window x, pixels from the left
    double y;      // window y, pixels from the bottom (OpenGL)
    double depth;  // 0..1
    bool inside;   // within the clip volume
};

WindowPoint Project(double x, double y, double z, const Mat4& projection, const Mat4& modelview, Viewport vp);

// The frame's own projection and camera for a client area.
Mat4 FramePerspective(int clientW, int clientH);
Mat4 FrameOrtho(int clientW, int clientH);
Mat4 FrameCamera();

}  // namespace testmath
