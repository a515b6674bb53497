// The frame: background, title, projection, camera, axes, values taken over
// from the controls, and the state every example begins in.
#include "support/GLFixture.h"

#include <GL/gl.h>

#include <cmath>

using namespace testmath;

namespace {

// OpenGL writes the sixteen values column by column, and they are kept in that order. The caller
// names a matrix query such as GL_PROJECTION_MATRIX; another query might fill fewer elements and
// leave the rest zero.
std::array<double, 16> GLMatrix(GLenum which)
{
    std::array<double, 16> m{};
    glGetDoublev(which, m.data());
    return m;
}

// Compares index by index, so the expected matrix must be stored column by column as well. The
// tolerance is absolute and the same for an entry of 0.01 as for one of 30.
void ExpectMatrixNear(const std::array<double, 16>& actual, const Mat4& expected, double tolerance = 1e-5)
{
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected.m[i], tolerance) << "element " << i;
}

}  // namespace

// With no example chosen the frame holds just the background and the title, so black pixels can
// only come from the title. Its place is computed by projecting the world point (-7, 10, 0), with
// rows counted from the bottom.
TEST_F(GLFixture, EmptyExampleShowsBackgroundAndTitle)
{
    Frame();
    EXPECT_EQ(PixelAt(5, 5), kBackground);
    EXPECT_EQ(PixelAt(width - 5, height - 5), kBackground);
    const WindowPoint title = Project(-7, 10, 0, FramePerspective(width, height), FrameCamera(), {0, 0, width, height});
    // The title starts at its anchor and runs to the right on its baseline.
    const int black = Count(static_cast<int>(title.x), static_cast<int>(title.y) - 4, 300, 22, IsBlack);
    EXPECT_GT(black, 150);
    // The strip runs from 60 to 6 pixels left of the anchor; the last 5 columns before it are left
    // out of the check.
    EXPECT_EQ(Count(static_cast<int>(title.x) - 60, static_cast<int>(title.y) - 4, 55, 22, IsBlack), 0)
        << "nothing left of the anchor";
    EXPECT_EQ(Count(0, 0, width, static_cast<int>(title.y) - 6, IsBlack), 0) << "nothing below the title";
    ExpectCleanGLState();
}

TEST_F(GLFixture, AxesLieAlongTheProjectedAxes)
{
    // The click has to come before the frame, since the axes are off in a fresh state.
    state::CheckBox1Click(DemoState);
    Frame();
    const Mat4 proj = FramePerspective(width, height);
    const Viewport vp{0, 0, width, height};
    struct Axis {
        double x, y, z;
        bool (*is)(RGB);
    } axes[] = {{1, 0, 0, IsAxisRed}, {0, 1, 0, IsAxisGreen}, {0, 0, 1, IsAxisBlue}};
    // Each axis is a unit direction, so multiplying by t gives the point at distance t from the
    // origin: for the y axis, t = 2.5 gives (0, 2.5, 0).
    for (const Axis& a : axes) {
        for (double t : {1.5, 2.5, 4.0}) {
            const WindowPoint p = Project(a.x * t, a.y * t, a.z * t, proj, FrameCamera(), vp);
            // A 2-pixel line: one of the 3x3 pixels around the projected point.
            EXPECT_GT(Count(static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 1, 3, 3, a.is), 0)
                << "axis (" << a.x << "," << a.y << "," << a.z << ") at t=" << t;
        }
        // Beyond the end at length 5 there is background.
        const WindowPoint beyond = Project(a.x * 6, a.y * 6, a.z * 6, proj, FrameCamera(), vp);
        EXPECT_EQ(Count(static_cast<int>(beyond.x) - 1, static_cast<int>(beyond.y) - 1, 3, 3, a.is), 0);
    }
    ExpectCleanGLState();
}

TEST_F(GLFixture, AxesOffDrawsNoColouredLine)
{
    Frame();
    // Counts cannot be negative, so a sum of 0 means that each of the three colours is absent.
    EXPECT_EQ(Count(0, 0, width, height, IsAxisRed) + Count(0, 0, width, height, IsAxisGreen) +
                  Count(0, 0, width, height, IsAxisBlue),
              0);
}

