/*
 * Builds the projection, camera and model matrices of the fixed-function pipeline and carries a
 * point through them to window coordinates. Matrices act on column vectors, so in a product the
 * right-hand factor works first. The frame functions put fixed view numbers into Perspective,
 * Ortho and LookAt; Project takes such a projection and a modelview, multiplies them, tests the
 * clip volume and divides by w.
 */
#include "Projection.h"

namespace testmath {

Mat4 Mat4::Identity()
{
    Mat4 r;
    for (int i = 0; i < 4; ++i) r.at(i, i) = 1;
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b)
{
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a.at(i, k) * b.at(k, j);
            r.at(i, j) = s;
        }
    return r;
}

Mat4 Perspective(double fovyDeg, double aspect, double zNear, double zFar)
{
    // Dividing by 360 gives half the angle in radians: 90 degrees become pi/4, whose tangent is 1,
    // so f is 1.
    const double f = 1.0 / std::tan(fovyDeg * M_PI / 360.0);
    Mat4 r;
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    r.at(2, 2) = (zFar + zNear) / (zNear - zFar);
    r.at(2, 3) = 2 * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so points in front of the eye, where z is negative, get a positive w.
    r.at(3, 2) = -1;
    return r;
}

Mat4 Ortho(double l, double r, double b, double t, double n, double f)
{
    Mat4 m = Mat4::Identity();
    m.at(0, 0) = 2 / (r - l);
    m.at(1, 1) = 2 / (t - b);
    m.at(2, 2) = -2 / (f - n);
    m.at(0, 3) = -(r + l) / (r - l);
    m.at(1, 3) = -(t + b) / (t - b);
    m.at(2, 3) = -(f + n) / (f - n);
    return m;
}

Mat4 Frustum(double l, double r, double b, double t, double n, double f)
{
    Mat4 m;
    m.at(0, 0) = 2 * n / (r - l);
    m.at(1, 1) = 2 * n / (t - b);
    m.at(0, 2) = (r + l) / (r - l);
    m.at(1, 2) = (t + b) / (t - b);
    m.at(2, 2) = -(f + n) / (f - n);
    m.at(2, 3) = -2 * f * n / (f - n);
    m.at(3, 2) = -1;
    return m;
}

// The eye must differ from the centre, and the up vector must not be parallel to the view; either
// would leave a zero length to divide by.
Mat4 LookAt(double ex, double ey, double ez, double cx, double cy, double cz, double ux, double uy, double uz)
{
    double f[3] = {cx - ex, cy - ey, cz - ez};
    double fl = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    for (double& v : f) v /= fl;
    double s[3] = {f[1] * uz - f[2] * uy, f[2] * ux - f[0] * uz, f[0] * uy - f[1] * ux};
    double sl = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    for (double& v : s) v /= sl;
    // Needs no scaling: s and f are unit vectors at right angles, so their cross product has
    // length 1 too.
    double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2], s[0] * f[1] - s[1] * f[0]};
    Mat4 m = Mat4::Identity();
    for (int i = 0; i < 3; ++i) {
        m.at(0, i) = s[i];
        m.at(1, i) = u[i];
        m.at(2, i) = -f[i];
    }
    return m * Translate(-ex, -ey, -ez);
}

Mat4 Translate(double x, double y, double z)
{
    Mat4 m = Mat4::Identity();
    m.at(0, 3) = x;
    m.at(1, 3) = y;
    m.at(2, 3) = z;
    return m;
}

Mat4 Scale(double x, double y, double z)
{
    Mat4 m = Mat4::Identity();
    m.at(0, 0) = x;
    m.at(1, 1) = y;
    m.at(2, 2) = z;
    return m;
}

Mat4 Rotate(double angleDeg, double x, double y, double z)
{
    const double len = std::sqrt(x * x + y * y + z * z);
    if (len == 0) return Mat4::Identity();
    x /= len;
    y /= len;
    z /= len;
    const double a = angleDeg * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a), t = 1 - c;
    Mat4 m = Mat4::Identity();
    m.at(0, 0) = x * x * t + c;
    m.at(0, 1) = x * y * t - z * s;
    m.at(0, 2) = x * z * t + y * s;
    m.at(1, 0) = y * x * t + z * s;
    m.at(1, 1) = y * y * t + c;
    m.at(1, 2) = y * z * t - x * s;
    m.at(2, 0) = x * z * t - y * s;
    m.at(2, 1) = y * z * t + x * s;
    m.at(2, 2) = z * z * t + c;
    return m;
}

WindowPoint Project(double x, double y, double z, const Mat4& projection, const Mat4& modelview, Viewport vp)
{
    const Mat4 pm = projection * modelview;
    double clip[4];
    const double in[4] = {x, y, z, 1};
    for (int i = 0; i < 4; ++i) {
        clip[i] = 0;
        for (int k = 0; k < 4; ++k) clip[i] += pm.at(i, k) * in[k];
    }
    const double w = clip[3];
    WindowPoint p{};
    // Tested on the clip coordinates, before the division: w > 0 rules out points behind the eye,
    // which could look valid once divided.
    p.inside = w > 0 && std::fabs(clip[0]) <= w && std::fabs(clip[1]) <= w && std::fabs(clip[2]) <= w;
    const double nx = clip[0] / w, ny = clip[1] / w, nz = clip[2] / w;
    // Maps -1..1 to the viewport: with vp.x 0 and vp.w 640, nx 0 gives 320 and nx 1 gives 640.
    p.x = vp.x + (nx + 1) * vp.w / 2;
    p.y = vp.y + (ny + 1) * vp.h / 2;
    p.depth = (nz + 1) / 2;
    return p;
}

Mat4 FramePerspective(int clientW, int clientH)
{
    // The cast keeps the fraction: 640 by 400 gives 1.6, where integer division would give 1.
    return Perspective(50, static_cast<double>(clientW) / clientH, 1, 100);
}

Mat4 FrameOrtho(int clientW, int clientH)
{
    // Keeps one scale in both directions: 640 by 400 gives -18.75, so 37.5 units of height against
    // 60 of width.
    const double bottom = clientH * -30.0 / clientW;
    return Ortho(-30, 30, bottom, -bottom, 1, 100);
}

Mat4 FrameCamera() { return LookAt(10, 10, 30, 0, 0, 0, 0, 1, 0); }

}  // namespace testmath
