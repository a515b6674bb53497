// Examples 5.10 (four views of one cube) and 5.19 (a triangle clipped
// against a view volume of its own): pixels probed at points the test
// projects itself, and the GL state the examples leave.
#include "support/GLFixture.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

using namespace testmath;

namespace {

constexpr RGB kLightRed{255, 153, 153};

// ---- 5.10 ------------------------------------------------------------------

struct ViewSpec {
    double eye[3];
    Viewport vp;
};

const ViewSpec kViews[4] = {
    {{0, 0, 5}, {190, 300, 200, 200}},
    {{0, 2, 5}, {340, 300, 200, 200}},
    {{3, 0, 5}, {490, 300, 200, 200}},
    {{3, 3, 5}, {640, 300, 200, 200}},
};

Mat4 ViewProjection() { return Ortho(-2.5, 2.5, -2.5, 2.5, 1, 100); }

WindowPoint InView(int view, double x, double y, double z)
{
    const ViewSpec& v = kViews[view];
    return Project(x, y, z, ViewProjection(), LookAt(v.eye[0], v.eye[1], v.eye[2], 0, 0, 0, 0, 1, 0), v.vp);
}

bool GreenLit(RGB c) { return c.g > 100 && c.g > c.r + 60 && c.g > c.b + 60; }

// ---- 5.19 ------------------------------------------------------------------

const Viewport kClipViewport{250, 300, 500, 200};

Mat4 ClipProjection(bool perspective)
{
    return perspective ? Frustum(-5, 5, -2, 2, 1, 10) : Ortho(-5, 5, -2, 2, 1, 10);
}

struct Tri {
    WindowPoint c[3];
};

// The triangle's corners in the window, unclipped, for the given values.
Tri ClipTriangle(bool perspective, int v1, int v2, int v3)
{
    const double px = v1 * 0.1, py = v2 * 0.1, pz = v3 * 0.1;
    const double x2 = perspective ? 30 : 20;
    const double corners[3][3] = {{1 + px, 1 + py, -5 + pz}, {x2 + px, py, -5 + pz}, {10 + px, 20 + py, -5 + pz}};
    Tri t{};
    for (int i = 0; i < 3; ++i)
        t.c[i] = Project(corners[i][0], corners[i][1], corners[i][2], ClipProjection(perspective), Mat4::Identity(),
                         kClipViewport);
    return t;
}

// Signed distances in pixels from (x, y) to the three edges, positive inside
// (for a counter-clockwise triangle); the smallest of them.
double InsideMargin(const Tri& t, double x, double y)
{
    double m = 1e9;
    for (int i = 0; i < 3; ++i) {
        const WindowPoint& a = t.c[i];
        const WindowPoint& b = t.c[(i + 1) % 3];
        const double ex = b.x - a.x, ey = b.y - a.y;
        const double d = (ex * (y - a.y) - ey * (x - a.x)) / std::sqrt(ex * ex + ey * ey);
        m = std::min(m, d);
    }
    return m;
}

}  // namespace

class ViewClippingTest : public GLFixture {
protected:
    int TrianglePixels() const
    {
        return Count(0, 0, width, height, [](RGB c) { return c == kLightRed; });
    }

    // The window x of the leftmost pure black pixel in the rows from y0 to
    // y1, or -1.
    int LeftmostBlack(int y0, int y1) const
    {
        for (int x = 0; x < width; ++x)
            for (int y = y0; y <= y1; ++y)
                if (PixelAt(x, y) == kBlack) return x;
        return -1;
    }
};

// ---- 5.10: the four views ---------------------------------------------------

class FourViews : public ViewClippingTest, public ::testing::WithParamInterface<bool> {};

