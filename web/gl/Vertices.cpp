// The vertex stage: immediate mode and vertex arrays collect vertices with
// their normal and colour; at the end of a primitive each vertex is
// transformed and, with lighting on, lit on both faces as the fixed-function
// pipeline lights it (per vertex, local viewer off, two-sided when the light
// model says so). The primitive then goes to the rasterizing part.
#include "GLState.h"

#include <cmath>

namespace wgl {

namespace {

// Collects the vertices of one primitive and turns them into shaded clip-space vertices for
// DrawPrimitive. The glVertex calls go through Vertex and the array draws through ArrayElement;
// both end in Push, which copies the normal and colour of the moment into raw. End reads matrices,
// lights and materials once the primitive is complete, so the values in force then count for all
// its vertices. The buffers and the open flag are shared across the file, so only one primitive
// can be open at a time.
struct RawVertex {
    Vec4 position;
    float normal[3];
    Vec4 color;
};

GLenum openMode = 0;
bool inside = false;
std::vector<RawVertex> raw;
std::vector<ShadedVertex> shaded;

float Clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

Vec4 Clamped(const Vec4& c) { return {Clamp01(c.x), Clamp01(c.y), Clamp01(c.z), Clamp01(c.w)}; }

// A zero vector is left as it is, which avoids a division by zero.
void Normalise3(float v[3])
{
    const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > 0.0f) {
        const float inv = 1.0f / len;
        v[0] *= inv;
        v[1] *= inv;
        v[2] *= inv;
    }
}

// One face's colour at a vertex with eye-space normal n and position eye.
Vec4 Shade(const float n[3], const Vec4& eye, const Material& m)
{
    const State& s = Ctx();
    // The part no light changes; each enabled light adds to it, and the sum is clamped only at the
    // end.
    float r = m.emission.x + s.lightModelAmbient.x * m.ambient.x;
    float g = m.emission.y + s.lightModelAmbient.y * m.ambient.y;
    float b = m.emission.z + s.lightModelAmbient.z * m.ambient.z;
    for (const Light& l : s.lights) {
        if (!l.enabled) continue;
        float L[3];
        float attenuation = 1.0f;
        // With w 0 the position is a direction towards the light, with no distance to fade over.
        if (l.position.w == 0.0f) {
            L[0] = l.position.x;
            L[1] = l.position.y;
            L[2] = l.position.z;
            Normalise3(L);
        } else {
            L[0] = l.position.x / l.position.w - eye.x / eye.w;
            L[1] = l.position.y / l.position.w - eye.y / eye.w;
            L[2] = l.position.z / l.position.w - eye.z / eye.w;
            // The length is taken before L is normalised. An offset of (0, 3, 4) gives d = 5, and
            // with constant 1, linear 0.1 and quadratic 0 the attenuation is 1 / 1.5, about 0.67.
            const float d = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
            Normalise3(L);
            attenuation = 1.0f / (l.constant + l.linear * d + l.quadratic * d * d);
        }
        // A cutoff of 180 means no cone, so the light shines all round.
        if (l.spotCutoff != 180.0f) {
            float D[3] = {l.spotDirection.x, l.spotDirection.y, l.spotDirection.z};
            Normalise3(D);
            // L points to the light and D away from it, hence the minus: a vertex on the axis
            // gives 1. For a cutoff of 30 degrees the limit is about 0.866, so 0.9 is inside and
            // with exponent 2 scales the light by 0.81.
            const float cosine = -(L[0] * D[0] + L[1] * D[1] + L[2] * D[2]);
            if (cosine < std::cos(l.spotCutoff * static_cast<float>(M_PI) / 180.0f))
                attenuation = 0.0f;
            else
                attenuation *= std::pow(cosine, l.spotExponent);
        }
        // Ambient light counts even when the face is turned away, though attenuation and the cone
        // still reduce it.
        float ar = l.ambient.x * m.ambient.x, ag = l.ambient.y * m.ambient.y, ab = l.ambient.z * m.ambient.z;
        const float nl = n[0] * L[0] + n[1] * L[1] + n[2] * L[2];
        if (nl > 0.0f) {
            ar += nl * l.diffuse.x * m.diffuse.x;
            ag += nl * l.diffuse.y * m.diffuse.y;
            ab += nl * l.diffuse.z * m.diffuse.z;
            // Without a local viewer the eye direction is taken as (0, 0, 1) for every vertex,
            // hence the 1 added to z.
            float H[3] = {L[0], L[1], L[2] + 1.0f};
            if (s.localViewer) {
                float V[3] = {-eye.x, -eye.y, -eye.z};
                Normalise3(V);
                H[0] = L[0] + V[0];
                H[1] = L[1] + V[1];
                H[2] = L[2] + V[2];
            }
            Normalise3(H);
            const float nh = n[0] * H[0] + n[1] * H[1] + n[2] * H[2];
            // Held at zero, since a negative base with a fractional exponent gives NaN.
            const float spec = std::pow(nh > 0.0f ? nh : 0.0f, m.shininess);
            ar += spec * l.specular.x * m.specular.x;
            ag += spec * l.specular.y * m.specular.y;
            ab += spec * l.specular.z * m.specular.z;
        }
        r += attenuation * ar;
        g += attenuation * ag;
        b += attenuation * ab;
    }
    // Alpha comes from the diffuse material alone; lights do not touch it.
    return {Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(m.diffuse.w)};
}

// Copies the normal's values, as the caller's array may change before End uses them.
void Push(const Vec4& p, const float* normal, const Vec4& color)
{
    RawVertex v;
    v.position = p;
    v.normal[0] = normal[0];
    v.normal[1] = normal[1];
    v.normal[2] = normal[2];
    v.color = color;
    raw.push_back(v);
}

}  // namespace

