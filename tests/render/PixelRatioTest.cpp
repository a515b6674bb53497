// High-resolution screens: at a device pixel ratio of 2, with a client area of
// twice the size in device pixels, the picture is the 96-dpi picture scaled:
// fixed viewports, line widths, point sizes and font heights doubled. At a
// ratio of 1 the state the examples leave is the known one.
#include "support/GLFixture.h"

#include "gltools/PixelScale.h"
#include "render/RenderSetup.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace testmath;

namespace {

// The client area in pixels of a 96-dpi screen: at ratio 2 it is the whole
// offscreen surface.
constexpr int kLogicalW = 960, kLogicalH = 540;

constexpr RGB kBlack{0, 0, 0};

bool IsDark(const RGB& c) { return c.r < 100 && c.g < 100 && c.b < 100; }
bool IsRed(const RGB& c) { return c.r > 200 && c.g < 80 && c.b < 80; }

class PixelRatioTest : public GLFixture {
protected:
    // A fresh context and state as the window makes them on a screen of the
    // given ratio: fonts for that ratio, a client area of ratio times the
    // logical size, the outer width in logical pixels.
    void Restart(int ratio)
    {
        gl.reset();
        // The quadric objects belong to the state that is thrown away.
        for (GLUquadric* q : {DemoState.SphereQuadric, DemoState.CylinderQuadric, DemoState.DiskQuadric})
            if (q) gluDeleteQuadric(q);
        DemoState = TDemoState{};
        gl = StartOffscreen(DemoState, 1920, 1080, ratio);
        inputs = FrameInputs{};
        inputs.PixelRatio = ratio;
        inputs.OuterWidth = kLogicalW + 8;
        width = kLogicalW * ratio;
        height = kLogicalH * ratio;
    }

    // Height and width of the box of dark pixels in the rectangle.
    void DarkBox(int x0, int y0, int w, int h, int& boxW, int& boxH) const
    {
        int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
        for (int y = std::max(y0, 0); y < std::min(y0 + h, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + w, width); ++x)
                if (IsDark(PixelAt(x, y))) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        boxW = maxX < 0 ? 0 : maxX - minX + 1;
        boxH = maxY < 0 ? 0 : maxY - minY + 1;
    }

