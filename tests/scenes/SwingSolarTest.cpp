// Examples 5.22 (swinging colour cube with a second one circling it) and
// 5.23 (solar system): the picture probed at points the test projects itself
// with the frame's camera, and the state both leave for later examples.
#include "support/GLFixture.h"

#include "render/ColorTable.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace testmath;

namespace {

constexpr RGB kDarkBlue{0, 0, 102};  // the solar system's clear colour (0, 0, 0.4)

bool IsWhite(RGB c) { return c.r > 200 && c.g > 200 && c.b > 200; }
// Lit bodies: orange sun, light blue earth, olive moon.
bool IsOrange(RGB c) { return c.r > 180 && c.g > 60 && c.g < c.r - 30 && c.b < 40; }
bool IsLightBlue(RGB c) { return c.b > 150 && c.b > c.r + 40 && std::abs(c.r - c.g) < 20; }
bool IsOlive(RGB c) { return c.r > c.b + 15 && c.g > c.b + 15 && std::abs(c.r - c.g) < 15; }

// Where a model point lands: origin of the model matrix m.
struct P3 {
    double x, y, z;
};
P3 Origin(const Mat4& m) { return {m.at(0, 3), m.at(1, 3), m.at(2, 3)}; }

}  // namespace

class SwingSolarTest : public GLFixture {
protected:
    WindowPoint At(double x, double y, double z) const
    {
        return Project(x, y, z, FrameProjection(), FrameCamera(), {0, 0, width, height});
    }
    WindowPoint At(P3 p) const { return At(p.x, p.y, p.z); }
    RGB Probe(double x, double y, double z) const { return PixelAt(At(x, y, z)); }
    RGB Probe(P3 p) const { return PixelAt(At(p)); }
    // Runs the clock at the given speed about an axis (movement index 1..4)
    // until RotationAngle reaches `ticks` * speed.
    void Run(int axisItem, int speed, int ticks)
    {
        state::RadioGroup1Click(DemoState, axisItem);
        inputs.Speed = speed;
        Frame();  // the frame takes the speed over
        for (int i = 0; i < ticks; ++i) Tick();
        ASSERT_EQ(DemoState.RotationAngle, static_cast<float>(speed * ticks));
    }

    // Solar system: the centres of earth and moon for a turn angle in
    // degrees (the whole-degree turns a1, a2, a3 given by the caller) and a
    // system tilt; the sun sits at the origin.
    static Mat4 EarthFrame(double a1, double a2, double tilt)
    {
        return Rotate(tilt, 1, 0, 0) * Rotate(a1, 0, 1, 0) * Translate(5.2, 0, 0) * Rotate(a2, 0, 1, 0);
    }
    static P3 Earth(double a1, double a2, double tilt) { return Origin(EarthFrame(a1, a2, tilt)); }
    static P3 Moon(double a1, double a2, double a3, double tilt)
    {
        const double theta = a3 * M_PI / 180;
        return Origin(EarthFrame(a1, a2, tilt) * Rotate(15, std::sin(theta), 0, std::cos(theta)) *
                      Translate(1.2, 0, 0));
    }
};

// ---- 5.22 ----

TEST_F(SwingSolarTest, SwingingCubesAtRestStandAtFiveAndTenAndAHalf)
{
    Select(ExampleItem::Fall31);
    Frame();
    Dump("example5_22");
    // The swinging cube (half edge 2) about (5, 0, 0): the eye at (10, 10, 30)
    // sees its +z, +y and +x sides, unlit in their face colours.
    EXPECT_EQ(Probe(5, 0, 2), kRed);
    EXPECT_EQ(Probe(5, 2, 0), kCyan);
    EXPECT_EQ(Probe(7, 0, 0), kYellow);
    // The second cube (half edge 1.5) about (10.5, 0, 0), not turned.
    EXPECT_EQ(Probe(10.5, 0, 1.5), kRed);
    EXPECT_EQ(Probe(10.5, 1.5, 0), kCyan);
    // Between them (x = 8) there is background.
    EXPECT_EQ(Probe(8.1, 0, 0), kBackground);
    EXPECT_FALSE(Enabled(GL_LIGHTING));
    ExpectCleanGLState();
}

TEST_F(SwingSolarTest, SwingAndOrbitFollowTheClock)
{
    Select(ExampleItem::Fall31);
    Run(3, 10, 5);  // 50 degrees about z
    Dump("example5_22_moved");
    const double swing = 5 * std::cos(0.5);
    const double ox = swing + 5.5 * std::cos(5.0), oy = 5.5 * std::sin(5.0);
    EXPECT_EQ(Probe(swing, 0, 2), kRed) << "front of the swinging cube";
    EXPECT_EQ(Probe(swing, 2, 0), kCyan) << "top of the swinging cube";
    EXPECT_EQ(Probe(ox, oy, 1.5), kRed) << "front of the orbiting cube";
    // The orbiting cube has turned by 50 degrees about z: the corner region
    // (1.3, 1.3) of its unturned front lies outside the turned square
    // (1.3 cos 50 + 1.3 sin 50 = 1.83 > 1.5).
    EXPECT_NE(Probe(ox + 1.3, oy + 1.3, 1.5), kRed);
    // Where the second cube stood at rest there is now background.
    EXPECT_EQ(Probe(10.5, 0, 1.5), kBackground);
    EXPECT_FALSE(Enabled(GL_LIGHTING));
    ExpectCleanGLState();
}