// Normals need this matrix to stay perpendicular under uneven scaling: stretching x by 2 makes A =
// 1 and det = 2, so a normal's x is halved while y and z keep their size.
void NormalMatrix(const Mat4& mv, float out[9])
{
    // The inverse transpose of the upper 3 x 3 of the modelview matrix.
    const float* m = mv.m;
    // The matrix is stored by columns, so m[4] is row 0, column 1.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float D = -(b * i - c * h), E = a * i - c * g, F = -(a * h - b * g);
    const float G = b * f - c * e, H = -(a * f - c * d), I = a * e - b * d;
    const float det = a * A + b * B + c * C;
    // A matrix that cannot be inverted yields zero normals, so only emission and ambient light
    // remain.
    const float inv = det != 0.0f ? 1.0f / det : 0.0f;
    // Row-major: out[r * 3 + c]; the transpose of the inverse is the
    // cofactor matrix over the determinant.
    out[0] = A * inv, out[1] = B * inv, out[2] = C * inv;
    out[3] = D * inv, out[4] = E * inv, out[5] = F * inv;
    out[6] = G * inv, out[7] = H * inv, out[8] = I * inv;
}

// Works in eye space and reads lights, materials and switches from the State; RasterPos uses it as
// well as End. The front takes material 0, the back material 1 with the normal reversed.
void LightVertex(const Vec4& object, const float normal[3], const Mat4& modelview, const float nm[9], ShadedVertex& out)
{
    const State& s = Ctx();
    const Vec4 eye = Transform(modelview, object);
    float n[3] = {nm[0] * normal[0] + nm[1] * normal[1] + nm[2] * normal[2],
                  nm[3] * normal[0] + nm[4] * normal[1] + nm[5] * normal[2],
                  nm[6] * normal[0] + nm[7] * normal[1] + nm[8] * normal[2]};
    if (s.normalize || s.rescaleNormal) Normalise3(n);
    out.front = Shade(n, eye, s.materials[0]);
    if (s.twoSide) {
        const float back[3] = {-n[0], -n[1], -n[2]};
        out.back = Shade(back, eye, s.materials[1]);
    } else {
        out.back = out.front;
    }
}

