// The link-time wrappers of the calls that the record of a frame lists
// (CallRecord.h). Every program that links the core is linked with
// --wrap=NAME for each of them (CMakeLists.txt, WG_RECORDED_CALLS): the
// scenes' calls of NAME reach __wrap_NAME here, which passes the call on to
// the real NAME (__real_NAME) unchanged. While no record is active that is
// all they do, after one test of a pointer; while one is, they note the call
// first. OpenGL, GLU and freeglut themselves are not affected, so the calls
// that gluLookAt or glutSolidCube make inside their libraries are not noted.
#include "render/CallRecord.h"

#include "gltools/GLTools.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <type_traits>

namespace {

// Reads the global pointer anew on each use, so a record that becomes active between two calls is
// noted from the next call on.
inline CallRecord* Active() { return ActiveCallRecord; }

}  // namespace

// Expands to an if whose body is one call; the semicolon at the place of use ends it, so it must
// not stand in front of an else. The arguments become a braced list of doubles: floats widen by
// themselves, but integers and enums held in variables need a static_cast, since braces refuse
// that conversion as narrowing.
#define WG_NOTE(kind, ...)                                   \
    if (CallRecord* r = Active(); r != nullptr) [[unlikely]] \
    r->Note(RecordedKind::kind, {__VA_ARGS__})

extern "C" {

// ---------------------------------------------------------------- matrices

void __real_glMatrixMode(GLenum);
// The enum is noted as a plain number: GL_MODELVIEW, 0x1700, becomes 5888.0, which a double holds
// exactly.
void __wrap_glMatrixMode(GLenum mode)
{
    WG_NOTE(MatrixMode, static_cast<double>(mode));
    __real_glMatrixMode(mode);
}

void __real_glLoadIdentity();
// With no arguments after the kind, the macro passes empty braces, which make an empty list.
void __wrap_glLoadIdentity()
{
    WG_NOTE(LoadIdentity);
    __real_glLoadIdentity();
}

void __real_glPushMatrix();
// The depth of a line counts the pushes before it, so an outermost glPushMatrix has depth 0 and
// the line after it depth 1.
void __wrap_glPushMatrix()
{
    WG_NOTE(PushMatrix);
    __real_glPushMatrix();
}

void __real_glPopMatrix();
void __wrap_glPopMatrix()
{
    WG_NOTE(PopMatrix);
    __real_glPopMatrix();
}

void __real_glTranslatef(GLfloat, GLfloat, GLfloat);
// Widening to double keeps the float's exact value, so 0.1f is noted as about 0.1000000015 and not
// as 0.1; the two decimals of the listing hide the difference.
void __wrap_glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    WG_NOTE(Translatef, x, y, z);
    __real_glTranslatef(x, y, z);
}

void __real_glTranslated(GLdouble, GLdouble, GLdouble);
void __wrap_glTranslated(GLdouble x, GLdouble y, GLdouble z)
{
    WG_NOTE(Translated, x, y, z);
    __real_glTranslated(x, y, z);
}

void __real_glRotatef(GLfloat, GLfloat, GLfloat, GLfloat);
// The angle, in degrees, comes first and the axis after it, the order in which RotationMatrix
// takes them too.
void __wrap_glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    WG_NOTE(Rotatef, angle, x, y, z);
    __real_glRotatef(angle, x, y, z);
}

void __real_glRotated(GLdouble, GLdouble, GLdouble, GLdouble);
void __wrap_glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z)
{
    WG_NOTE(Rotated, angle, x, y, z);
    __real_glRotated(angle, x, y, z);
}

void __real_glScalef(GLfloat, GLfloat, GLfloat);
void __wrap_glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    WG_NOTE(Scalef, x, y, z);
    __real_glScalef(x, y, z);
}

void __real_glScaled(GLdouble, GLdouble, GLdouble);
void __wrap_glScaled(GLdouble x, GLdouble y, GLdouble z)
{
    WG_NOTE(Scaled, x, y, z);
    __real_glScaled(x, y, z);
}

