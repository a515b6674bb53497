// Example 5.24 teaches a hierarchical model, shown as wire frame or surface:
// a robot arm whose base, shoulder, upper arm, elbow and forearm are GLU
// quadrics; each joint's rotation is multiplied on before the parts beyond it
// are drawn, so it moves all of them.
#include "scenes/Robot.h"
#include "scenes/Scenes.h"

#include "app/state/texts/Texts.h"
#include "gltools/GLTools.h"
#include "gltools/PixelScale.h"
#include "render/ColorTable.h"

#include <GL/gl.h>

namespace {

GLUquadric* MakeQuadric() { return gluNewQuadric(); }

// Creates the quadric of one kind if it does not exist yet; false when it
// cannot be made.
bool Ensure(GLUquadric*& q)
{
    if (q != nullptr) return true;
    q = RobotNewQuadric();
    return q != nullptr;
}

}  // namespace

QuadricMaker RobotNewQuadric = MakeQuadric;

int RobotQuadricsAlive(const TDemoState& s)
{
    return (s.SphereQuadric != nullptr) + (s.CylinderQuadric != nullptr) + (s.DiskQuadric != nullptr);
}

void DrawExample5_24(TDemoState& s, const FrameInputs& in)
{
    PrintText(s.SmallFontBase, Latin1("picture.5.24.title"), -5.0, -10.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.24.value1"), -8.0, -13.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.24.value2"), -8.0, -14.5);

    glPointSize(ScaledPointSize(3.0f, in.PixelRatio));
    glShadeModel(GL_FLAT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glEnable(GL_LIGHT1);  // the robot is lit by light 1 alone

    s.RobotWireByte = static_cast<std::uint8_t>(s.Value1 & 0xFF);
    s.QuadricStyle = (s.RobotWireByte & 1) != 0 ? GLU_LINE : GLU_FILL;

    // The three objects are made once, in the order of their first use, and
    // kept for the whole run. If one cannot be made, nothing of the robot is
    // drawn in this frame (no part is drawn with a missing object); the next
    // frame tries again.
    if (!Ensure(s.CylinderQuadric) || !Ensure(s.DiskQuadric) || !Ensure(s.SphereQuadric)) return;

    const std::int32_t v2 = s.Value2;
    const GLenum style = static_cast<GLenum>(s.QuadricStyle);

    glPushMatrix();
    glRotatef(s.RotationAngle, s.RotationAxisX, s.RotationAxisY, s.RotationAxisZ);
    glScalef(5.0f, 5.0f, 5.0f);
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(-90.0f, 0.0f, 0.0f, 1.0f);

    // Base.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, Grey);
    gluQuadricDrawStyle(s.CylinderQuadric, style);
    gluCylinder(s.CylinderQuadric, 1.0, 1.0, 0.15, 4, 4);

    // Base cover.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, Grey);
    glTranslatef(0.0f, 0.0f, 0.15f);
    gluQuadricDrawStyle(s.DiskQuadric, style);
    gluDisk(s.DiskQuadric, 0.15, 1.0, 4, 10);

    // Turn about the vertical axis.
    const float spin = v2 < 3 ? 2.0f * s.SpinCounter : 0.0f;
    glRotatef(spin, 0.0f, 0.0f, 1.0f);

    // Shoulder joint: red in front, the back faces keep the grey.
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, Red);
    gluQuadricDrawStyle(s.SphereQuadric, style);
    gluSphere(s.SphereQuadric, 0.15, 20, 20);

    // Upper arm, swung at the shoulder.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, Grey);
    const float shoulder = v2 == 0 ? s.SwingAngle : 0.0f;
    glRotatef(shoulder, 1.0f, 0.0f, 0.0f);
    glTranslatef(0.0f, 0.0f, 0.15f);
    gluQuadricDrawStyle(s.CylinderQuadric, style);
    gluCylinder(s.CylinderQuadric, 0.15, 0.15, 1.0, 4, 5);

    // Elbow joint.
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, Red);
    glTranslatef(0.0f, 0.0f, 1.15f);
    gluQuadricDrawStyle(s.SphereQuadric, style);
    gluSphere(s.SphereQuadric, 0.15, 20, 20);

    // Forearm, bent at the elbow.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, Grey);
    if (v2 == 0) glRotatef(135.0f - s.SwingAngle, 1.0f, 0.0f, 0.0f);
    if (v2 == 1) glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    if (v2 == 3) glRotatef(2.0f * s.SwingAngle, 1.0f, 0.0f, 0.0f);
    glTranslatef(0.0f, 0.0f, 0.15f);
    gluQuadricDrawStyle(s.CylinderQuadric, style);
    gluCylinder(s.CylinderQuadric, 0.15, 0.05, 1.0, 4, 5);

    glPopMatrix();
}
