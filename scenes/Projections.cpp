// Example 5.20 teaches that the number of coordinate axes the picture plane
// cuts gives one-, two- or three-point perspective (a small red cube with
// lines running to its vanishing points); 5.21, that parallel projections
// keep parallel lines parallel, with a turning magenta cube isometric,
// dimetric and trimetric side by side. Both print their texts under the
// frame's projection and camera, then set up a projection and three fixed
// 300 x 300 or 200 x 200 pixel views of their own.
#include "scenes/Scenes.h"

#include "app/state/texts/Texts.h"
#include "gltools/GLTools.h"
#include "gltools/PixelScale.h"
#include "render/ColorTable.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// Far end of the vanishing lines, far behind the far plane.
constexpr GLfloat kFar = -10000.0f;

enum class Family { Z, X, Y };

struct PerspectiveView {
    GLint x, y, w, h;
    GLdouble eyeX, eyeY, eyeZ;
    GLfloat axisX, axisY, axisZ;
    GLfloat offX, offY, offZ;
    GLfloat a;  // half edge of the cube
    int familyCount;
    Family families[3];
};

constexpr PerspectiveView kPerspectiveViews[3] = {
    {10, 200, 300, 300, 0.0, 0.0, 3.0, 5.0f, 5.0f, 2.5f, 2.5f, 1.5f, 0.0f, 0.6f, 1, {Family::Z}},
    {320, 200, 300, 300, 2.0, 0.0, 2.0, 3.0f, 5.0f, 3.0f, 0.5f, 1.5f, 0.0f, 0.6f, 2, {Family::Z, Family::X}},
    {630, 200, 300, 300, 2.0, 3.0, 2.0, 4.0f, 3.0f, 4.0f, 2.0f, 1.8f, 0.0f, 0.5f, 3, {Family::Z, Family::Y, Family::X}},
};

// Four segments from corners of the cube of half edge a along one axis
// towards its negative end.
void Segments(Family f, GLfloat a)
{
    // clang-format off
    switch (f) {
    case Family::Z:
        glVertex3f(a, -a, a);   glVertex3f(a, -a, kFar);
        glVertex3f(a, a, a);    glVertex3f(a, a, kFar);
        glVertex3f(-a, -a, a);  glVertex3f(-a, -a, kFar);
        glVertex3f(-a, a, a);   glVertex3f(-a, a, kFar);
        break;
    case Family::X:
        glVertex3f(a, -a, -a);  glVertex3f(kFar, -a, -a);
        glVertex3f(a, a, -a);   glVertex3f(kFar, a, -a);
        glVertex3f(a, -a, a);   glVertex3f(kFar, -a, a);
        glVertex3f(a, a, a);    glVertex3f(kFar, a, a);
        break;
    case Family::Y:
        glVertex3f(a, -a, a);   glVertex3f(a, kFar, a);
        glVertex3f(-a, a, a);   glVertex3f(-a, kFar, a);
        glVertex3f(a, -a, -a);  glVertex3f(a, kFar, -a);
        glVertex3f(-a, a, -a);  glVertex3f(-a, kFar, -a);
        break;
    }
    // clang-format on
}

struct ParallelView {
    GLint x, y, w, h;
    GLdouble eyeX, eyeY, eyeZ;
    GLfloat axisX, axisY, axisZ;
};

constexpr ParallelView kParallelViews[3] = {
    {200, 200, 200, 200, 5.0, 5.0, 5.0, 3.0f, 3.0f, 3.0f},  // isometric
    {410, 200, 200, 200, 5.0, 2.0, 5.0, 5.0f, 3.0f, 5.0f},  // dimetric
    {620, 200, 200, 200, 9.0, 1.0, 5.0, 5.0f, 5.0f, 5.0f},  // trimetric
};

// The label lines start further left the wider the window is.
double LabelX(long double base, int outerWidth)
{
    return static_cast<double>(base - static_cast<long double>(outerWidth) / 120.0L);
}

}  // namespace

void DrawExample5_20(TDemoState& s, const FrameInputs& in)
{
    PrintText(s.SmallFontBase, Latin1("picture.5.20.title"), -6.0, -17.5);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    PrintText(s.SmallFontBase,
              Latin1("picture.5.20.labels"),
              LabelX(-7.8L, in.OuterWidth), -15.0);

    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHTING);
    glMaterialfv(GL_FRONT, GL_AMBIENT, Grey);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, Red);
    glMaterialfv(GL_FRONT, GL_SPECULAR, Black);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(120.0, 1.0, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    for (const PerspectiveView& v : kPerspectiveViews) {
        glPushMatrix();
        gluLookAt(v.eyeX, v.eyeY, v.eyeZ, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
        ScaledViewport(in.PixelRatio, v.x, v.y, v.w, v.h);
        DrawAxes(v.axisX, v.axisY, v.axisZ, 2.0f, in.PixelRatio);
        glDisable(GL_LIGHTING);
        glLineWidth(ScaledLineWidth(1.0f, in.PixelRatio));
        glTranslatef(v.offX, v.offY, v.offZ);
        glBegin(GL_LINES);
        glColor3f(0.0f, 0.0f, 0.0f);
        for (int i = 0; i < v.familyCount; ++i) Segments(v.families[i], v.a);
        glEnd();
        glLineWidth(ScaledLineWidth(3.0f, in.PixelRatio));
        glEnable(GL_LIGHTING);
        glMaterialfv(GL_FRONT, GL_AMBIENT, Grey);
        glMaterialfv(GL_FRONT, GL_DIFFUSE, Red);
        glutSolidCube(2.0 * static_cast<double>(v.a));
        glPopMatrix();
    }
}

void DrawExample5_21(TDemoState& s, const FrameInputs& in)
{
    PrintText(s.SmallFontBase, Latin1("picture.5.21.title"), -5.0, -17.5);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    PrintText(s.SmallFontBase,
              Latin1("picture.5.21.labels"),
              LabelX(-7.6L, in.OuterWidth), -15.4);

    glEnable(GL_LIGHTING);
    glMaterialfv(GL_FRONT, GL_AMBIENT, Grey);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, Magenta);
    glMaterialfv(GL_FRONT, GL_SPECULAR, Black);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-5.0, 5.0, -5.0, 5.0, 1.0, 100.0);  // a box of its own, not kept in OrthoBox
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    for (const ParallelView& v : kParallelViews) {
        glPushMatrix();
        gluLookAt(v.eyeX, v.eyeY, v.eyeZ, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
        ScaledViewport(in.PixelRatio, v.x, v.y, v.w, v.h);
        DrawAxes(v.axisX, v.axisY, v.axisZ, 2.0f, in.PixelRatio);  // before the turn: the triad stands still
        glRotatef(s.RotationAngle, s.RotationAxisX, s.RotationAxisY, s.RotationAxisZ);
        glutSolidCube(4.0);
        glPopMatrix();
    }
}