void __real_glMultMatrixf(const GLfloat*);
// A matrix comes as a pointer, which the list of WG_NOTE can't carry, so NoteMatrix takes it
// directly. The pointer's type picks the GLfloat or the GLdouble overload. As for OpenGL itself, m
// must point to 16 values, column after column.
void __wrap_glMultMatrixf(const GLfloat* m)
{
    if (CallRecord* r = Active(); r != nullptr) [[unlikely]]
        r->NoteMatrix(RecordedKind::MultMatrixf, m);
    __real_glMultMatrixf(m);
}

void __real_glMultMatrixd(const GLdouble*);
void __wrap_glMultMatrixd(const GLdouble* m)
{
    if (CallRecord* r = Active(); r != nullptr) [[unlikely]]
        r->NoteMatrix(RecordedKind::MultMatrixd, m);
    __real_glMultMatrixd(m);
}

void __real_glLoadMatrixf(const GLfloat*);
void __wrap_glLoadMatrixf(const GLfloat* m)
{
    if (CallRecord* r = Active(); r != nullptr) [[unlikely]]
        r->NoteMatrix(RecordedKind::LoadMatrixf, m);
    __real_glLoadMatrixf(m);
}

void __real_glLoadMatrixd(const GLdouble*);
void __wrap_glLoadMatrixd(const GLdouble* m)
{
    if (CallRecord* r = Active(); r != nullptr) [[unlikely]]
        r->NoteMatrix(RecordedKind::LoadMatrixd, m);
    __real_glLoadMatrixd(m);
}

void __real_gluLookAt(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble);
// These nine values are the longest list noted here; the args array of a RecordedCall has room for
// 16.
void __wrap_gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,
                      GLdouble upX, GLdouble upY, GLdouble upZ)
{
    WG_NOTE(LookAt, eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ);
    __real_gluLookAt(eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ);
}

void __real_gluPerspective(GLdouble, GLdouble, GLdouble, GLdouble);
// Values for which GLU leaves the matrix unchanged, such as an aspect of 0, are noted and passed
// on like others; PerspectiveMatrix answers them with the identity.
void __wrap_gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar)
{
    WG_NOTE(Perspective, fovy, aspect, zNear, zFar);
    __real_gluPerspective(fovy, aspect, zNear, zFar);
}

void __real_glOrtho(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble);
void __wrap_glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar)
{
    WG_NOTE(Ortho, left, right, bottom, top, zNear, zFar);
    __real_glOrtho(left, right, bottom, top, zNear, zFar);
}

void __real_glFrustum(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble);
void __wrap_glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar)
{
    WG_NOTE(Frustum, left, right, bottom, top, zNear, zFar);
    __real_glFrustum(left, right, bottom, top, zNear, zFar);
}

void __real_glViewport(GLint, GLint, GLsizei, GLsizei);
// A double holds every 32-bit integer exactly, so the casts lose nothing, negative offsets
// included.
void __wrap_glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    WG_NOTE(Viewport, static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
            static_cast<double>(height));
    __real_glViewport(x, y, width, height);
}

// ---------------------------------------------------------------- drawing

void __real_glBegin(GLenum);
// The line for the whole block is made here, and the vertices up to glEnd are counted for it.
// Noting must come before the real glBegin: OnDraw may compare with OpenGL's state, and glGet
// calls are errors between glBegin and glEnd.
void __wrap_glBegin(GLenum mode)
{
    WG_NOTE(BeginEnd, static_cast<double>(mode));
    __real_glBegin(mode);
}

void __real_glEnd();
// The order is the reverse of the other wrappers: OpenGL closes the block first, so whatever
// NoteEnd does happens outside glBegin and glEnd.
void __wrap_glEnd()
{
    __real_glEnd();
    if (CallRecord* r = Active(); r != nullptr) [[unlikely]]
        r->NoteEnd();
}

// Declares the real function and defines its wrapper in one go. The parameters and the arguments
// are each passed in their own parentheses, which keep their commas from splitting the macro's
// arguments: (GLfloat x, GLfloat y) and (x, y) become the signature of __wrap_glVertex2f and the
// call __real_glVertex2f(x, y). Only the fact of a vertex is noted, not its coordinates.
#define WG_VERTEX(name, params, args)                            \
    void __real_##name params;                                   \
    void __wrap_##name params                                    \
    {                                                            \
        if (CallRecord* r = Active(); r != nullptr) [[unlikely]] \
            r->NoteVertex();                                     \
        __real_##name args;                                      \
    }