// Lit by light 0 with the green material: a point on the front side of the
// cube is green in every view, whatever the user's projection.
TEST_P(FourViews, CubesAreLitGreenInEachView)
{
    state::RadioGroup2Click(DemoState, GetParam() ? 0 : 1);
    Select(ExampleItem::Fall11);
    Frame();
    Dump(std::string("example5_10_") + (GetParam() ? "persp" : "par"));
    for (int v = 0; v < 4; ++v) {
        const RGB c = PixelAt(InView(v, 0.5, 0.5, 1));
        EXPECT_TRUE(GreenLit(c)) << "view " << v + 1 << ": " << c;
        EXPECT_TRUE(GreenLit(PixelAt(InView(v, 0, 0, 0)))) << "view " << v + 1 << " centre";
    }
    // Edge 2 under the box of 5 units: the front side of view 1 ends at +-1.
    EXPECT_TRUE(GreenLit(PixelAt(InView(0, 0, 0.95, 1))));
    EXPECT_EQ(PixelAt(InView(0, 0, 1.05, 1)), kBackground);
    EXPECT_TRUE(GreenLit(PixelAt(InView(0, -0.95, 0, 1))));
    EXPECT_EQ(PixelAt(InView(0, -1.05, 0, 1)), kBackground);
    // View 2 looks from above: the top side shows above the front side.
    EXPECT_TRUE(GreenLit(PixelAt(InView(1, 0, 1, 0))));
    // View 3 looks from the right: the right side shows beside the front.
    EXPECT_TRUE(GreenLit(PixelAt(InView(2, 1, 0, 0))));
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(Projections, FourViews, ::testing::Values(true, false));

// The cube turns about the world axes of the scene: 45 degrees about y widen
// the front view's silhouette to +-sqrt(2).
TEST_F(ViewClippingTest, ViewTransformationCubeTurnsWithTheClock)
{
    Select(ExampleItem::Fall11);
    Frame();
    EXPECT_EQ(PixelAt(InView(0, 1.3, 0, 0)), kBackground);
    state::RadioGroup1Click(DemoState, 2);
    for (int i = 0; i < 45; ++i) state::Timer1Timer(DemoState);
    Frame();
    EXPECT_TRUE(GreenLit(PixelAt(InView(0, 1.3, 0, 0))));
    EXPECT_TRUE(GreenLit(PixelAt(InView(0, -1.3, 0, 0))));
    EXPECT_EQ(PixelAt(InView(0, 1.5, 0, 0)), kBackground);
    ExpectCleanGLState();
}

// Lighting left off by an earlier example: the cubes take the current
// colour, black from the title, and blue after the first view's axes.
struct UnlitCase {
    bool axes;
    RGB view1, later;
};

class UnlitViews : public ViewClippingTest, public ::testing::WithParamInterface<UnlitCase> {};

TEST_P(UnlitViews, CubesTakeTheCurrentColour)
{
    const UnlitCase& uc = GetParam();
    Select(ExampleItem::Fall11);
    if (uc.axes) state::CheckBox1Click(DemoState);
    glDisable(GL_LIGHTING);
    Frame();
    if (uc.axes) Dump("example5_10_unlit_axes");
    EXPECT_EQ(PixelAt(InView(0, 0.5, 0.5, 1)), uc.view1);
    for (int v = 1; v < 4; ++v) EXPECT_EQ(PixelAt(InView(v, 0.5, 0.5, 1)), uc.later) << "view " << v + 1;
    EXPECT_FALSE(Enabled(GL_LIGHTING));
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(Axes, UnlitViews,
                         ::testing::Values(UnlitCase{false, kBlack, kBlack}, UnlitCase{true, kBlack, kBlue}));

// The label line starts at x = -6 - Width/110 in the frame's camera: a wider
// window moves it left. Its leftmost black pixel is the first glyph's.
class LabelLine : public ViewClippingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LabelLine, MovesLeftAsTheOuterWidthGrows)
{
    state::RadioGroup2Click(DemoState, GetParam() ? 0 : 1);
    Select(ExampleItem::Fall11);
    int found[2] = {0, 0};
    const int outer[2] = {1216, 1650};
    for (int i = 0; i < 2; ++i) {
        inputs.OuterWidth = outer[i];
        Frame();
        const WindowPoint anchor =
            Project(-6.0 - outer[i] / 110.0, -11.4, 0, FrameProjection(), FrameCamera(), {0, 0, width, height});
        ASSERT_TRUE(anchor.inside);
        const int y = static_cast<int>(anchor.y);
        found[i] = LeftmostBlack(y - 3, y + 12);
        EXPECT_GE(found[i], static_cast<int>(std::floor(anchor.x))) << "outer width " << outer[i];
        EXPECT_LE(found[i], static_cast<int>(std::floor(anchor.x)) + 3) << "outer width " << outer[i];
        ExpectCleanGLState();
    }
    EXPECT_LT(found[1], found[0] - 40);
}

INSTANTIATE_TEST_SUITE_P(Projections, LabelLine, ::testing::Values(true, false));

// ---- 5.19: clipping ---------------------------------------------------------

class ClipView : public ViewClippingTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ViewClippingTest::SetUp();
        state::RadioGroup2Click(DemoState, GetParam() ? 0 : 1);
        Select(ExampleItem::Fall12);
    }
};

