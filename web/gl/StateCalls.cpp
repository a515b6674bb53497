// Switches, lights, materials, the light model, the viewport, clearing and
// the queries the program makes.
#include "GLState.h"

#include "WebGLCalls.h"

namespace wgl {

// Holds the one State that the GL calls share and the calls that set or query it. Most settings
// are merely stored: the rasterizer reads culling, polygon mode, shading and sizes as it turns
// primitives into triangles, so changing them leaves the batch alone. The depth test and the
// viewport are also passed on to WebGL, and they, like a clear, must call Flush first so that
// waiting triangles are drawn under the old state. Bad arguments are reported through SetError and
// read back with glGetError.
State& Ctx()
{
    // Made on the first call and never deleted, so references into it stay valid for the whole
    // run.
    static State* state = [] {
        auto* s = new State;
        // Light 0 is white; the others are black until set.
        s->lights[0].diffuse = {1, 1, 1, 1};
        s->lights[0].specular = {1, 1, 1, 1};
        return s;
    }();
    return *state;
}

void SetError(GLenum error)
{
    // The first error is kept and later ones are dropped until glGetError resets it, so a caller
    // sees where trouble began.
    if (Ctx().error == GL_NO_ERROR) Ctx().error = error;
}

namespace {

// Maps a capability to its flag inside the State, so that setting and querying share one table;
// null means the capability is not known here.
bool* Switch(GLenum cap)
{
    State& s = Ctx();
    // The eight light names are consecutive values, so the difference is the index into lights.
    if (cap >= GL_LIGHT0 && cap <= GL_LIGHT7) return &s.lights[cap - GL_LIGHT0].enabled;
    switch (cap) {
    case GL_LIGHTING: return &s.lighting;
    case GL_CULL_FACE: return &s.cullFace;
    case GL_DEPTH_TEST: return &s.depthTest;
    case GL_NORMALIZE: return &s.normalize;
    case GL_BLEND: return &s.blend;
    case GL_AUTO_NORMAL: return &s.autoNormal;
    case GL_LINE_STIPPLE: return &s.lineStipple;
    case GL_COLOR_MATERIAL: return &s.colorMaterial;
    case GL_RESCALE_NORMAL: return &s.rescaleNormal;
    default: return nullptr;
    }
}

void SetSwitch(GLenum cap, bool on)
{
    bool* b = Switch(cap);
    if (!b) {
        SetError(GL_INVALID_ENUM);
        return;
    }
    // Only a real change flushes; enabling the depth test twice does not split the batch. The
    // flush has to precede the WebGL call, or triangles already batched would be drawn with the
    // new setting.
    if (cap == GL_DEPTH_TEST && *b != on) {
        Flush();
        wgl_js_depth_test(on ? 1 : 0);
    }
    *b = on;
}

// Reads four floats, so p must point to at least that many.
void SetVec(Vec4& v, const GLfloat* p) { v = {p[0], p[1], p[2], p[3]}; }

}  // namespace

}  // namespace wgl

using namespace wgl;

