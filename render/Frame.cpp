/*
 * Draws one complete frame into the current OpenGL context. FormPaint clears the window, sets
 * viewport, projection and camera, copies the inputs into the state and calls DrawExample, which
 * prints the title and runs the scene chosen by s.CurrentExample; the buffers are swapped last.
 * The state's Scratch holds the viewport and the orthographic box worked out on the way.
 */
#include "Frame.h"

#include "app/state/texts/Texts.h"
#include "gltools/GLTools.h"
#include "render/RenderSetup.h"
#include "scenes/Scenes.h"

#include <GL/gl.h>
#include <GL/glu.h>

void FormPaint(TDemoState& s, const FrameInputs& in, FrameSurface& surface)
{
    FollowPixelRatio(s, in.PixelRatio);
    glClearColor(1.0f, 1.0f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, in.ClientWidth, in.ClientHeight);
    // The aspect below uses the viewport read back from OpenGL, which may have clamped the
    // requested size.
    glGetIntegerv(GL_VIEWPORT, s.Scratch.ViewportBox);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (s.Perspective) {
        const double aspect =
            static_cast<double>(s.Scratch.ViewportBox[2]) / static_cast<double>(s.Scratch.ViewportBox[3]);
        gluPerspective(50.0, aspect, 1.0, 100.0);
    } else {
        double* box = s.Scratch.OrthoBox;
        box[0] = -30.0;
        box[1] = -box[0];
        // Gives the box the window's proportions, so that units are equally long both ways: at 800
        // x 600 this is 600 * -30 / 800 = -22.5, a box 60 wide and 45 high.
        box[2] = static_cast<double>(in.ClientHeight) * box[0] / static_cast<double>(in.ClientWidth);
        box[3] = -box[2];
        box[4] = 1.0;
        box[5] = 100.0;
        glOrtho(box[0], box[1], box[2], box[3], box[4], box[5]);
    }

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(10.0, 10.0, 30.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);

    // Drawn while the modelview matrix holds the camera alone, so the axes show the world's
    // coordinates, before a scene transforms anything.
    if (s.ShowAxes) DrawAxes(5.0f, 5.0f, 5.0f, 2.0f, in.PixelRatio);

    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);

    s.Speed = in.Speed;
    s.Value1 = in.Value1;
    s.Value2 = in.Value2;
    s.Value3 = in.Value3;

    DrawExample(s, in);

    surface.SwapBuffers();
}

void DrawExample(TDemoState& s, const FrameInputs& in)
{
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    PrintText(s.LargeFontBase, Latin1("picture.title"), -7.0, 10.0);

    // One case for each row of the table of the examples: the build fails
    // on a row without its case (-Werror=switch).
    const ExampleInfo* shown = FindExampleById(s.CurrentExample);
    if (!shown) return;  // no example: the title alone
    switch (shown->Item) {
    case ExampleItem::Fall1: DrawExample5_4(s, in); break;
    case ExampleItem::Fall2: DrawExample5_7(s, in); break;
    case ExampleItem::Fall11: DrawExample5_10(s, in); break;
    case ExampleItem::Fall12: DrawExample5_19(s, in); break;
    case ExampleItem::Fall21: DrawExample5_20(s, in); break;
    case ExampleItem::Fall22: DrawExample5_21(s, in); break;
    case ExampleItem::Fall31: DrawExample5_22(s, in); break;
    case ExampleItem::Fall32: DrawExample5_23(s, in); break;
    case ExampleItem::Fall33: DrawExample5_24(s, in); break;
    case ExampleItem::Fall41: DrawExample5_25(s, in); break;
    }
}
