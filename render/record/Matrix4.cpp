/*
 * Builds transformation and projection matrices as values, each written out directly in column
 * order, so every row of an initialiser below is one column of the matrix. LookAtMatrix alone
 * combines two of them, through MultiplyMatrices. Degenerate rotation axes and perspective
 * arguments give the identity.
 */
#include "Matrix4.h"

#include <cmath>
#include <numbers>

// The matrices are written column by column, as OpenGL stores them.

Matrix4 IdentityMatrix() { return ScalingMatrix(1, 1, 1); }

// Applied to a column vector, the product acts as b first and then a.
Matrix4 MultiplyMatrices(const Matrix4& a, const Matrix4& b)
{
    Matrix4 r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            // Row of a times column of b: k steps through a's columns (k * 4) but through b's rows
            // (+ k).
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[c * 4 + k];
            r[c * 4 + row] = sum;
        }
    return r;
}

// clang-format off
Matrix4 TranslationMatrix(double x, double y, double z)
{
    return {1, 0, 0, 0,
            0, 1, 0, 0,
            0, 0, 1, 0,
            x, y, z, 1};
}

Matrix4 ScalingMatrix(double x, double y, double z)
{
    return {x, 0, 0, 0,
            0, y, 0, 0,
            0, 0, z, 0,
            0, 0, 0, 1};
}
// clang-format on

Matrix4 RotationMatrix(double angleDegrees, double x, double y, double z)
{
    // As OpenGL implementations do: an axis of (nearly) no length turns nothing.
    const double length = std::sqrt(x * x + y * y + z * z);
    // Written as a negated comparison so that a NaN length also ends here, before the divisions.
    if (!(length > 1.0e-4)) return IdentityMatrix();
    x /= length;
    y /= length;
    z /= length;
    const double a = angleDegrees * std::numbers::pi / 180.0;
    // With 90 degrees about z, c is 0 and s is 1, so the first column becomes (0, 1, 0): the x
    // axis turns onto y.
    const double c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    // clang-format off
    return {x * x * t + c,     y * x * t + z * s, x * z * t - y * s, 0,
            x * y * t - z * s, y * y * t + c,     y * z * t + x * s, 0,
            x * z * t + y * s, y * z * t - x * s, z * z * t + c,     0,
            0,                 0,                 0,                 1};
    // clang-format on
}

Matrix4 OrthoMatrix(double left, double right, double bottom, double top, double zNear, double zFar)
{
    // Each range is mapped to -1..1: left 0 and right 10 give scale 0.2 and shift -1, so x = 10
    // lands on 1. The minus in -2 / d is there because the view looks along -z.
    const double w = right - left, h = top - bottom, d = zFar - zNear;
    // clang-format off
    return {2.0 / w,             0,                   0,                   0,
            0,                   2.0 / h,             0,                   0,
            0,                   0,                   -2.0 / d,            0,
            -(right + left) / w, -(top + bottom) / h, -(zFar + zNear) / d, 1};
    // clang-format on
}

Matrix4 FrustumMatrix(double left, double right, double bottom, double top, double zNear, double zFar)
{
    // The -1 in the third column puts -z into w, and the later division by w makes distant things
    // smaller. With zNear 1 and zFar 3, z = -1 comes out at -1 and z = -3 at 3 / 3 = 1.
    const double w = right - left, h = top - bottom, d = zFar - zNear;
    // clang-format off
    return {2.0 * zNear / w,    0,                  0,                       0,
            0,                  2.0 * zNear / h,    0,                       0,
            (right + left) / w, (top + bottom) / h, -(zFar + zNear) / d,     -1,
            0,                  0,                  -2.0 * zFar * zNear / d, 0};
    // clang-format on
}

Matrix4 PerspectiveMatrix(double fovyDegrees, double aspect, double zNear, double zFar)
{
    // Half the angle, since the view opens equally above and below the axis: 90 degrees gives
    // cotangent 1, and aspect 2 then halves the x scale.
    const double half = fovyDegrees / 2.0 * std::numbers::pi / 180.0;
    const double depth = zFar - zNear;
    const double sine = std::sin(half);
    if (depth == 0 || sine == 0 || aspect == 0) return IdentityMatrix();
    const double cotangent = std::cos(half) / sine;
    // clang-format off
    return {cotangent / aspect, 0,         0,                           0,
            0,                  cotangent, 0,                           0,
            0,                  0,         -(zFar + zNear) / depth,     -1,
            0,                  0,         -2.0 * zNear * zFar / depth, 0};
    // clang-format on
}

namespace {

void Normalise(double v[3])
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A vector of no length stays zero instead of being divided by zero.
    if (length == 0) return;
    for (int i = 0; i < 3; ++i) v[i] /= length;
}

// r must be a different array from a and b, because its elements are written while theirs are
// still read.
void Cross(const double a[3], const double b[3], double r[3])
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

}  // namespace

Matrix4 LookAtMatrix(double eyeX, double eyeY, double eyeZ, double centerX, double centerY, double centerZ, double upX,
                     double upY, double upZ)
{
    double forward[3] = {centerX - eyeX, centerY - eyeY, centerZ - eyeZ};
    double up[3] = {upX, upY, upZ};
    Normalise(forward);
    double side[3];
    Cross(forward, up, side);
    Normalise(side);
    // The given up need not be perpendicular to the view, so it is replaced by one that is. Side
    // and forward are perpendicular unit vectors here, so the result has length 1 without another
    // Normalise.
    Cross(side, forward, up);
    // clang-format off
    const Matrix4 m = {side[0], up[0], -forward[0], 0,
                       side[1], up[1], -forward[1], 0,
                       side[2], up[2], -forward[2], 0,
                       0,       0,     0,           1};
    // clang-format on
    return MultiplyMatrices(m, TranslationMatrix(-eyeX, -eyeY, -eyeZ));
}