extern "C" {

void glEnable(GLenum cap) { SetSwitch(cap, true); }
void glDisable(GLenum cap) { SetSwitch(cap, false); }

GLboolean glIsEnabled(GLenum cap)
{
    // The array flags are not in Switch, so they are answered before it is asked.
    if (cap == GL_VERTEX_ARRAY) return Ctx().vertexArray.enabled;
    if (cap == GL_NORMAL_ARRAY) return Ctx().normalArray.enabled;
    if (cap == GL_COLOR_ARRAY) return Ctx().colorArray.enabled;
    const bool* b = Switch(cap);
    if (!b) {
        SetError(GL_INVALID_ENUM);
        return GL_FALSE;
    }
    return *b ? GL_TRUE : GL_FALSE;
}

GLenum glGetError()
{
    // Reading clears the error, so a second call returns GL_NO_ERROR unless something failed in
    // between.
    const GLenum e = Ctx().error;
    Ctx().error = GL_NO_ERROR;
    return e;
}

// The caller's array must fit the query: 16 floats for a matrix, 4 for a colour or raster
// position, 3 for the normal. An unknown name writes nothing.
void glGetFloatv(GLenum pname, GLfloat* p)
{
    State& s = Ctx();
    switch (pname) {
    case GL_LINE_WIDTH: p[0] = s.lineWidth; break;
    case GL_POINT_SIZE: p[0] = s.pointSize; break;
    case GL_CURRENT_COLOR: p[0] = s.color.x, p[1] = s.color.y, p[2] = s.color.z, p[3] = s.color.w; break;
    case GL_CURRENT_NORMAL: p[0] = s.normal[0], p[1] = s.normal[1], p[2] = s.normal[2]; break;
    case GL_CURRENT_RASTER_POSITION:
        p[0] = s.rasterPos.x, p[1] = s.rasterPos.y, p[2] = s.rasterPos.z, p[3] = s.rasterPos.w;
        break;
    case GL_COLOR_CLEAR_VALUE:
        for (int i = 0; i < 4; ++i) p[i] = s.clearColor[i];
        break;
    case GL_MODELVIEW_MATRIX:
        // Copied in storage order, column by column, so the result can be given back to
        // glLoadMatrixf unchanged.
        for (int i = 0; i < 16; ++i) p[i] = Modelview().m[i];
        break;
    case GL_PROJECTION_MATRIX:
        for (int i = 0; i < 16; ++i) p[i] = Projection().m[i];
        break;
    default: SetError(GL_INVALID_ENUM);
    }
}

void glGetDoublev(GLenum pname, GLdouble* p)
{
    float f[16] = {};
    // Values pass through float, the precision they are stored in, and an unknown name records its
    // error in this call.
    glGetFloatv(pname, f);
    const int n = pname == GL_MODELVIEW_MATRIX || pname == GL_PROJECTION_MATRIX ? 16 : 4;
    for (int i = 0; i < n; ++i) p[i] = f[i];
}

void glGetIntegerv(GLenum pname, GLint* p)
{
    State& s = Ctx();
    switch (pname) {
    case GL_VIEWPORT:
        for (int i = 0; i < 4; ++i) p[i] = s.viewport[i];
        break;
    case GL_MATRIX_MODE:
        // Undoes the numbering of MatrixMode: 0 modelview, 1 projection, 2 texture.
        p[0] = s.matrixMode == 0 ? GL_MODELVIEW : s.matrixMode == 1 ? GL_PROJECTION : GL_TEXTURE;
        break;
    // depth is the index of the top, so a stack with nothing pushed has depth 0 and reports 1.
    case GL_MODELVIEW_STACK_DEPTH: p[0] = s.depth[0] + 1; break;
    case GL_PROJECTION_STACK_DEPTH: p[0] = s.depth[1] + 1; break;
    case GL_SHADE_MODEL: p[0] = static_cast<GLint>(s.shadeModel); break;
    case GL_POLYGON_MODE:
        p[0] = static_cast<GLint>(s.polygonMode[0]), p[1] = static_cast<GLint>(s.polygonMode[1]);
        break;
    case GL_LIST_BASE: p[0] = static_cast<GLint>(s.listBase); break;
    case GL_CURRENT_RASTER_POSITION_VALID: p[0] = s.rasterValid ? 1 : 0; break;
    case GL_CULL_FACE_MODE: p[0] = static_cast<GLint>(s.cullFaceMode); break;
    default: SetError(GL_INVALID_ENUM);
    }
}

void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a)
{
    // Out-of-range components are pulled to the nearest end: 1.5 is stored as 1 and -0.2 as 0.
    auto clamp = [](float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; };
    float* c = Ctx().clearColor;
    c[0] = clamp(r), c[1] = clamp(g), c[2] = clamp(b), c[3] = clamp(a);
}

void glClear(GLbitfield mask)
{
    // Triangles issued before the clear must reach the canvas before it; left in the batch, they
    // would be drawn on top of the cleared picture.
    Flush();
    const float* c = Ctx().clearColor;
    wgl_js_clear((mask & GL_COLOR_BUFFER_BIT) ? 1 : 0, (mask & GL_DEPTH_BUFFER_BIT) ? 1 : 0, c[0], c[1], c[2], c[3]);
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (width < 0 || height < 0) {
        SetError(GL_INVALID_VALUE);
        return;
    }
    // Batched clip coordinates are placed by WebGL's viewport at draw time, so they must go out
    // before it moves. A refused size returns above without flushing.
    Flush();
    GLint* v = Ctx().viewport;
    v[0] = x, v[1] = y, v[2] = width, v[3] = height;
    wgl_js_viewport(x, y, width, height);
}

void glShadeModel(GLenum mode)
{
    // SetError returns void, so this records the error and leaves the old setting in one
    // statement.
    if (mode != GL_FLAT && mode != GL_SMOOTH) return SetError(GL_INVALID_ENUM);
    Ctx().shadeModel = mode;
}

void glPolygonMode(GLenum face, GLenum mode)
{
    if (mode != GL_POINT && mode != GL_LINE && mode != GL_FILL) return SetError(GL_INVALID_ENUM);
    State& s = Ctx();
    // Index 0 is the front and 1 the back, the order in which Polygon looks the mode up.
    if (face == GL_FRONT || face == GL_FRONT_AND_BACK) s.polygonMode[0] = mode;
    if (face == GL_BACK || face == GL_FRONT_AND_BACK) s.polygonMode[1] = mode;
}

void glCullFace(GLenum mode) { Ctx().cullFaceMode = mode; }
// Polygon takes GL_CCW to mean that a positive area is the front, and any other value to mean the
// reverse.
void glFrontFace(GLenum mode) { Ctx().frontFace = mode; }

