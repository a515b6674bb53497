// Example 5.10 teaches that the view transformation is a camera placed with
// an eye point, a centre and an up vector: one turning cube seen from four
// eye points in four fixed views; 5.19, that a view volume cuts away what
// lies outside it (clipping): a triangle clipped against a view volume of
// its own. Both print their texts under the frame's projection and camera
// first, then set up their own projection, camera and viewports.
#include "scenes/Scenes.h"

#include "app/state/texts/Texts.h"
#include "gltools/GLTools.h"
#include "gltools/PixelScale.h"
#include "render/ColorTable.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

namespace {

struct View {
    GLdouble eyeX, eyeY, eyeZ;
    GLint x, y, w, h;
};

// From the front, from the front and above, from the front and right, from
// the front, right and above; 200 x 200 pixels each, 150 pixels apart.
constexpr View kViews[4] = {
    {0.0, 0.0, 5.0, 190, 300, 200, 200},
    {0.0, 2.0, 5.0, 340, 300, 200, 200},
    {3.0, 0.0, 5.0, 490, 300, 200, 200},
    {3.0, 3.0, 5.0, 640, 300, 200, 200},
};

// Value * 0.1 narrowed to single precision.
float Tenth(std::int32_t value) { return static_cast<float>(static_cast<long double>(value) * 0.1L); }

// A constant plus an offset, narrowed to single precision.
float Shifted(long double constant, float offset)
{
    return static_cast<float>(constant + static_cast<long double>(offset));
}

}  // namespace

void DrawExample5_10(TDemoState& s, const FrameInputs& in)
{
    PrintText(s.SmallFontBase, Latin1("picture.5.10.title"), -5.0, -12.0);
    // The line starts further left the wider the window is.
    const long double labelX = -6.0L - static_cast<long double>(in.OuterWidth) / 110.0L;
    PrintText(s.SmallFontBase,
              Latin1("picture.5.10.labels"),
              static_cast<double>(labelX), -11.4);

    glMaterialfv(GL_FRONT, GL_AMBIENT, Grey);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, Green);
    glMaterialfv(GL_FRONT, GL_SPECULAR, Black);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2.5, 2.5, -2.5, 2.5, 1.0, 100.0);  // a box of its own, not kept in OrthoBox

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    for (const View& v : kViews) {
        glPushMatrix();
        gluLookAt(v.eyeX, v.eyeY, v.eyeZ, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
        glRotatef(s.RotationAngle, s.RotationAxisX, s.RotationAxisY, s.RotationAxisZ);
        ScaledViewport(in.PixelRatio, v.x, v.y, v.w, v.h);
        glutSolidCube(2.0);
        if (s.ShowAxes) DrawAxes(2.0f, 2.0f, 2.0f, 2.0f, in.PixelRatio);
        glPopMatrix();
    }
}

void DrawExample5_19(TDemoState& s, const FrameInputs& in)
{
    PrintText(s.SmallFontBase, Latin1("picture.5.19.title"), -6.0, -8.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.19.line2"), -5.0, -10.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.19.line3"), -5.0, -10.8);
    PrintText(s.SmallFontBase, Latin1("picture.5.19.value1"), -4.0, -12.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.19.value2"), -4.0, -12.8);
    PrintText(s.SmallFontBase, Latin1("picture.5.19.value3"), -4.0, -13.6);

    glPolygonMode(GL_FRONT, GL_LINE);
    glDisable(GL_LIGHTING);
    glColor3f(0.0f, 0.0f, 0.0f);
    ScaledViewport(in.PixelRatio, 250, 300, 500, 200);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (s.Perspective) {
        glFrustum(-5.0, 5.0, -2.0, 2.0, 1.0, 10.0);
    } else {
        double* box = s.Scratch.OrthoBox;
        box[0] = -5.0;
        box[1] = -box[0];
        box[2] = -2.0;
        box[3] = -box[2];
        box[4] = 1.0;
        box[5] = 10.0;
        glOrtho(box[0], box[1], box[2], box[3], box[4], box[5]);
    }

    // Eye at the origin looking along -z.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    const float px = Tenth(s.Value1);
    const float py = Tenth(s.Value2);
    const float pz = Tenth(s.Value3);

    // The cross-section of the view volume at z = -5, outlined: its edges lie
    // on the side planes, so it marks the edge of the viewport.
    glBegin(GL_POLYGON);
    if (s.Perspective) {
        glVertex3f(-25.0f, -10.0f, -5.0f);
        glVertex3f(25.0f, -10.0f, -5.0f);
        glVertex3f(25.0f, 10.0f, -5.0f);
        glVertex3f(-25.0f, 10.0f, -5.0f);
    } else {
        glVertex3f(-5.0f, -2.0f, -5.0f);
        glVertex3f(5.0f, -2.0f, -5.0f);
        glVertex3f(5.0f, 2.0f, -5.0f);
        glVertex3f(-5.0f, 2.0f, -5.0f);
    }
    glEnd();

    glPolygonMode(GL_FRONT, GL_FILL);

    // Only the second corner differs between the two projections.
    const long double corner2X = s.Perspective ? 30.0L : 20.0L;
    glBegin(GL_TRIANGLES);
    glColor3f(1.0f, 0.6f, 0.6f);
    glVertex3f(Shifted(1.0L, px), Shifted(1.0L, py), Shifted(-5.0L, pz));
    glVertex3f(Shifted(corner2X, px), Shifted(0.0L, py), Shifted(-5.0L, pz));
    glVertex3f(Shifted(10.0L, px), Shifted(20.0L, py), Shifted(-5.0L, pz));
    glEnd();

    glEnable(GL_LIGHTING);
}
