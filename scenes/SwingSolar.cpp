// Example 5.22 teaches how transformations nest: a colour cube swinging
// along x carries a second one that circles it and turns about the chosen
// axis; 5.23, a hierarchy of moving frames, sun, earth and moon on nested
// orbits, built by pushing and popping the modelview matrix. Both are seen
// through the frame's projection and camera.
#include "scenes/Scenes.h"

#include "app/state/texts/Texts.h"
#include "gltools/GLTools.h"
#include "render/ColorTable.h"
#include "scenes/WholeDegrees.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <numbers>

void DrawExample5_22(TDemoState& s, const FrameInputs&)
{
    PrintText(s.SmallFontBase, Latin1("picture.5.22.title"), -14.0, -14.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.22.title2"), -8.0, -14.8);

    glDisable(GL_LIGHTING);  // the colour cubes show their plain face colours

    glPushMatrix();
    glLoadIdentity();
    gluLookAt(10.0, 10.0, 30.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);

    const long double angle = static_cast<long double>(s.RotationAngle);

    // The swing along x, period 2 pi / 0.01 in RotationAngle.
    glPushMatrix();
    glTranslatef(static_cast<float>(5.0L * std::cos(0.01L * angle)), 0.0f, 0.0f);
    DrawColorCube(2.0f);

    // The orbit of radius 5.5 about the swinging cube, period 2 pi / 0.1.
    glPushMatrix();
    glTranslatef(static_cast<float>(5.5L * std::cos(0.1L * angle)), static_cast<float>(5.5L * std::sin(0.1L * angle)),
                 0.0f);
    glRotatef(s.RotationAngle, s.RotationAxisX, s.RotationAxisY, s.RotationAxisZ);
    DrawColorCube(1.5f);

    glPopMatrix();
    glPopMatrix();
    glPopMatrix();
}

void DrawExample5_23(TDemoState& s, const FrameInputs&)
{
    glClearColor(0.0f, 0.0f, 0.4f, 0.0f);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, White);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glDisable(GL_LIGHT0);

    // Erases the frame's axes and black title as well.
    glClear(GL_COLOR_BUFFER_BIT);
    glClear(GL_DEPTH_BUFFER_BIT);

    glColor4fv(White);
    PrintText(s.LargeFontBase, Latin1("picture.title"), -7.0, 10.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.23.title"), -5.0, -9.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.23.value1.0"), -9.0, -12.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.23.value1.1"), -9.0, -13.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.23.value1.2"), -9.0, -14.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.23.value2"), -9.0, -16.0);

    glMaterialfv(GL_FRONT, GL_SPECULAR, Black);

    // The whole system tilted about x by Value2 degrees.
    glPushMatrix();
    glRotatef(static_cast<float>(s.Value2), 1.0f, 0.0f, 0.0f);

    // The sun, turning by A1.
    glPushMatrix();
    glRotatef(WholeDegreeTurn(s.RotationAngle, 1), 0.0f, 1.0f, 0.0f);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, Orange);
    glShadeModel(GL_SMOOTH);
    glutSolidSphere(2.4, 30, 30);

    // The earth on its orbit, turning by A2.
    glTranslatef(5.2f, 0.0f, 0.0f);
    glRotatef(WholeDegreeTurn(s.RotationAngle, 2), 0.0f, 1.0f, 0.0f);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, LightBlue);
    if (s.Value1 >= 1) glutSolidSphere(0.6, 15, 15);

    // The moon's orbit plane, tilted by 15 degrees about an axis in the x-z
    // plane that turns by A3.
    const long double theta =
        static_cast<long double>(WholeDegreeTurn(s.RotationAngle, 3)) * std::numbers::pi_v<long double> / 180.0L;
    sincosl(theta, &s.Scratch.MoonDir.Sin, &s.Scratch.MoonDir.Cos);
    glRotatef(15.0f, static_cast<float>(s.Scratch.MoonDir.Sin), 0.0f, static_cast<float>(s.Scratch.MoonDir.Cos));
    glTranslatef(1.2f, 0.0f, 0.0f);
    glRotatef(WholeDegreeTurn(s.RotationAngle, 1), 0.0f, 1.0f, 0.0f);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, Olive);
    if (s.Value1 >= 2) glutSolidSphere(0.2, 10, 10);

    glPopMatrix();
    glPopMatrix();

    glDisable(GL_LIGHT1);
    glEnable(GL_LIGHT0);
}
