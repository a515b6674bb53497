// Example 5.4 teaches scaling an object along its axes (glScalef) combined
// with a rotation: a cube scaled along its own axes while it turns; 5.7,
// combining translation and rotation: a cube travels on a circle and turns
// about its own centre at the same time. Both draw under the frame's
// projection and camera and push nothing: their transformations stay on the
// modelview matrix to the end of the frame.
#include "scenes/Scenes.h"

#include "app/state/texts/Texts.h"
#include "gltools/GLTools.h"

#include <GL/gl.h>

#include <cmath>
#include <limits>

void DrawExample5_4(TDemoState& s, const FrameInputs&)
{
    PrintText(s.SmallFontBase, Latin1("picture.5.4.title"), -5.0, -10.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.4.value1"), -4.0, -13.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.4.value2"), -4.0, -14.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.4.value3"), -4.0, -15.0);

    glDisable(GL_LIGHTING);

    const float sx = static_cast<float>(static_cast<long double>(s.Value1) * 0.1L);
    const float sy = static_cast<float>(static_cast<long double>(s.Value2) * 0.1L);
    const float sz = static_cast<float>(static_cast<long double>(s.Value3) * 0.1L);

    // Rotation first, then the scale: the box is stretched along its own axes
    // and turns as a whole.
    glRotatef(s.RotationAngle, s.RotationAxisX, s.RotationAxisY, s.RotationAxisZ);
    glScalef(static_cast<float>(1.0L + sx), static_cast<float>(1.0L + sy), static_cast<float>(1.0L + sz));
    DrawColorCube(1.0f);

    glEnable(GL_LIGHTING);
}

void DrawExample5_7(TDemoState& s, const FrameInputs&)
{
    PrintText(s.SmallFontBase, Latin1("picture.5.7.title"), -11.0, -12.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.7.title2"), -11.0, -13.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.7.value1"), -7.0, -15.0);
    PrintText(s.SmallFontBase, Latin1("picture.5.7.value2"), -7.0, -16.0);

    glDisable(GL_LIGHTING);

    // The angle on the circle in radians, kept wide; only the products handed
    // to OpenGL are narrowed.
    const float t = static_cast<float>(0.02L * static_cast<long double>(s.RotationAngle));
    const long double phi = static_cast<long double>(s.Value1) * static_cast<long double>(t);
    glTranslatef(static_cast<float>(4.0L * std::cos(phi)), static_cast<float>(4.0L * std::sin(phi)), 0.0f);

    // Beyond the float range the same turn is handed on reduced by whole
    // turns, so the angle stays finite.
    long double turn = static_cast<long double>(s.Value2) * static_cast<long double>(s.RotationAngle);
    if (std::fabs(turn) > std::numeric_limits<float>::max()) turn = std::fmod(turn, 360.0L);
    const float a = static_cast<float>(turn);
    glRotatef(a, s.RotationAxisX, s.RotationAxisY, s.RotationAxisZ);
    DrawColorCube(2.0f);

    glEnable(GL_LIGHTING);
}