// A vertex form without an entry here has no wrapper, so its vertices would not be counted. A new
// form needs both an entry and its --wrap option.
WG_VERTEX(glVertex2f, (GLfloat x, GLfloat y), (x, y))
WG_VERTEX(glVertex2d, (GLdouble x, GLdouble y), (x, y))
WG_VERTEX(glVertex2i, (GLint x, GLint y), (x, y))
WG_VERTEX(glVertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
WG_VERTEX(glVertex3d, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))
WG_VERTEX(glVertex3fv, (const GLfloat* v), (v))
WG_VERTEX(glVertex3dv, (const GLdouble* v), (v))

#undef WG_VERTEX

void __real_glDrawArrays(GLenum, GLint, GLsizei);
// Vertices drawn from arrays never pass through the glVertex wrappers, so their number is known
// only from the count noted here.
void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    WG_NOTE(DrawArrays, static_cast<double>(mode), static_cast<double>(first), static_cast<double>(count));
    __real_glDrawArrays(mode, first, count);
}

void __real_glDrawElements(GLenum, GLsizei, GLenum, const void*);
// The indices are passed on but not noted: with an element buffer bound, the pointer is merely a
// byte offset into that buffer. The line therefore has three arguments for a call with four.
void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    WG_NOTE(DrawElements, static_cast<double>(mode), static_cast<double>(count), static_cast<double>(type));
    __real_glDrawElements(mode, count, type, indices);
}

void __real_glutSolidCube(double);
void __wrap_glutSolidCube(double size)
{
    // No EnterTool is needed around the library shapes, as the calls inside freeglut and GLU don't
    // reach these wrappers.
    WG_NOTE(SolidCube, size);
    __real_glutSolidCube(size);
}

void __real_glutSolidSphere(double, GLint, GLint);
void __wrap_glutSolidSphere(double radius, GLint slices, GLint stacks)
{
    WG_NOTE(SolidSphere, radius, static_cast<double>(slices), static_cast<double>(stacks));
    __real_glutSolidSphere(radius, slices, stacks);
}

void __real_gluSphere(GLUquadric*, GLdouble, GLint, GLint);
// The quadric is left out of the note, here and in the three wrappers below. Settings it carries,
// such as draw style or normals, therefore don't show among the line's arguments.
void __wrap_gluSphere(GLUquadric* quad, GLdouble radius, GLint slices, GLint stacks)
{
    WG_NOTE(QuadricSphere, radius, static_cast<double>(slices), static_cast<double>(stacks));
    __real_gluSphere(quad, radius, slices, stacks);
}

void __real_gluCylinder(GLUquadric*, GLdouble, GLdouble, GLdouble, GLint, GLint);
void __wrap_gluCylinder(GLUquadric* quad, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks)
{
    WG_NOTE(Cylinder, base, top, height, static_cast<double>(slices), static_cast<double>(stacks));
    __real_gluCylinder(quad, base, top, height, slices, stacks);
}

void __real_gluDisk(GLUquadric*, GLdouble, GLdouble, GLint, GLint);
void __wrap_gluDisk(GLUquadric* quad, GLdouble inner, GLdouble outer, GLint slices, GLint loops)
{
    WG_NOTE(Disk, inner, outer, static_cast<double>(slices), static_cast<double>(loops));
    __real_gluDisk(quad, inner, outer, slices, loops);
}

void __real_gluPartialDisk(GLUquadric*, GLdouble, GLdouble, GLint, GLint, GLdouble, GLdouble);
// The two angles, in degrees, stay last as in the GLU call, behind the integer counts.
void __wrap_gluPartialDisk(GLUquadric* quad, GLdouble inner, GLdouble outer, GLint slices, GLint loops, GLdouble start,
                           GLdouble sweep)
{
    WG_NOTE(PartialDisk, inner, outer, static_cast<double>(slices), static_cast<double>(loops), start, sweep);
    __real_gluPartialDisk(quad, inner, outer, slices, loops, start, sweep);
}

}  // extern "C"

