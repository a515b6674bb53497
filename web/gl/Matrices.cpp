// The three matrix stacks and the matrix calls, in single precision as the
// desktop's OpenGL keeps them.
#include "GLState.h"

#include <cmath>

namespace wgl {

// Builds and edits 4x4 float matrices stored by columns, so the element at (row, col) sits at
// m[col * 4 + row]. The gl calls act on the top of whichever stack MatrixMode last chose, and the
// stacks, their depths and the mode live in the shared State from Ctx(). Each new transform is
// multiplied on from the right, so the last one issued is the first to act on a vertex. Nothing
// here calls Flush, because the batch already holds clip or window coordinates that later matrix
// changes cannot affect.
Mat4 Multiply(const Mat4& a, const Mat4& b)
{
    // The product is built apart from a and b, so MultiplyTop can pass Top() as a and then assign
    // the result back to it.
    Mat4 p;
    for (int i = 0; i < 4; ++i) {
        const float ai0 = a.m[i], ai1 = a.m[4 + i], ai2 = a.m[8 + i], ai3 = a.m[12 + i];
        for (int j = 0; j < 4; ++j)
            p.m[j * 4 + i] = ai0 * b.m[j * 4] + ai1 * b.m[j * 4 + 1] + ai2 * b.m[j * 4 + 2] + ai3 * b.m[j * 4 + 3];
    }
    return p;
}

Vec4 Transform(const Mat4& m, const Vec4& v)
{
    // Treats v as a column to the right of m and leaves w undivided; for clip-space points
    // ToWindow does the division.
    const float* a = m.m;
    return {a[0] * v.x + a[4] * v.y + a[8] * v.z + a[12] * v.w, a[1] * v.x + a[5] * v.y + a[9] * v.z + a[13] * v.w,
            a[2] * v.x + a[6] * v.y + a[10] * v.z + a[14] * v.w, a[3] * v.x + a[7] * v.y + a[11] * v.z + a[15] * v.w};
}

// The reference names one slot, not "the current top": after a push, pop or mode change it still
// points at the old slot.
Mat4& Top()
{
    State& s = Ctx();
    return s.stacks[s.matrixMode][s.depth[s.matrixMode]];
}

// These two ignore the matrix mode, so glLightfv gets the modelview matrix even while the
// projection stack is selected.
Mat4& Modelview() { return Ctx().stacks[0][Ctx().depth[0]]; }
Mat4& Projection() { return Ctx().stacks[1][Ctx().depth[1]]; }

void MultiplyTop(const Mat4& m) { Top() = Multiply(Top(), m); }

void MatrixMode(GLenum mode)
{
    switch (mode) {
    case GL_MODELVIEW: Ctx().matrixMode = 0; break;
    case GL_PROJECTION: Ctx().matrixMode = 1; break;
    case GL_TEXTURE: Ctx().matrixMode = 2; break;
    default: SetError(GL_INVALID_ENUM);
    }
}

// A default Mat4 is the identity; Rotate, glOrtho and glFrustum rely on this too and set only the
// elements that differ.
void LoadIdentity() { Top() = Mat4{}; }

void PushMatrix()
{
    State& s = Ctx();
    int& d = s.depth[s.matrixMode];
    // d is the index of the top, not a count, so it runs from 0 to 31; a push at 31 is refused and
    // leaves the stack unchanged.
    if (d + 1 >= 32) {
        SetError(GL_STACK_OVERFLOW);
        return;
    }
    s.stacks[s.matrixMode][d + 1] = s.stacks[s.matrixMode][d];
    ++d;
}

void PopMatrix()
{
    State& s = Ctx();
    int& d = s.depth[s.matrixMode];
    if (d == 0) {
        SetError(GL_STACK_UNDERFLOW);
        return;
    }
    // Only the index moves; the popped matrix stays in its slot until the next push overwrites it.
    --d;
}

void Translate(float x, float y, float z)
{
    // Same result as multiplying by a translation matrix, but only the fourth column can change.
    // Each row reads its own old value before writing it, so this works in place.
    float* m = Top().m;
    for (int r = 0; r < 4; ++r) m[12 + r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
}

void Rotate(float angle, float x, float y, float z)
{
    const float s = static_cast<float>(std::sin(angle * M_PI / 180.0));
    const float c = static_cast<float>(std::cos(angle * M_PI / 180.0));
    Mat4 r;
    float* m = r.m;
    // Lets the elements below be written as row and column, as in the textbook form, over column
    // storage.
    auto M = [m](int row, int col) -> float& { return m[col * 4 + row]; };
    bool done = false;
    if (x == 0.0f) {
        if (y == 0.0f) {
            // An axis along z, y or x needs no normalising: only its sign counts, and the
            // untouched elements stay exactly 0 or 1. For 90 degrees about +z, s is 1, so M(1, 0)
            // = 1 and M(0, 1) = -1, which turns +x into +y.
            if (z != 0.0f) {
                done = true;
                M(0, 0) = c;
                M(1, 1) = c;
                M(0, 1) = z < 0.0f ? s : -s;
                M(1, 0) = z < 0.0f ? -s : s;
            }
        } else if (z == 0.0f) {
            done = true;
            M(0, 0) = c;
            M(2, 2) = c;
            M(0, 2) = y < 0.0f ? -s : s;
            M(2, 0) = y < 0.0f ? s : -s;
        }
    } else if (y == 0.0f && z == 0.0f) {
        done = true;
        M(1, 1) = c;
        M(2, 2) = c;
        M(1, 2) = x < 0.0f ? s : -s;
        M(2, 1) = x < 0.0f ? -s : s;
    }
    if (!done) {
        // General axes, and the all-zero axis that no case above accepts, arrive here. The axis
        // must have unit length for the formula below to give a pure rotation.
        const float mag = std::sqrt(x * x + y * y + z * z);
        if (mag <= 1.0e-4f) return;  // an axis of no length turns nothing
        x /= mag;
        y /= mag;
        z /= mag;
        const float xx = x * x, yy = y * y, zz = z * z, xy = x * y, yz = y * z, zx = z * x;
        const float xs = x * s, ys = y * s, zs = z * s, oneC = 1.0f - c;
        M(0, 0) = oneC * xx + c;
        M(0, 1) = oneC * xy - zs;
        M(0, 2) = oneC * zx + ys;
        M(1, 0) = oneC * xy + zs;
        M(1, 1) = oneC * yy + c;
        M(1, 2) = oneC * yz - xs;
        M(2, 0) = oneC * zx - ys;
        M(2, 1) = oneC * yz + xs;
        M(2, 2) = oneC * zz + c;
    }
    MultiplyTop(r);
}

void MultMatrix(const float* m)
{
    Mat4 b;
    for (int i = 0; i < 16; ++i) b.m[i] = m[i];
    MultiplyTop(b);
}

}  // namespace wgl

using namespace wgl;

extern "C" {

void glMatrixMode(GLenum mode) { MatrixMode(mode); }
void glLoadIdentity() { LoadIdentity(); }
void glPushMatrix() { PushMatrix(); }
void glPopMatrix() { PopMatrix(); }
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { Translate(x, y, z); }
void glTranslated(GLdouble x, GLdouble y, GLdouble z)
{
    Translate(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) { Rotate(angle, x, y, z); }
void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z)
{
    Rotate(static_cast<float>(angle), static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    // Multiplying by a scale matrix from the right scales the first three columns; the fourth, the
    // translation, is left alone.
    float* m = Top().m;
    for (int r = 0; r < 4; ++r) {
        m[r] *= x;
        m[4 + r] *= y;
        m[8 + r] *= z;
    }
}
void glScaled(GLdouble x, GLdouble y, GLdouble z)
{
    glScalef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void glMultMatrixf(const GLfloat* m) { MultMatrix(m); }
void glMultMatrixd(const GLdouble* m)
{
    float f[16];
    for (int i = 0; i < 16; ++i) f[i] = static_cast<float>(m[i]);
    MultMatrix(f);
}
void glLoadMatrixf(const GLfloat* m)
{
    // Replaces the top rather than multiplying it; the input is in the same column order, so it is
    // copied straight across.
    for (int i = 0; i < 16; ++i) Top().m[i] = m[i];
}
void glLoadMatrixd(const GLdouble* m)
{
    for (int i = 0; i < 16; ++i) Top().m[i] = static_cast<float>(m[i]);
}

void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar)
{
    const float l = static_cast<float>(left), r = static_cast<float>(right), b = static_cast<float>(bottom),
                t = static_cast<float>(top), n = static_cast<float>(zNear), f = static_cast<float>(zFar);
    // Compared after narrowing, so two doubles that become the same float are refused as well and
    // the divisions below never get a zero divisor.
    if (l == r || b == t || n == f) {
        SetError(GL_INVALID_VALUE);
        return;
    }
    Mat4 m;
    // Maps left..right onto -1..1. With left 0 and right 800 the scale is 0.0025 and the offset
    // -1, so x = 800 gives 2 - 1 = 1.
    m.m[0] = 2.0f / (r - l);
    m.m[12] = -(r + l) / (r - l);
    m.m[5] = 2.0f / (t - b);
    m.m[13] = -(t + b) / (t - b);
    m.m[10] = -2.0f / (f - n);
    m.m[14] = -(f + n) / (f - n);
    MultiplyTop(m);
}

void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar)
{
    const float l = static_cast<float>(left), r = static_cast<float>(right), b = static_cast<float>(bottom),
                t = static_cast<float>(top), n = static_cast<float>(zNear), f = static_cast<float>(zFar);
    if (n <= 0 || f <= 0 || l == r || b == t || n == f) {
        SetError(GL_INVALID_VALUE);
        return;
    }
    Mat4 m;
    float* a = m.m;
    a[0] = 2.0f * n / (r - l);
    a[8] = (r + l) / (r - l);
    a[5] = 2.0f * n / (t - b);
    a[9] = (t + b) / (t - b);
    // Maps the near plane to -1 and the far plane to 1 after division by w. With n = 1 and f = 3
    // these are -2 and -3: z = -1 gives -1 over w = 1, and z = -3 gives 3 over w = 3.
    a[10] = -(f + n) / (f - n);
    a[14] = -(2.0f * f * n) / (f - n);
    // Makes the clip w equal to -z for points with w = 1, which is what shrinks distant things;
    // the identity's 1 at a[15] must go for that.
    a[11] = -1.0f;
    a[15] = 0.0f;
    MultiplyTop(m);
}

}  // extern "C"