void Begin(GLenum mode)
{
    // The modes are numbered 0 to 9 up to GL_POLYGON, so one comparison finds unknown ones. A
    // nested Begin leaves the open primitive's vertices alone.
    if (inside || mode > GL_POLYGON) {
        SetError(inside ? GL_INVALID_OPERATION : GL_INVALID_ENUM);
        return;
    }
    inside = true;
    openMode = mode;
    raw.clear();
}

void End()
{
    if (!inside) {
        SetError(GL_INVALID_OPERATION);
        return;
    }
    inside = false;
    const State& s = Ctx();
    const Mat4& mv = Modelview();
    const Mat4 mvp = Multiply(Projection(), mv);
    float nm[9];
    if (s.lighting) NormalMatrix(mv, nm);
    shaded.resize(raw.size());
    for (std::size_t k = 0; k < raw.size(); ++k) {
        const RawVertex& r = raw[k];
        ShadedVertex& v = shaded[k];
        v.clip = Transform(mvp, r.position);
        if (s.lighting) {
            LightVertex(r.position, r.normal, mv, nm, v);
        } else {
            v.front = v.back = Clamped(r.color);
        }
    }
    DrawPrimitive(openMode, shaded);
}

void Vertex(float x, float y, float z, float w)
{
    // A vertex outside Begin and End is dropped without an error.
    if (!inside) return;
    const State& s = Ctx();
    Push({x, y, z, w}, s.normal, s.color);
}

void Normal(float x, float y, float z)
{
    float* n = Ctx().normal;
    n[0] = x;
    n[1] = y;
    n[2] = z;
}

void Color(float r, float g, float b, float a) { Ctx().color = {r, g, b, a}; }

namespace {

float Component(const ClientArray& a, GLint index, int k)
{
    // Indexed by type - GL_BYTE: GL_FLOAT is entry 6 with 4 bytes, GL_DOUBLE entry 10 with 8.
    const int sizes[] = {1, 1, 2, 2, 4, 4, 4, 4, 4, 4, 8};
    const int bytes = a.type >= GL_BYTE && a.type <= GL_DOUBLE ? sizes[a.type - GL_BYTE] : 4;
    // Stride 0 means tightly packed: for three floats it becomes 12, so component 1 of element 2
    // starts at byte 28.
    const int stride = a.stride != 0 ? a.stride : bytes * a.size;
    const unsigned char* p =
        static_cast<const unsigned char*>(a.pointer) + static_cast<long>(index) * stride + k * bytes;
    switch (a.type) {
    case GL_FLOAT: return *reinterpret_cast<const float*>(p);
    case GL_DOUBLE: return static_cast<float>(*reinterpret_cast<const double*>(p));
    case GL_INT: return static_cast<float>(*reinterpret_cast<const int*>(p));
    case GL_SHORT: return static_cast<float>(*reinterpret_cast<const short*>(p));
    // Unsigned bytes are scaled to 0..1 as colours need; GL_INT and GL_SHORT keep their value.
    case GL_UNSIGNED_BYTE: return static_cast<float>(*p) / 255.0f;
    default: return 0.0f;
    }
}

// One element of the enabled arrays; the current normal and colour stand in
// for arrays that are off and are not changed by the draw.
void ArrayElement(GLint index)
{
    const State& s = Ctx();
    if (!s.vertexArray.enabled || !s.vertexArray.pointer) return;
    // Components the array lacks keep these values: size 2 gives (x, y, 0, 1).
    Vec4 p{0, 0, 0, 1};
    float* c = &p.x;
    for (int k = 0; k < s.vertexArray.size && k < 4; ++k) c[k] = Component(s.vertexArray, index, k);
    float n[3] = {s.normal[0], s.normal[1], s.normal[2]};
    if (s.normalArray.enabled && s.normalArray.pointer)
        for (int k = 0; k < 3; ++k) n[k] = Component(s.normalArray, index, k);
    Vec4 color = s.color;
    if (s.colorArray.enabled && s.colorArray.pointer) {
        float* cc = &color.x;
        // A three-component colour array means opaque, whatever the current alpha.
        color.w = 1.0f;
        for (int k = 0; k < s.colorArray.size && k < 4; ++k) cc[k] = Component(s.colorArray, index, k);
    }
    Push(p, n, color);
}

ClientArray* ArrayOf(GLenum array)
{
    State& s = Ctx();
    switch (array) {
    case GL_VERTEX_ARRAY: return &s.vertexArray;
    case GL_NORMAL_ARRAY: return &s.normalArray;
    case GL_COLOR_ARRAY: return &s.colorArray;
    default: return nullptr;
    }
}

}  // namespace

}  // namespace wgl