// The border rectangle is the cross-section of the view volume: its outline
// lies on the edge of the 500 x 200 viewport, on the pixel row or column
// next to the edge line.
TEST_P(ClipView, BorderOutlinesTheViewport)
{
    Frame();
    Dump(std::string("example5_19_") + (GetParam() ? "persp" : "par"));
    const double hx = GetParam() ? 25 : 5, hy = GetParam() ? 10 : 2;
    const Mat4 pr = ClipProjection(GetParam());
    const WindowPoint lo = Project(-hx, -hy, -5, pr, Mat4::Identity(), kClipViewport);
    const WindowPoint hi = Project(hx, hy, -5, pr, Mat4::Identity(), kClipViewport);
    ASSERT_NEAR(lo.x, 250, 1e-6);
    ASSERT_NEAR(lo.y, 300, 1e-6);
    ASSERT_NEAR(hi.x, 750, 1e-6);
    ASSERT_NEAR(hi.y, 500, 1e-6);
    auto blackNear = [&](int x, int y, bool vertical) {
        return vertical ? (PixelAt(x - 1, y) == kBlack || PixelAt(x, y) == kBlack)
                        : (PixelAt(x, y - 1) == kBlack || PixelAt(x, y) == kBlack);
    };
    int left = 0, right = 0, bottom = 0, top = 0;
    for (int y = 302; y < 498; ++y) {
        left += blackNear(static_cast<int>(lo.x), y, true);
        right += blackNear(static_cast<int>(hi.x), y, true);
    }
    for (int x = 252; x < 748; ++x) {
        bottom += blackNear(x, static_cast<int>(lo.y), false);
        top += blackNear(x, static_cast<int>(hi.y), false);
    }
    EXPECT_EQ(left, 196);
    EXPECT_EQ(right, 196);
    EXPECT_EQ(bottom, 496);
    EXPECT_EQ(top, 496);

    // Three pixels inside: triangle or background as the geometry says.
    // Three pixels outside (left, right, below): background; the triangle
    // is cut off at the border.
    const Tri t = ClipTriangle(GetParam(), 0, 0, 0);
    for (int i = 1; i < 10; ++i) {
        const int y = 300 + 20 * i, x = 250 + 50 * i;
        struct P {
            int x, y;
        } inside[4] = {{253, y}, {746, y}, {x, 303}, {x, 496}};
        for (const P& p : inside) {
            const double m = InsideMargin(t, p.x + 0.5, p.y + 0.5);
            if (std::fabs(m) < 2) continue;
            EXPECT_EQ(PixelAt(p.x, p.y), m > 0 ? kLightRed : kBackground) << p.x << ", " << p.y;
        }
        EXPECT_EQ(PixelAt(246, y), kBackground);
        EXPECT_EQ(PixelAt(753, y), kBackground);
        EXPECT_EQ(PixelAt(x, 296), kBackground);
    }
    ExpectCleanGLState();
}

// Where the triangle leaves through the right side plane: inside the
// viewport its colour, just outside it (where the unclipped triangle would
// still be) the background.
TEST_P(ClipView, TriangleIsCutAtTheRightEdge)
{
    Frame();
    const Tri t = ClipTriangle(GetParam(), 0, 0, 0);
    // The triangle's span on the column x = 750.
    int yLow = -1, yHigh = -1;
    for (int y = 300; y < 500; ++y)
        if (InsideMargin(t, 750, y + 0.5) > 0) {
            if (yLow < 0) yLow = y;
            yHigh = y;
        }
    ASSERT_GT(yHigh - yLow, 10);
    const int y = (yLow + yHigh) / 2;
    ASSERT_GT(InsideMargin(t, 756.5, y + 0.5), 2);  // unclipped, it would cover this pixel
    EXPECT_EQ(PixelAt(745, y), kLightRed);
    EXPECT_EQ(PixelAt(756, y), kBackground);
    EXPECT_EQ(PixelAt(800, y), kBackground);
    ExpectCleanGLState();
}

// Value1 and Value2 shift the triangle in steps of 0.1 units, Value3 moves
// its plane: a grid of probes over the viewport against the geometry.
struct Shift {
    int v1, v2, v3;
};