    // Chooses the case's example as the user would; 0 with the axes on.
    void Choose(std::optional<ExampleItem> item, bool axes, std::int32_t value1)
    {
        if (axes) state::CheckBox1Click(DemoState);
        if (item) {
            Select(*item);
            inputs.Value1 = value1;
        }
    }
};

// ---- the state the examples leave, at ratio 1 and 2 ------------------------

struct StateCase {
    const char* name;
    std::optional<ExampleItem> item;  // none: example 0
    bool axes;
    std::int32_t value1;
    Viewport viewport;  // the viewport in effect after the frame, at ratio 1; w 0: the whole client area
    float lineWidth;    // line width and point size after the frame, at ratio 1
    float pointSize;
};

const StateCase kStateCases[] = {
    {"Example0WithAxes", std::nullopt, true, 0, {0, 0, 0, 0}, 1, 1},
    {"Example5_10", ExampleItem::Fall11, false, 0, {640, 300, 200, 200}, 1, 1},
    {"Example5_19", ExampleItem::Fall12, false, 0, {250, 300, 500, 200}, 1, 1},
    {"Example5_20", ExampleItem::Fall21, true, 0, {630, 200, 300, 300}, 3, 1},
    {"Example5_21", ExampleItem::Fall22, true, 0, {620, 200, 200, 200}, 1, 1},
    {"Example5_24Wire", ExampleItem::Fall33, true, 1, {0, 0, 0, 0}, 1, 3},
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class RatioLeftState : public PixelRatioTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(RatioLeftState, ScalesWithTheRatio)
{
    const StateCase& c = GetParam();
    for (int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        Restart(ratio);
        Choose(c.item, c.axes, c.value1);
        Frame();
        Frame();  // a second frame starts from the state the first one left
        GLint vp[4] = {};
        glGetIntegerv(GL_VIEWPORT, vp);
        const Viewport want = c.viewport.w == 0 ? Viewport{0, 0, kLogicalW, kLogicalH} : c.viewport;
        EXPECT_EQ(vp[0], want.x * ratio);
        EXPECT_EQ(vp[1], want.y * ratio);
        EXPECT_EQ(vp[2], want.w * ratio);
        EXPECT_EQ(vp[3], want.h * ratio);
        EXPECT_EQ(GetFloat(GL_LINE_WIDTH), c.lineWidth * ratio);
        EXPECT_EQ(GetFloat(GL_POINT_SIZE), c.pointSize * ratio);
        // The frame's own viewport and projection follow the client area.
        EXPECT_EQ(DemoState.Scratch.ViewportBox[2], kLogicalW * ratio);
        EXPECT_EQ(DemoState.Scratch.ViewportBox[3], kLogicalH * ratio);
        ExpectCleanGLState();
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, RatioLeftState, ::testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- pictures --------------------------------------------------------------

// The x axis runs nearly horizontally across the picture: a column through
// it crosses as many red pixels as the line is wide, 2 at ratio 1, 4 at 2.
TEST_F(PixelRatioTest, AxisLinesAreTwiceAsWide)
{
    for (int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        Restart(ratio);
        Choose(std::nullopt, true, 0);
        Frame();
        for (double along : {2.0, 3.0, 4.0}) {
            const WindowPoint p = Project(along, 0, 0, FrameProjection(), FrameCamera(), {0, 0, width, height});
            ASSERT_TRUE(p.inside);
            const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
            EXPECT_EQ(Count(x, y - 8 * ratio, 1, 16 * ratio + 1, IsRed), 2 * ratio) << "at x = " << along;
        }
    }
}

// The title is printed in the 20-pixel font at ratio 1 and in the 40-pixel
// font at ratio 2, anchored where the world point (-7, 10, 0) lands.
TEST_F(PixelRatioTest, TitleIsTwiceAsLarge)
{
    int boxW[3] = {}, boxH[3] = {};
    for (int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        Restart(ratio);
        Frame();
        const WindowPoint a = Project(-7, 10, 0, FrameProjection(), FrameCamera(), {0, 0, width, height});
        ASSERT_TRUE(a.inside);
        const int x = static_cast<int>(std::floor(a.x)), y = static_cast<int>(std::floor(a.y));
        // Glyphs start near the anchor and stand on its baseline; a 'j'
        // reaches below it.
        DarkBox(x - 4 * ratio, y - 10 * ratio, 400 * ratio, 40 * ratio, boxW[ratio], boxH[ratio]);
        EXPECT_GT(boxH[ratio], 12 * ratio);
        EXPECT_LT(boxH[ratio], 22 * ratio);
        // Nothing of the title outside that box.
        int w = 0, h = 0;
        DarkBox(x - 60 * ratio, y + 30 * ratio, 500 * ratio, 40 * ratio, w, h);
        EXPECT_EQ(h, 0);
    }
    EXPECT_NEAR(boxH[2], 2 * boxH[1], 2);
    // Each glyph's advance is rounded to whole pixels in its own font size.
    EXPECT_NEAR(boxW[2], 2 * boxW[1], 0.03 * 2 * boxW[1]);
    RecordProperty("TitleHeight1", boxH[1]);
    RecordProperty("TitleHeight2", boxH[2]);
}

// 5.19 outlines its 500 x 200 viewport: at ratio 2 the outline lies on the
// edge of (500, 600, 1000, 400), 2 pixels wide, and the triangle is cut off
// there.
TEST_F(PixelRatioTest, ClipBorderLandsOnTheDoubledRectangle)
{
    Restart(2);
    Choose(ExampleItem::Fall12, false, 0);
    Frame();
    const Viewport vp{500, 600, 1000, 400};
    const Mat4 pr = Frustum(-5, 5, -2, 2, 1, 10);
    const WindowPoint lo = Project(-25, -10, -5, pr, Mat4::Identity(), vp);
    const WindowPoint hi = Project(25, 10, -5, pr, Mat4::Identity(), vp);
    ASSERT_NEAR(lo.x, 500, 1e-6);
    ASSERT_NEAR(lo.y, 600, 1e-6);
    ASSERT_NEAR(hi.x, 1500, 1e-6);
    ASSERT_NEAR(hi.y, 1000, 1e-6);
    auto black = [](const RGB& c) { return c == kBlack; };
    for (int y = 620; y < 980; y += 40) {
        // Across the left and right edges: two black pixels each, at the edge.
        EXPECT_EQ(Count(495, y, 10, 1, black), 2) << "left, row " << y;
        EXPECT_EQ(Count(1495, y, 10, 1, black), 2) << "right, row " << y;
        EXPECT_EQ(PixelAt(490, y), kBackground);
        EXPECT_EQ(PixelAt(1510, y), kBackground);
    }
    for (int x = 540; x < 1460; x += 40) {
        EXPECT_EQ(Count(x, 595, 1, 10, black), 2) << "bottom, column " << x;
        EXPECT_EQ(Count(x, 995, 1, 10, black), 2) << "top, column " << x;
    }
    // The triangle (1, 0, -5), (30, 0, -5), (10, 20, -5) leaves through the
    // right side plane: just inside the edge its colour, just outside none.
    const WindowPoint inside = Project(24, 1, -5, pr, Mat4::Identity(), vp);
    ASSERT_TRUE(inside.inside);
    EXPECT_EQ(PixelAt(static_cast<int>(inside.x), static_cast<int>(inside.y)), (RGB{255, 153, 153}));
    EXPECT_EQ(PixelAt(1510, static_cast<int>(inside.y)), kBackground);
    ExpectCleanGLState();
}

// 5.10's four cubes fill doubled viewports: each cube's centre is drawn,
// and the doubled viewport's own edge is clear, with the cube as large in it
// as in the 200-pixel view.
TEST_F(PixelRatioTest, FourViewsAreDoubled)
{
    Restart(2);
    Choose(ExampleItem::Fall11, false, 0);
    Frame();
    const double eyes[4][3] = {{0, 0, 5}, {0, 2, 5}, {3, 0, 5}, {3, 3, 5}};
    const Mat4 pr = Ortho(-2.5, 2.5, -2.5, 2.5, 1, 100);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Viewport vp{(190 + 150 * i) * 2, 600, 400, 400};
        const Mat4 mv = LookAt(eyes[i][0], eyes[i][1], eyes[i][2], 0, 0, 0, 0, 1, 0);
        const WindowPoint centre = Project(0, 0, 0, pr, mv, vp);
        EXPECT_NE(PixelAt(centre), kBackground);
        // The cube reaches about 0.3 of the view from its centre: the top and
        // bottom of the view are clear (the views overlap only sideways).
        EXPECT_EQ(PixelAt(static_cast<int>(centre.x), 600 + 20), kBackground);
        EXPECT_EQ(PixelAt(static_cast<int>(centre.x), 1000 - 20), kBackground);
    }
    // The front view's front face spans x = -1 .. 1: 0.3 to 0.7 of 400 pixels.
    const WindowPoint right = Project(1, 0, 1, pr, LookAt(0, 0, 5, 0, 0, 0, 0, 1, 0), {380, 600, 400, 400});
    ASSERT_NEAR(right.x, 380 + 280, 1e-6);
    EXPECT_NE(PixelAt(380 + 274, 800), kBackground);
    EXPECT_EQ(PixelAt(380 + 286, 800), kBackground);
}

// ---- the helpers on their own ------------------------------------------------

TEST(PixelScale, RatioOneAndBadRatiosPassValuesThrough)
{
    for (double bad : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
        EXPECT_EQ(ValidPixelRatio(bad), 1.0) << bad;
        EXPECT_EQ(ScaledFontHeight(15, bad), 15) << bad;
        EXPECT_EQ(ScaledLineWidth(3.0f, bad), 3.0f) << bad;
        EXPECT_EQ(ScaledPointSize(0.5f, bad), 0.5f) << bad;
    }
    for (float w : {0.5f, 1.0f, 2.0f, 3.0f, 1e-7f, 123.456f}) {
        EXPECT_EQ(ScaledLineWidth(w, 1.0), w);
        EXPECT_EQ(ScaledPointSize(w, 1.0), w);
    }
    EXPECT_EQ(ScaledFontHeight(20, 1.0), 20);
    EXPECT_EQ(ScaledFontHeight(20, 2.0), 40);
    EXPECT_EQ(ScaledFontHeight(15, 1.5), 22);  // 22.5 to even
    EXPECT_EQ(ScaledFontHeight(1, 0.25), 1);   // never below one pixel
    EXPECT_EQ(ScaledLineWidth(3.0f, 2.0), 6.0f);
    EXPECT_EQ(ScaledPointSize(0.5f, 2.0), 1.0f);
}

class ScaledViewportTest : public GLFixture {
protected:
    std::array<int, 4> After(double ratio, int x, int y, int w, int h)
    {
        ScaledViewport(ratio, x, y, w, h);
        GLint v[4] = {};
        glGetIntegerv(GL_VIEWPORT, v);
        return {v[0], v[1], v[2], v[3]};
    }
};

TEST_F(ScaledViewportTest, CornersScaleAndNeighboursStayNeighbours)
{
    EXPECT_EQ(After(1.0, 190, 300, 200, 200), (std::array<int, 4>{190, 300, 200, 200}));
    EXPECT_EQ(After(std::nan(""), 190, 300, 200, 200), (std::array<int, 4>{190, 300, 200, 200}));
    EXPECT_EQ(After(2.0, 250, 300, 500, 200), (std::array<int, 4>{500, 600, 1000, 400}));
    // At 1.5 the corners are rounded, ties to even: 1 -> 2 (1.5), 2 -> 3, 3 -> 4 (4.5).
    const auto a = After(1.5, 1, 1, 1, 1), b = After(1.5, 2, 1, 1, 1);
    EXPECT_EQ(a, (std::array<int, 4>{2, 2, 1, 1}));
    EXPECT_EQ(b, (std::array<int, 4>{3, 2, 1, 1}));
    EXPECT_EQ(a[0] + a[2], b[0]);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