using namespace wgl;

extern "C" {

void glBegin(GLenum mode) { Begin(mode); }
void glEnd() { End(); }
void glVertex2f(GLfloat x, GLfloat y) { Vertex(x, y, 0.0f); }
void glVertex2d(GLdouble x, GLdouble y) { Vertex(static_cast<float>(x), static_cast<float>(y), 0.0f); }
void glVertex2i(GLint x, GLint y) { Vertex(static_cast<float>(x), static_cast<float>(y), 0.0f); }
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { Vertex(x, y, z); }
void glVertex3d(GLdouble x, GLdouble y, GLdouble z)
{
    Vertex(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
void glVertex3fv(const GLfloat* v) { Vertex(v[0], v[1], v[2]); }
void glVertex3dv(const GLdouble* v)
{
    Vertex(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
}
void glColor3f(GLfloat r, GLfloat g, GLfloat b) { Color(r, g, b, 1.0f); }
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { Color(r, g, b, a); }
void glColor3fv(const GLfloat* v) { Color(v[0], v[1], v[2], 1.0f); }
void glColor4fv(const GLfloat* v) { Color(v[0], v[1], v[2], v[3]); }
void glNormal3f(GLfloat x, GLfloat y, GLfloat z) { Normal(x, y, z); }
void glNormal3fv(const GLfloat* v) { Normal(v[0], v[1], v[2]); }

void glEnableClientState(GLenum array)
{
    if (ClientArray* a = ArrayOf(array)) a->enabled = true;
}

void glDisableClientState(GLenum array)
{
    if (ClientArray* a = ArrayOf(array)) a->enabled = false;
}

void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    // Only the address is kept and read when drawing, so the data has to live until then. The
    // enabled flag carries over.
    Ctx().vertexArray = {Ctx().vertexArray.enabled, size, type, stride, pointer};
}

void glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    Ctx().colorArray = {Ctx().colorArray.enabled, size, type, stride, pointer};
}

void glNormalPointer(GLenum type, GLsizei stride, const GLvoid* pointer)
{
    Ctx().normalArray = {Ctx().normalArray.enabled, 3, type, stride, pointer};
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    Begin(mode);
    // Elements go through the same buffer as glVertex calls, leaving the current normal and colour
    // untouched.
    for (GLint i = 0; i < count; ++i) ArrayElement(first + i);
    End();
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices)
{
    Begin(mode);
    // A vertex named by several indices is transformed and lit once for each.
    for (GLsizei i = 0; i < count; ++i) {
        GLint index = 0;
        if (type == GL_UNSIGNED_BYTE)
            index = static_cast<const GLubyte*>(indices)[i];
        else if (type == GL_UNSIGNED_SHORT)
            index = static_cast<const GLushort*>(indices)[i];
        else if (type == GL_UNSIGNED_INT)
            index = static_cast<GLint>(static_cast<const GLuint*>(indices)[i]);
        ArrayElement(index);
    }
    End();
}

}  // extern "C"