class ClipShift : public ViewClippingTest, public ::testing::WithParamInterface<std::tuple<bool, Shift>> {};

TEST_P(ClipShift, TriangleFollowsTheValues)
{
    const bool perspective = std::get<0>(GetParam());
    const Shift s = std::get<1>(GetParam());
    state::RadioGroup2Click(DemoState, perspective ? 0 : 1);
    Select(ExampleItem::Fall12);
    inputs.Value1 = s.v1;
    inputs.Value2 = s.v2;
    inputs.Value3 = s.v3;
    Frame();
    const Tri t = ClipTriangle(perspective, s.v1, s.v2, s.v3);
    int red = 0, checked = 0;
    for (int y = 305; y < 496; y += 10)
        for (int x = 255; x < 746; x += 10) {
            const double m = InsideMargin(t, x + 0.5, y + 0.5);
            if (std::fabs(m) < 2) continue;
            ++checked;
            red += m > 0;
            EXPECT_EQ(PixelAt(x, y), m > 0 ? kLightRed : kBackground) << x << ", " << y;
        }
    EXPECT_GT(red, 5);
    EXPECT_GT(checked - red, 5);
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(Values, ClipShift,
                         ::testing::Combine(::testing::Values(true, false),
                                            ::testing::Values(Shift{0, 0, 0}, Shift{-30, -10, 0}, Shift{-60, -15, 0},
                                                              Shift{-10, -10, 20}, Shift{0, -5, -30})));

// Value3 above 40 puts the whole triangle in front of the near plane, below
// -50 behind the far plane: nothing of it is drawn. Just inside, it is.
struct DepthCase {
    int v3;
    bool drawn;
};

class ClipDepth : public ViewClippingTest, public ::testing::WithParamInterface<std::tuple<bool, DepthCase>> {};

TEST_P(ClipDepth, TriangleOutsideNearOrFarVanishes)
{
    const bool perspective = std::get<0>(GetParam());
    const DepthCase d = std::get<1>(GetParam());
    state::RadioGroup2Click(DemoState, perspective ? 0 : 1);
    Select(ExampleItem::Fall12);
    inputs.Value3 = d.v3;
    Frame();
    if (d.drawn)
        EXPECT_GT(TrianglePixels(), 100);
    else
        EXPECT_EQ(TrianglePixels(), 0);
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(Planes, ClipDepth,
                         ::testing::Combine(::testing::Values(true, false),
                                            ::testing::Values(DepthCase{41, false}, DepthCase{39, true},
                                                              DepthCase{-51, false}, DepthCase{-49, true},
                                                              DepthCase{100, false}, DepthCase{-100, false})));

// The clipping example's own projection; under parallel projection its box
// is recorded in OrthoBox, under perspective OrthoBox keeps the frame's.
TEST_P(ClipView, ProjectionAndOrthoBox)
{
    // A parallel frame of no example fills OrthoBox with the frame's box.
    const bool perspective = GetParam();
    DemoState.CurrentExample = 0;
    state::RadioGroup2Click(DemoState, 1);
    Frame();
    const double frameBox[6] = {-30, 30, -15, 15, 1, 100};
    for (int i = 0; i < 6; ++i) ASSERT_DOUBLE_EQ(DemoState.Scratch.OrthoBox[i], frameBox[i]);

    state::RadioGroup2Click(DemoState, perspective ? 0 : 1);
    Select(ExampleItem::Fall12);
    Frame();
    const double clipBox[6] = {-5, 5, -2, 2, 1, 10};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(DemoState.Scratch.OrthoBox[i], perspective ? frameBox[i] : clipBox[i]);

    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    const Mat4 expected = ClipProjection(perspective);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected.m[i], 1e-6) << i;
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(Projections, ClipView, ::testing::Values(true, false));

// 5.10 sets its own box of 5 units without recording it: OrthoBox keeps the
// frame's parallel box.
TEST_F(ViewClippingTest, ViewTransformationBoxIsNotRecorded)
{
    state::RadioGroup2Click(DemoState, 1);
    Select(ExampleItem::Fall11);
    Frame();
    const double frameBox[6] = {-30, 30, -15, 15, 1, 100};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(DemoState.Scratch.OrthoBox[i], frameBox[i]);
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    const Mat4 expected = ViewProjection();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected.m[i], 1e-6) << i;
    ExpectCleanGLState();
}
