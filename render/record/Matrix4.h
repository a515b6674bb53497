// The matrices of OpenGL's and GLU's matrix calls, worked out as those
// libraries build them, for the record of a frame's calls.
#pragma once

#include <array>

// A 4 x 4 matrix in OpenGL's order: element (row r, column c) is m[c * 4 + r].
using Matrix4 = std::array<double, 16>;

Matrix4 IdentityMatrix();
// a * b
Matrix4 MultiplyMatrices(const Matrix4& a, const Matrix4& b);

Matrix4 TranslationMatrix(double x, double y, double z);
Matrix4 RotationMatrix(double angleDegrees, double x, double y, double z);
Matrix4 ScalingMatrix(double x, double y, double z);
Matrix4 OrthoMatrix(double left, double right, double bottom, double top, double zNear, double zFar);
Matrix4 FrustumMatrix(double left, double right, double bottom, double top, double zNear, double zFar);
// Identity where GLU leaves the matrix unchanged (no depth range, no angle, aspect 0).
Matrix4 PerspectiveMatrix(double fovyDegrees, double aspect, double zNear, double zFar);
Matrix4 LookAtMatrix(double eyeX, double eyeY, double eyeZ, double centerX, double centerY, double centerZ, double upX,
                     double upY, double upZ);