void glLineWidth(GLfloat width)
{
    if (width <= 0.0f) return SetError(GL_INVALID_VALUE);
    // Stored unrounded, so a query returns the value given; Line rounds it to whole pixels, at
    // least one: 0.3 draws as 1 and 2.5 as 3.
    Ctx().lineWidth = width;
}

void glPointSize(GLfloat size)
{
    if (size <= 0.0f) return SetError(GL_INVALID_VALUE);
    Ctx().pointSize = size;
}

void glFinish() { Flush(); }
void glFlush() { Flush(); }

void glLightfv(GLenum light, GLenum pname, const GLfloat* p)
{
    if (light < GL_LIGHT0 || light > GL_LIGHT7) return SetError(GL_INVALID_ENUM);
    Light& l = Ctx().lights[light - GL_LIGHT0];
    switch (pname) {
    case GL_AMBIENT: SetVec(l.ambient, p); break;
    case GL_DIFFUSE: SetVec(l.diffuse, p); break;
    case GL_SPECULAR: SetVec(l.specular, p); break;
    // Transformed by the modelview matrix of this moment, so later matrix calls do not move the
    // light. After a translation by (0, 0, -5), the point (0, 0, 0, 1) is stored as (0, 0, -5, 1),
    // while a position with w = 0 keeps its direction.
    case GL_POSITION: l.position = Transform(Modelview(), {p[0], p[1], p[2], p[3]}); break;
    case GL_SPOT_DIRECTION: {
        const Mat4& m = Modelview();
        // Uses only the upper 3x3 part, since a direction must turn with the view but not shift
        // with it. The length is not normalised here.
        l.spotDirection = {m.m[0] * p[0] + m.m[4] * p[1] + m.m[8] * p[2], m.m[1] * p[0] + m.m[5] * p[1] + m.m[9] * p[2],
                           m.m[2] * p[0] + m.m[6] * p[1] + m.m[10] * p[2], 0};
        break;
    }
    case GL_SPOT_EXPONENT: l.spotExponent = p[0]; break;
    case GL_SPOT_CUTOFF: l.spotCutoff = p[0]; break;
    case GL_CONSTANT_ATTENUATION: l.constant = p[0]; break;
    case GL_LINEAR_ATTENUATION: l.linear = p[0]; break;
    case GL_QUADRATIC_ATTENUATION: l.quadratic = p[0]; break;
    default: SetError(GL_INVALID_ENUM);
    }
}

void glLightf(GLenum light, GLenum pname, GLfloat param)
{
    // Padded to four values because glLightfv may read that many for a vector parameter.
    const GLfloat p[4] = {param, 0, 0, 0};
    glLightfv(light, pname, p);
}

void glLightModelfv(GLenum pname, const GLfloat* p)
{
    State& s = Ctx();
    switch (pname) {
    case GL_LIGHT_MODEL_TWO_SIDE: s.twoSide = p[0] != 0.0f; break;
    case GL_LIGHT_MODEL_LOCAL_VIEWER: s.localViewer = p[0] != 0.0f; break;
    case GL_LIGHT_MODEL_AMBIENT: SetVec(s.lightModelAmbient, p); break;
    default: SetError(GL_INVALID_ENUM);
    }
}

void glLightModelf(GLenum pname, GLfloat param)
{
    const GLfloat p[4] = {param, 0, 0, 0};
    glLightModelfv(pname, p);
}

void glMaterialfv(GLenum face, GLenum pname, const GLfloat* p)
{
    if (face != GL_FRONT && face != GL_BACK && face != GL_FRONT_AND_BACK) return SetError(GL_INVALID_ENUM);
    // Side 0 is the front material and side 1 the back; GL_FRONT_AND_BACK skips neither, so both
    // receive the same values.
    for (int side = 0; side < 2; ++side) {
        if (side == 0 && face == GL_BACK) continue;
        if (side == 1 && face == GL_FRONT) continue;
        Material& m = Ctx().materials[side];
        switch (pname) {
        case GL_AMBIENT: SetVec(m.ambient, p); break;
        case GL_DIFFUSE: SetVec(m.diffuse, p); break;
        case GL_AMBIENT_AND_DIFFUSE:
            SetVec(m.ambient, p);
            SetVec(m.diffuse, p);
            break;
        case GL_SPECULAR: SetVec(m.specular, p); break;
        case GL_EMISSION: SetVec(m.emission, p); break;
        case GL_SHININESS: m.shininess = p[0]; break;
        // Leaves on the first side visited, before anything has been changed.
        default: return SetError(GL_INVALID_ENUM);
        }
    }
}

void glMaterialf(GLenum face, GLenum pname, GLfloat param)
{
    const GLfloat p[4] = {param, 0, 0, 0};
    glMaterialfv(face, pname, p);
}

}  // extern "C"
