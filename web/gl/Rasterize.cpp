// From primitives to the triangles WebGL draws: polygons are faced, culled
// and filled or outlined by their polygon mode; flat shading gives the whole
// primitive its provoking vertex's colour (the last vertex, the first of a
// GL_POLYGON); lines of any width become quads as the desktop's software
// renderer draws them (widened across their major axis); points become
// squares. Everything goes into one batch that is drawn when state that
// WebGL keeps changes, and at the end of the frame.
#include "GLState.h"

#include "WebGLCalls.h"

#include <cmath>

namespace wgl {

namespace {

std::vector<float> batch;
bool batchInWindow = false;  // the batch holds window coordinates, not clip coordinates
constexpr int kFloatsPerVertex = 10;

void Append(bool inWindow, const float* data)
{
    if (inWindow != batchInWindow) {
        Flush();
        batchInWindow = inWindow;
    }
    batch.insert(batch.end(), data, data + kFloatsPerVertex);
}

// Window x, y and depth of a clip-space point (after division).
struct Window {
    float x, y, z;
};

Window ToWindow(const Vec4& clip)
{
    const GLint* vp = Ctx().viewport;
    const float sx = vp[2] * 0.5f, sy = vp[3] * 0.5f;
    return {clip.x / clip.w * sx + (vp[0] + sx), clip.y / clip.w * sy + (vp[1] + sy), clip.z / clip.w};
}

// A point in window coordinates: lines and points, once clipped to the
// view volume, are widened in the window and drawn there, where the desktop
// draws them whole, even the half of a line's width that lies beyond the
// viewport's edge.
void EmitWindow(float x, float y, float zNdc, const Vec4& color) { EmitWindowVertex(x, y, zNdc, color); }

Vec4 Lerp(const Vec4& a, const Vec4& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

// Clips a segment against the view volume; false when nothing is left.
bool ClipSegment(Vec4& p0, Vec4& c0, Vec4& p1, Vec4& c1)
{
    float t0 = 0.0f, t1 = 1.0f;
    const float* a = &p0.x;
    const float* b = &p1.x;
    for (int axis = 0; axis < 3; ++axis)
        for (int side = -1; side <= 1; side += 2) {
            // Inside when w + side * coordinate >= 0 ... as -w <= x <= w.
            const float da = p0.w - side * a[axis];
            const float db = p1.w - side * b[axis];
            if (da < 0.0f && db < 0.0f) return false;
            if (da < 0.0f) {
                const float t = da / (da - db);
                if (t > t0) t0 = t;
            } else if (db < 0.0f) {
                const float t = da / (da - db);
                if (t < t1) t1 = t;
            }
        }
    if (t0 > t1) return false;
    const Vec4 q0 = Lerp(p0, p1, t0), q1 = Lerp(p0, p1, t1);
    const Vec4 d0 = Lerp(c0, c1, t0), d1 = Lerp(c0, c1, t1);
    p0 = q0;
    p1 = q1;
    c0 = d0;
    c1 = d1;
    return true;
}

int RoundedWidth(float width)
{
    const int w = static_cast<int>(std::lround(width));
    return w < 1 ? 1 : w;
}

void Line(Vec4 p0, Vec4 c0, Vec4 p1, Vec4 c1)
{
    if (!ClipSegment(p0, c0, p1, c1)) return;
    const Window a = ToWindow(p0), b = ToWindow(p1);
    const float half = RoundedWidth(Ctx().lineWidth) * 0.5f;
    float ox = 0.0f, oy = 0.0f;
    if (std::fabs(b.x - a.x) >= std::fabs(b.y - a.y))
        oy = half;  // x-major: widened vertically
    else
        ox = half;
    EmitWindow(a.x - ox, a.y - oy, a.z, c0);
    EmitWindow(b.x - ox, b.y - oy, b.z, c1);
    EmitWindow(b.x + ox, b.y + oy, b.z, c1);
    EmitWindow(a.x - ox, a.y - oy, a.z, c0);
    EmitWindow(b.x + ox, b.y + oy, b.z, c1);
    EmitWindow(a.x + ox, a.y + oy, a.z, c0);
}

void Point(const Vec4& p, const Vec4& c)
{
    if (p.w <= 0.0f) return;
    for (int axis = 0; axis < 3; ++axis) {
        const float v = (&p.x)[axis];
        if (v < -p.w || v > p.w) return;
    }
    const Window w = ToWindow(p);
    const float half = RoundedWidth(Ctx().pointSize) * 0.5f;
    EmitWindow(w.x - half, w.y - half, w.z, c);
    EmitWindow(w.x + half, w.y - half, w.z, c);
    EmitWindow(w.x + half, w.y + half, w.z, c);
    EmitWindow(w.x - half, w.y - half, w.z, c);
    EmitWindow(w.x + half, w.y + half, w.z, c);
    EmitWindow(w.x - half, w.y + half, w.z, c);
}

// Twice the signed window area of a triangle, from homogeneous coordinates
// (correct also where the triangle reaches behind the eye).
float Orientation(const Vec4& a, const Vec4& b, const Vec4& c)
{
    const float det = a.x * (b.y * c.w - c.y * b.w) - b.x * (a.y * c.w - c.y * a.w) + c.x * (a.y * b.w - b.y * a.w);
    const GLint* vp = Ctx().viewport;
    return (vp[2] < 0) != (vp[3] < 0) ? -det : det;
}

// One polygon of a primitive: the indices of its vertices in order, and the
// index of its provoking vertex.
void Polygon(const std::vector<ShadedVertex>& v, const int* index, int n, int provoking, bool quadSplit)
{
    const State& s = Ctx();
    float area = 0.0f;
    for (int k = 1; k + 1 < n; ++k) area += Orientation(v[index[0]].clip, v[index[k]].clip, v[index[k + 1]].clip);
    const bool ccw = area > 0.0f;
    const bool front = s.frontFace == GL_CCW ? ccw : !ccw;
    if (s.cullFace) {
        if (s.cullFaceMode == GL_FRONT_AND_BACK) return;
        if (s.cullFaceMode == GL_BACK && !front) return;
        if (s.cullFaceMode == GL_FRONT && front) return;
    }
    const bool useBack = !front && s.lighting && s.twoSide;
    const bool flat = s.shadeModel == GL_FLAT;
    auto color = [&](int k) -> const Vec4& {
        const ShadedVertex& sv = v[flat ? provoking : index[k]];
        return useBack ? sv.back : sv.front;
    };
    switch (s.polygonMode[front ? 0 : 1]) {
    case GL_FILL:
        if (quadSplit && n == 4) {
            // As a quad is split with its last vertex in both triangles.
            const int tri[6] = {0, 1, 3, 1, 2, 3};
            for (int t : tri) EmitVertex(v[index[t]].clip, color(t));
        } else {
            for (int k = 1; k + 1 < n; ++k) {
                EmitVertex(v[index[0]].clip, color(0));
                EmitVertex(v[index[k]].clip, color(k));
                EmitVertex(v[index[k + 1]].clip, color(k + 1));
            }
        }
        break;
    case GL_LINE:
        for (int k = 0; k < n; ++k) {
            const int j = (k + 1) % n;
            Line(v[index[k]].clip, color(k), v[index[j]].clip, color(j));
        }
        break;
    default:
        for (int k = 0; k < n; ++k) Point(v[index[k]].clip, color(k));
        break;
    }
}

}  // namespace

void DrawPrimitive(GLenum mode, const std::vector<ShadedVertex>& v)
{
    const int n = static_cast<int>(v.size());
    const bool flat = Ctx().shadeModel == GL_FLAT;
    auto line = [&](int a, int b, int provoking) {
        const Vec4& ca = flat ? v[provoking].front : v[a].front;
        const Vec4& cb = flat ? v[provoking].front : v[b].front;
        Line(v[a].clip, ca, v[b].clip, cb);
    };
    switch (mode) {
    case GL_POINTS:
        for (int k = 0; k < n; ++k) Point(v[k].clip, v[k].front);
        break;
    case GL_LINES:
        for (int k = 0; k + 1 < n; k += 2) line(k, k + 1, k + 1);
        break;
    case GL_LINE_STRIP:
        for (int k = 0; k + 1 < n; ++k) line(k, k + 1, k + 1);
        break;
    case GL_LINE_LOOP:
        if (n < 2) break;
        for (int k = 0; k + 1 < n; ++k) line(k, k + 1, k + 1);
        line(n - 1, 0, 0);
        break;
    case GL_TRIANGLES:
        for (int k = 0; k + 2 < n; k += 3) {
            const int idx[3] = {k, k + 1, k + 2};
            Polygon(v, idx, 3, k + 2, false);
        }
        break;
    case GL_TRIANGLE_STRIP:
        for (int k = 0; k + 2 < n; ++k) {
            const int even[3] = {k, k + 1, k + 2}, odd[3] = {k + 1, k, k + 2};
            Polygon(v, k % 2 == 0 ? even : odd, 3, k + 2, false);
        }
        break;
    case GL_TRIANGLE_FAN:
        for (int k = 1; k + 1 < n; ++k) {
            const int idx[3] = {0, k, k + 1};
            Polygon(v, idx, 3, k + 1, false);
        }
        break;
    case GL_QUADS:
        for (int k = 0; k + 3 < n; k += 4) {
            const int idx[4] = {k, k + 1, k + 2, k + 3};
            Polygon(v, idx, 4, k + 3, true);
        }
        break;
    case GL_QUAD_STRIP:
        for (int k = 0; k + 3 < n; k += 2) {
            const int idx[4] = {k, k + 1, k + 3, k + 2};
            Polygon(v, idx, 4, k + 3, true);
        }
        break;
    case GL_POLYGON: {
        if (n < 3) break;
        std::vector<int> idx(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) idx[static_cast<std::size_t>(k)] = k;
        Polygon(v, idx.data(), n, 0, false);
        break;
    }
    default: break;
    }
}

void EmitVertex(const Vec4& clip, const Vec4& color)
{
    const float data[kFloatsPerVertex] = {clip.x, clip.y, clip.z, clip.w, color.x, color.y, color.z, color.w, -1, -1};
    Append(false, data);
}

void EmitWindowVertex(float x, float y, float zNdc, const Vec4& color, float u, float v)
{
    const float data[kFloatsPerVertex] = {x, y, zNdc, 1, color.x, color.y, color.z, color.w, u, v};
    Append(true, data);
}

void Flush()
{
    if (batch.empty()) return;
    wgl_js_draw(batch.data(), static_cast<int>(batch.size() / kFloatsPerVertex), batchInWindow ? 1 : 0);
    batch.clear();
}

}  // namespace wgl