TEST_F(GLFixture, PerspectiveUsesClientAspect)
{
    Frame();
    // The aspect of 2 is the client area's 1200 / 600.
    ExpectMatrixNear(GLMatrix(GL_PROJECTION_MATRIX), Perspective(50, 2, 1, 100));
    EXPECT_EQ(DemoState.Scratch.ViewportBox[0], 0);
    EXPECT_EQ(DemoState.Scratch.ViewportBox[1], 0);
    EXPECT_EQ(DemoState.Scratch.ViewportBox[2], 1200);
    EXPECT_EQ(DemoState.Scratch.ViewportBox[3], 600);
    // The perspective frame keeps the box of the last parallel frame.
    for (double v : DemoState.Scratch.OrthoBox) EXPECT_EQ(v, 0.0);
}

TEST_F(GLFixture, ParallelProjectionFillsOrthoBox)
{
    state::RadioGroup2Click(DemoState, 1);
    Frame();
    // Left, right, bottom, top, near, far. The box is 60 wide and 30 high, the same 2 to 1 as the
    // 1200 x 600 client area, so nothing is stretched.
    const double expected[6] = {-30, 30, -15, 15, 1, 100};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(DemoState.Scratch.OrthoBox[i], expected[i]) << i;
    ExpectMatrixNear(GLMatrix(GL_PROJECTION_MATRIX), Ortho(-30, 30, -15, 15, 1, 100));
    // The title is placed under the parallel projection.
    const WindowPoint title = Project(-7, 10, 0, FrameOrtho(width, height), FrameCamera(), {0, 0, width, height});
    EXPECT_GT(Count(static_cast<int>(title.x), static_cast<int>(title.y) - 4, 300, 22, IsBlack), 150);
    ExpectCleanGLState();
}

TEST_F(GLFixture, EveryExampleBeginsInTheFrameState)
{
    // Leave odd state behind as an earlier example might, then run a frame of
    // example 0, which draws nothing after the title.
    glMatrixMode(GL_PROJECTION);
    // Each value set here differs from what the frame must establish, so a step left out of the
    // frame would show in the checks below.
    glViewport(3, 4, 5, 6);
    glColor3f(0.2f, 0.3f, 0.4f);
    // Creation leaves lighting on, so finding it off after the frame shows that the title's
    // drawing puts back the earlier setting and not a fixed one. Blending is switched on for the
    // same reason.
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    inputs.Speed = -7;
    inputs.Value1 = 9;
    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit an
    // int. Both extremes must arrive in the state unclamped.
    inputs.Value2 = -2147483647 - 1;
    inputs.Value3 = 2147483647;
    Frame();

    EXPECT_EQ(GetInt(GL_MATRIX_MODE), GL_MODELVIEW);
    const auto vp = std::array<int, 4>{DemoState.Scratch.ViewportBox[0], DemoState.Scratch.ViewportBox[1],
                                       DemoState.Scratch.ViewportBox[2], DemoState.Scratch.ViewportBox[3]};
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], width);
    EXPECT_EQ(viewport[3], height);
    EXPECT_EQ(vp[2], width);
    // The camera alone: any transformation made while drawing the title must be gone, or the
    // example would start displaced.
    ExpectMatrixNear(GLMatrix(GL_MODELVIEW_MATRIX), FrameCamera());
    EXPECT_TRUE(Enabled(GL_AUTO_NORMAL));
    EXPECT_TRUE(Enabled(GL_NORMALIZE));
    EXPECT_TRUE(Enabled(GL_DEPTH_TEST));
    EXPECT_EQ(GetFloat4(GL_CURRENT_COLOR), (std::array<float, 4>{0, 0, 0, 1}));
    EXPECT_EQ(static_cast<GLuint>(GetInt(GL_LIST_BASE)), DemoState.LargeFontBase);
    EXPECT_FALSE(Enabled(GL_LIGHTING)) << "lighting stays as it was before the title";
    EXPECT_TRUE(Enabled(GL_BLEND)) << "blending stays as it was before the title";
    EXPECT_EQ(DemoState.Speed, -7);
    EXPECT_EQ(DemoState.Value1, 9);
    EXPECT_EQ(DemoState.Value2, -2147483647 - 1);
    EXPECT_EQ(DemoState.Value3, 2147483647);
    EXPECT_EQ(GetFloat4(GL_COLOR_CLEAR_VALUE), (std::array<float, 4>{1, 1, 0.9f, 1}));
    ExpectCleanGLState();
}