// ---------------------------------------------------------------- tools

// The program's own drawing tools are one line each: the text with its
// string, the axis triad, the colour cube. Their symbols are the C++ names
// of the declarations in GLTools.h; the checks below fail when a declaration
// changes, and the link options must then follow.
static_assert(std::is_same_v<decltype(PrintText), void(GLuint, const char*, double, double)>,
              "PrintText changed: adapt its wrapper and its --wrap option (_Z9PrintTextjPKcdd)");
static_assert(std::is_same_v<decltype(DrawAxes), void(GLfloat, GLfloat, GLfloat, GLfloat, double)>,
              "DrawAxes changed: adapt its wrapper and its --wrap option (_Z8DrawAxesffffd)");
static_assert(std::is_same_v<decltype(DrawColorCube), void(GLfloat)>,
              "DrawColorCube changed: adapt its wrapper and its --wrap option (_Z13DrawColorCubef)");

// The label sets the symbol the linker sees. The linker puts its prefix before the mangled name,
// so __real_ and _Z9PrintTextjPKcdd join to the name given here; without the label the compiler
// would mangle RealPrintText itself.
void RealPrintText(GLuint, const char*, double, double) __asm__("__real__Z9PrintTextjPKcdd");
// Declared apart from its definition because GCC accepts such a label on a declaration but not on
// a function definition.
void WrapPrintText(GLuint ListBase, const char* Text, double X, double Y) __asm__("__wrap__Z9PrintTextjPKcdd");
void WrapPrintText(GLuint ListBase, const char* Text, double X, double Y)
{
    // The pointer is kept for the whole call, so that EnterTool and LeaveTool reach the same
    // record.
    CallRecord* r = Active();
    if (r == nullptr) [[likely]] {
        RealPrintText(ListBase, Text, X, Y);
        return;
    }
    // Must come before EnterTool: once the tool depth is above 0, calls count as part of a tool
    // and get no line. The font's list base is not noted.
    r->Note(RecordedKind::Text, {X, Y}, Text);
    r->EnterTool();
    RealPrintText(ListBase, Text, X, Y);
    r->LeaveTool();
}

void RealDrawAxes(GLfloat, GLfloat, GLfloat, GLfloat, double) __asm__("__real__Z8DrawAxesffffd");
// The label follows the same scheme: 8 is the length of the name DrawAxes, ffff stands for the
// four floats and d for the double.
void WrapDrawAxes(GLfloat XLength, GLfloat YLength, GLfloat ZLength, GLfloat LineWidth,
                  double PixelRatio) __asm__("__wrap__Z8DrawAxesffffd");
void WrapDrawAxes(GLfloat XLength, GLfloat YLength, GLfloat ZLength, GLfloat LineWidth, double PixelRatio)
{
    CallRecord* r = Active();
    if (r == nullptr) [[likely]] {
        RealDrawAxes(XLength, YLength, ZLength, LineWidth, PixelRatio);
        return;
    }
    // The listing gives the width of the 96-dpi picture, as the frame asks for it.
    r->Note(RecordedKind::Axes, {XLength, YLength, ZLength, LineWidth});
    // The depth is a counter and not a flag, so tools may nest: if one draws through another it
    // runs 1, 2, 1, 0, and lines resume only after the outermost has ended.
    r->EnterTool();
    RealDrawAxes(XLength, YLength, ZLength, LineWidth, PixelRatio);
    r->LeaveTool();
}

void RealDrawColorCube(GLfloat) __asm__("__real__Z13DrawColorCubef");
void WrapDrawColorCube(GLfloat HalfEdge) __asm__("__wrap__Z13DrawColorCubef");
// Without an active record the early return leaves the tool depth untouched; otherwise each
// EnterTool is paired with a LeaveTool after the drawing.
void WrapDrawColorCube(GLfloat HalfEdge)
{
    CallRecord* r = Active();
    if (r == nullptr) [[likely]] {
        RealDrawColorCube(HalfEdge);
        return;
    }
    r->Note(RecordedKind::ColorCube, {HalfEdge});
    r->EnterTool();
    RealDrawColorCube(HalfEdge);
    r->LeaveTool();
}