TEST_F(SwingSolarTest, ViewTransformationAfterSwingShowsBlackCubes)
{
    // 5.10 in four 200 x 200 views, each cube centred in its view.
    const int viewX[4] = {190, 340, 490, 640};
    Select(ExampleItem::Fall11);
    Frame();
    for (int x : viewX) EXPECT_FALSE(IsBlack(PixelAt(x + 100, 400))) << "lit before 5.22, view at " << x;

    Select(ExampleItem::Fall31);
    Frame();
    ASSERT_FALSE(Enabled(GL_LIGHTING));
    Select(ExampleItem::Fall11);
    Frame();
    Dump("example5_10_after_5_22");
    for (int x : viewX) EXPECT_TRUE(IsBlack(PixelAt(x + 100, 400))) << "view at " << x << ": " << PixelAt(x + 100, 400);
    ExpectCleanGLState();
}

// ---- 5.23 ----

TEST_F(SwingSolarTest, SolarSystemClearsToDarkBlueAndHidesTheAxes)
{
    state::CheckBox1Click(DemoState);  // axes on
    ASSERT_TRUE(DemoState.ShowAxes);
    Select(ExampleItem::Fall32);
    Frame();
    Dump("example5_23");
    EXPECT_EQ(PixelAt(5, 5), kDarkBlue);
    EXPECT_EQ(PixelAt(width - 5, height - 5), kDarkBlue);
    // The frame's axis triad of length 5 would show here; the second clear
    // erased it.
    EXPECT_EQ(Probe(4.5, 0, 0), kDarkBlue);
    EXPECT_EQ(Probe(0, 4.5, 0), kDarkBlue);
    EXPECT_EQ(Count(0, 0, width, height, IsAxisRed), 0);
    EXPECT_EQ(Count(0, 0, width, height, IsAxisGreen), 0);
    EXPECT_EQ(Count(0, 0, width, height, IsAxisBlue), 0);
    ExpectCleanGLState();
}

TEST_F(SwingSolarTest, TitleIsPrintedAgainInWhite)
{
    Select(ExampleItem::Fall32);
    Frame();
    const WindowPoint t = At(-7, 10, 0);
    const int x = static_cast<int>(t.x), y = static_cast<int>(t.y);
    EXPECT_GT(Count(x, y - 4, 300, 22, IsWhite), 150);
    EXPECT_EQ(Count(x, y - 4, 300, 22, IsBlack), 0) << "the black title is erased";
    // The example's own lines, white as well, below the system.
    const WindowPoint l = At(-5, -9, 0);
    EXPECT_GT(Count(static_cast<int>(l.x), static_cast<int>(l.y) - 3, 150, 16, IsWhite), 30);
    ExpectCleanGLState();
}