// No frame is drawn here, so the checks see what the set-up left. Light 1 is fully configured yet
// off.
TEST_F(GLFixture, CreationLeavesLightsAndDepthTest)
{
    EXPECT_TRUE(Enabled(GL_DEPTH_TEST));
    EXPECT_TRUE(Enabled(GL_LIGHTING));
    EXPECT_TRUE(Enabled(GL_LIGHT0));
    EXPECT_FALSE(Enabled(GL_LIGHT1));
    EXPECT_EQ(LightParam(GL_LIGHT1, GL_AMBIENT), (std::array<float, 4>{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(LightParam(GL_LIGHT1, GL_DIFFUSE), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(LightParam(GL_LIGHT1, GL_SPECULAR), (std::array<float, 4>{1, 1, 1, 1}));
    // Set under the identity: eye coordinates are the given position.
    EXPECT_EQ(LightParam(GL_LIGHT1, GL_POSITION), (std::array<float, 4>{-5, 5, 15, 1}));
    GLfloat twoSide = 0;
    glGetFloatv(GL_LIGHT_MODEL_TWO_SIDE, &twoSide);
    EXPECT_EQ(twoSide, 1.0f);
    EXPECT_NE(DemoState.SmallFontBase, 0u);
    EXPECT_NE(DemoState.LargeFontBase, 0u);
    // A character's display list is the font's base plus its code; 0xFC (252) checks that the
    // lists reach beyond the 7-bit codes.
    EXPECT_TRUE(glIsList(DemoState.SmallFontBase + 'A'));
    EXPECT_TRUE(glIsList(DemoState.LargeFontBase + 0xFC));
    EXPECT_FALSE(DemoState.AxisSelected);
    EXPECT_EQ(GetInt(GL_SHADE_MODEL), GL_SMOOTH);
    EXPECT_FALSE(Enabled(GL_CULL_FACE));
    ExpectCleanGLState();
}

TEST_F(GLFixture, ZeroSizedClientRaisesNothing)
{
    {
        // An infinite aspect may be refused by the library.
        AllowGLErrors allowed(*this);
        // Three degenerate sizes under both projections make six frames.
        for (auto [w, h] : {std::pair{0, 600}, std::pair{1200, 0}, std::pair{0, 0}}) {
            for (bool perspective : {true, false}) {
                DemoState.Perspective = perspective;
                width = w;
                height = h;
                inputs.ClientWidth = w;
                inputs.ClientHeight = h;
                inputs.OuterWidth = w;
                FormPaint(DemoState, inputs, *gl);
                // A depth of 1 is the stack's resting level, so even a frame without area must pop
                // whatever it pushed.
                EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), 1);
            }
        }
    }
    // The next proper frame draws normally.
    width = 1200;
    // The loop ends with size 0 x 0 and the parallel projection; size and projection must be set
    // back because the title is looked for under the perspective one.
    height = 600;
    DemoState.Perspective = true;
    Frame();
    EXPECT_EQ(PixelAt(5, 5), kBackground);
    const WindowPoint title = Project(-7, 10, 0, FramePerspective(width, height), FrameCamera(), {0, 0, width, height});
    EXPECT_GT(Count(static_cast<int>(title.x), static_cast<int>(title.y) - 4, 300, 22, IsBlack), 150);
    ExpectCleanGLState();
}
