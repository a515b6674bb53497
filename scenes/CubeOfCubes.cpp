// Example 5.25 teaches that one transformation put on before many drawn
// copies moves them all as one object: a rotating cube made of 27 unlit array
// cubes of edge 2, 3 apart. The rotation stays on the modelview matrix to the
// end of the frame.
#include "scenes/Scenes.h"

#include "app/state/texts/Texts.h"
#include "gltools/GLTools.h"
#include "shapes/Shapes.h"

#include <GL/gl.h>

void DrawExample5_25(TDemoState& s, const FrameInputs& in)
{
    PrintText(s.SmallFontBase, Latin1("picture.5.25.title"), -10.0, -15.0);
    glRotatef(s.RotationAngle, s.RotationAxisX, s.RotationAxisY, s.RotationAxisZ);
    DrawCubeLattice(2, GL_QUADS, GL_FILL, 2.0f, GL_FLAT, in.PixelRatio);
}