TEST_F(SwingSolarTest, Value1ChoosesTheBodies)
{
    const P3 earth = Earth(0, 0, 0);
    const P3 moon = Moon(0, 0, 0, 0);  // tilted about z at rest
    struct Case {
        int value1;
        bool earth, moon;
    } cases[] = {{-20, false, false}, {0, false, false}, {1, true, false}, {2, true, true}, {6, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Value1 " << c.value1);
        Select(ExampleItem::Fall32);
        inputs.Value1 = c.value1;
        Frame();
        EXPECT_TRUE(IsOrange(Probe(0, 0, 0))) << Probe(0, 0, 0);
        if (c.earth)
            EXPECT_TRUE(IsLightBlue(Probe(earth))) << Probe(earth);
        else
            EXPECT_EQ(Probe(earth), kDarkBlue);
        if (c.moon)
            EXPECT_TRUE(IsOlive(Probe(moon))) << Probe(moon);
        else
            EXPECT_EQ(Probe(moon), kDarkBlue);
        ExpectCleanGLState();
    }
}

TEST_F(SwingSolarTest, Value2TiltsTheWholeSystem)
{
    Select(ExampleItem::Fall32);
    inputs.Value1 = 2;
    inputs.Value2 = 90;  // orbits in the x-y plane
    Frame();
    const P3 earth = Earth(0, 0, 90);
    const P3 moon = Moon(0, 0, 0, 90);
    EXPECT_TRUE(IsLightBlue(Probe(earth))) << Probe(earth);
    EXPECT_TRUE(IsOlive(Probe(moon))) << Probe(moon);
    ExpectCleanGLState();
}

TEST_F(SwingSolarTest, NegativeSpeedTurnsBackwards)
{
    Select(ExampleItem::Fall32);
    inputs.Value1 = 2;
    Run(2, -100, 1);  // RotationAngle -100: A1 -100, A2 -200, A3 -300
    Dump("example5_23_backwards");
    // At -100 degrees the earth stands in front of the sun; at +100 it
    // would stand behind it.
    const P3 earth = Earth(-100, -200, 0);
    EXPECT_TRUE(IsLightBlue(Probe(earth))) << Probe(earth);
    EXPECT_FALSE(IsLightBlue(Probe(Earth(100, 200, 0))));
    // The moon's plane tilted about the axis turned by -300 degrees.
    const P3 moon = Moon(-100, -200, -300, 0);
    EXPECT_TRUE(IsOlive(Probe(moon))) << Probe(moon);
    EXPECT_NEAR(static_cast<double>(DemoState.Scratch.MoonDir.Cos), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(DemoState.Scratch.MoonDir.Sin), std::sqrt(3.0) / 2, 1e-15);
    ExpectCleanGLState();
}

TEST_F(SwingSolarTest, EarthFollowsTheGeometricAngleForMinusTen)
{
    Select(ExampleItem::Fall32);
    inputs.Value1 = 1;
    Run(2, -10, 1);
    const P3 earth = Earth(-10, -20, 0);
    EXPECT_TRUE(IsLightBlue(Probe(earth))) << Probe(earth);
    // The earth's right and left rims, 0.5 from its centre along x: the disc
    // is where -10 degrees puts it, not where +10 would.
    EXPECT_TRUE(IsLightBlue(Probe(earth.x - 0.45, earth.y, earth.z)));
    EXPECT_TRUE(IsLightBlue(Probe(earth.x + 0.45, earth.y, earth.z)));
    ExpectCleanGLState();
}

TEST_F(SwingSolarTest, HugeAngleTurnsByItsExactRemainder)
{
    // -2^70 degrees: A1 = -304 (2^70 = 304 mod 360), A2 = -248, A3 = -192.
    // At -304 = +56 degrees the earth stands in front and to the right.
    Select(ExampleItem::Fall32);
    inputs.Value1 = 2;
    DemoState.RotationAngle = -0x1p70f;
    Frame();
    const P3 earth = Earth(-304, -248, 0);
    EXPECT_TRUE(IsLightBlue(Probe(earth))) << Probe(earth);
    const P3 moon = Moon(-304, -248, -192, 0);
    EXPECT_TRUE(IsOlive(Probe(moon))) << Probe(moon);
    ExpectCleanGLState();
}

// The switches and materials 5.23 leaves are in LeftStateTest; its dark blue
// clear colour stays behind too, and the next example clears as usual.
TEST_F(SwingSolarTest, SolarSystemLeavesItsClearColourForItselfOnly)
{
    Select(ExampleItem::Fall32);
    Frame();
    const std::array<float, 4> clear = GetFloat4(GL_COLOR_CLEAR_VALUE);
    EXPECT_FLOAT_EQ(clear[0], 0.0f);
    EXPECT_FLOAT_EQ(clear[1], 0.0f);
    EXPECT_FLOAT_EQ(clear[2], 0.4f);
    EXPECT_FLOAT_EQ(clear[3], 0.0f);
    ExpectCleanGLState();

    // The next frame of another example is cleared to the usual colour.
    Select(ExampleItem::Fall31);
    Frame();
    EXPECT_EQ(PixelAt(5, 5), kBackground);
}

TEST_F(SwingSolarTest, ScaledCubeAfterSolarSystemLooksHollow)
{
    Select(ExampleItem::Fall32);
    Frame();
    Select(ExampleItem::Fall1);  // values 1, 1, 1: the cube of half edge 1.1
    Frame();
    Dump("example5_4_after_5_23");
    // With the near sides culled, each pixel shows the inner side of the
    // face through which the ray from the eye leaves the box: the solid
    // cube would show red, cyan and red at these three points.
    const RGB sides[6] = {kGreen, kYellow, kMagenta, kCyan, kBlue, kRed};  // -x, +x, -y, +y, -z, +z
    const double points[3][3] = {{0, 0, 0}, {-1.0, 1.1, 1.0}, {-0.5, -1.0, 1.1}};
    const RGB expected[3] = {kBlue, kGreen, kMagenta};
    for (int i = 0; i < 3; ++i) {
        const double* p = points[i];
        const double eye[3] = {10, 10, 30};
        double best = 1e9;
        int side = -1;
        for (int k = 0; k < 3; ++k) {
            const double d = p[k] - eye[k];  // all negative here: the ray leaves at -1.1
            const double t = (-1.1 - p[k]) / d;
            if (d < 0 && t < best) {
                best = t;
                side = 2 * k;
            }
        }
        ASSERT_EQ(sides[side], expected[i]) << "geometry of point " << i;
        EXPECT_EQ(Probe(p[0], p[1], p[2]), expected[i]) << "point " << i;
    }
    ExpectCleanGLState();
}
