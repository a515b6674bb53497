// Examples 5.4 (scaled colour cube) and 5.7 (colour cube on a circle): the
// picture probed at points the test projects itself with the frame's camera.
#include "support/GLFixture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

using namespace testmath;

namespace {

constexpr double kEye[3] = {10, 10, 30};

// An axis-aligned box with the colour of each of its sides as seen from
// outside: index 2*axis for the low side, 2*axis+1 for the high side.
struct Box {
    double lo[3], hi[3];
    RGB side[6];
};

// The colour cube of half edge h about c, scaled by f per axis. A negative
// factor mirrors the cube, so the side drawn at -h lands on the high side.
Box ColourBox(const double c[3], double h, const double f[3])
{
    const RGB low[3] = {kGreen, kMagenta, kBlue};
    const RGB high[3] = {kYellow, kCyan, kRed};
    Box b{};
    for (int k = 0; k < 3; ++k) {
        const double e = std::fabs(h * f[k]);
        b.lo[k] = c[k] - e;
        b.hi[k] = c[k] + e;
        b.side[2 * k] = f[k] < 0 ? high[k] : low[k];
        b.side[2 * k + 1] = f[k] < 0 ? low[k] : high[k];
    }
    return b;
}

// What the eye sees along its ray through p: the side where the ray enters
// the box (solid cube) or, for the hollow look, the side where it leaves.
// Background when the ray misses the box.
RGB SeenAlongRay(const Box& b, const double p[3], bool hollow)
{
    double tIn = -std::numeric_limits<double>::infinity(), tOut = std::numeric_limits<double>::infinity();
    int sideIn = -1, sideOut = -1;
    for (int k = 0; k < 3; ++k) {
        const double d = p[k] - kEye[k];
        if (d == 0) {
            if (kEye[k] < b.lo[k] || kEye[k] > b.hi[k]) return kBackground;
            continue;
        }
        double t0 = (b.lo[k] - kEye[k]) / d, t1 = (b.hi[k] - kEye[k]) / d;
        int s0 = 2 * k, s1 = 2 * k + 1;
        if (t0 > t1) {
            std::swap(t0, t1);
            std::swap(s0, s1);
        }
        if (t0 > tIn) {
            tIn = t0;
            sideIn = s0;
        }
        if (t1 < tOut) {
            tOut = t1;
            sideOut = s1;
        }
    }
    if (tIn > tOut || tOut < 0) return kBackground;
    return hollow ? b.side[sideOut] : b.side[sideIn];
}

Mat4 Camera() { return FrameCamera(); }

}  // namespace

class ScalingRotationTest : public GLFixture {
protected:
    WindowPoint At(double x, double y, double z) const
    {
        return Project(x, y, z, FrameProjection(), Camera(), {0, 0, width, height});
    }
    RGB Probe(double x, double y, double z) const { return PixelAt(At(x, y, z)); }
};

// Values 1, 1, 1 at rest: a box of half edge 1.1; the eye at (10, 10, 30)
// sees its +x, +y and +z sides, each in its own colour, unlit.
TEST_F(ScalingRotationTest, CubeAtRestShowsThreeVisibleFacesUnlit)
{
    Select(ExampleItem::Fall1);
    Frame();
    Dump("example5_4");
    EXPECT_EQ(Probe(1.1, 0, 0), kYellow);
    EXPECT_EQ(Probe(0, 1.1, 0), kCyan);
    EXPECT_EQ(Probe(0, 0, 1.1), kRed);
    // A point just beyond the scaled extent whose ray misses the box.
    const double f[3] = {1.1, 1.1, 1.1};
    const double c[3] = {0, 0, 0};
    const double outside[3] = {1.3, -0.5, -1.05};
    ASSERT_EQ(SeenAlongRay(ColourBox(c, 1, f), outside, false), kBackground);
    EXPECT_EQ(Probe(outside[0], outside[1], outside[2]), kBackground);
    ExpectCleanGLState();
}

// Value -10 on one axis gives the factor 0: the box is flat. A point on a
// side of the unflattened box whose ray misses the flat square turns to
// background.
struct FlatCase {
    int axis;
    double probe[3];  // on a visible side of the box scaled 1.1
};

class FlattenedCube : public ScalingRotationTest, public ::testing::WithParamInterface<FlatCase> {};

TEST_P(FlattenedCube, ZeroFactorFlattensTheCube)
{
    const FlatCase& fc = GetParam();
    const double c[3] = {0, 0, 0};
    double full[3] = {1.1, 1.1, 1.1};
    double flat[3] = {1.1, 1.1, 1.1};
    flat[fc.axis] = 0;
    const RGB before = SeenAlongRay(ColourBox(c, 1, full), fc.probe, false);
    ASSERT_NE(before, kBackground);
    ASSERT_EQ(SeenAlongRay(ColourBox(c, 1, flat), fc.probe, false), kBackground);

    Select(ExampleItem::Fall1);
    Frame();
    EXPECT_EQ(Probe(fc.probe[0], fc.probe[1], fc.probe[2]), before);
    ExpectCleanGLState();

    (fc.axis == 0 ? inputs.Value1 : fc.axis == 1 ? inputs.Value2 : inputs.Value3) = -10;
    Frame();
    EXPECT_EQ(Probe(fc.probe[0], fc.probe[1], fc.probe[2]), kBackground);
    // The flat square still shows at its centre: the cube has not vanished.
    EXPECT_NE(Probe(0, 0, 0), kBackground);
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(EachAxis, FlattenedCube,
                         ::testing::Values(FlatCase{0, {1.1, -0.9, -0.9}},   // +x side, lower far corner
                                           FlatCase{1, {-0.9, 1.1, -0.9}},   // +y side, far left corner
                                           FlatCase{2, {1.0, -1.0, 1.1}}));  // +z side, lower right corner

// A factor below zero mirrors the cube along its axis: the side drawn at -h
// lands on the visible side. Value1 -20 gives the factor -1 exactly.
struct MirrorCase {
    int value1, value2, value3;
    double probe[3];
    RGB seen;
};

class MirroredCube : public ScalingRotationTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirroredCube, NegativeFactorMirrors)
{
    const MirrorCase& mc = GetParam();
    Select(ExampleItem::Fall1);
    inputs.Value1 = mc.value1;
    inputs.Value2 = mc.value2;
    inputs.Value3 = mc.value3;
    Frame();
    EXPECT_EQ(Probe(mc.probe[0], mc.probe[1], mc.probe[2]), mc.seen);
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(
    Factors, MirroredCube,
    ::testing::Values(MirrorCase{-20, 1, 1, {1.0, 0, 0}, kGreen},    // x factor -1: -x side shows at +x
                      MirrorCase{1, -20, 1, {0, 1.0, 0}, kMagenta},  // y factor -1
                      MirrorCase{1, 1, -20, {0, 0, 1.0}, kBlue},     // z factor -1
                      MirrorCase{-15, 1, 1, {0.5, 0, 0}, kGreen},    // x factor -0.5
                      MirrorCase{6, 1, 1, {1.6, 0, 0}, kYellow},     // x factor 1.6, not mirrored
                      MirrorCase{0, 1, 1, {1.0, 0, 0}, kYellow}));   // x factor 1

// With face culling on (as example 5.23 leaves it) the sides turned to the
// viewer are culled and the inner sides of the far sides show. The probes sit
// on the near sides; the ray from the eye leaves the box through the side
// computed here. With one negative factor the windings flip and the cube
// looks solid again.
struct CullCase {
    int value1;
    double probe[3];
    bool hollow;
};

class CulledCube : public ScalingRotationTest, public ::testing::WithParamInterface<CullCase> {};

TEST_P(CulledCube, FaceCullingShowsInnerSidesOfFarFaces)
{
    const CullCase& cc = GetParam();
    const double c[3] = {0, 0, 0};
    const double f[3] = {1 + cc.value1 * 0.1, 1.1, 1.1};
    const RGB expected = SeenAlongRay(ColourBox(c, 1, f), cc.probe, cc.hollow);
    ASSERT_NE(expected, kBackground);

    Select(ExampleItem::Fall1);
    inputs.Value1 = cc.value1;
    glEnable(GL_CULL_FACE);
    Frame();
    Dump("example5_4_culled");
    EXPECT_EQ(Probe(cc.probe[0], cc.probe[1], cc.probe[2]), expected);
    EXPECT_TRUE(Enabled(GL_CULL_FACE));
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(
    Probes, CulledCube,
    ::testing::Values(CullCase{1, {0, 0, 1.1}, true},       // +z centre: the far -z side, blue
                      CullCase{1, {-0.9, 0.8, 1.1}, true},  // near the left edge of +z: the -x side, green
                      CullCase{1, {0.8, -0.9, 1.1}, true},  // near the lower edge of +z: the -y side, magenta
                      CullCase{1, {1.1, 0, 0}, true},       // +x centre
                      CullCase{-20, {1.0, 0, 0}, false},    // mirrored in x: near sides drawn, green at +x
                      CullCase{-20, {0, 0, 1.1}, false}));  // mirrored in x: +z side red

// The rotation comes before the scale: the box is stretched along its own
// x axis (factor 1.6) and then turned 90 degrees about z, so the long side
// points along world y. The cube's +x side (yellow) faces world +y, its -y
// side (magenta) world +x, its +y side (cyan) world -x.
TEST_F(ScalingRotationTest, ScaleActsAlongTheTurnedCubesOwnAxes)
{
    Select(ExampleItem::Fall1);
    inputs.Value1 = 6;
    state::RadioGroup1Click(DemoState, 3);  // about z
    for (int i = 0; i < 90; ++i) state::Timer1Timer(DemoState);
    Frame();
    Dump("example5_4_turned");
    const Box b{{-1.1, -1.6, -1.1}, {1.1, 1.6, 1.1}, {kCyan, kMagenta, kGreen, kYellow, kBlue, kRed}};
    const double probes[][3] = {{1.1, 0, 0},     {0, 1.6, 0},    {0, 0, 1.1},
                                {1.0, 1.5, 1.1}, {1.3, -0.5, 0}, {0.5, 1.5, 1.1}};
    for (const auto& p : probes)
        EXPECT_EQ(Probe(p[0], p[1], p[2]), SeenAlongRay(b, p, false)) << p[0] << ", " << p[1] << ", " << p[2];
    ExpectCleanGLState();
}

// Example 5.7 at rest: the cube of half edge 2 is centred on (4, 0, 0), its
// +z side red, its +x side yellow.
TEST_F(ScalingRotationTest, CircleCubeRestsAtFourZeroZero)
{
    Select(ExampleItem::Fall2);
    Frame();
    Dump("example5_7");
    EXPECT_EQ(Probe(4, 0, 2), kRed);
    EXPECT_EQ(Probe(6, 0, 0), kYellow);
    EXPECT_EQ(Probe(4, 2, 0), kCyan);
    // The origin's side of the circle is empty: x = 1.5 is left of the cube.
    const double c[3] = {4, 0, 0};
    const double f[3] = {1, 1, 1};
    const double p[3] = {1.5, 0, 2};
    ASSERT_EQ(SeenAlongRay(ColourBox(c, 2, f), p, false), kBackground);
    EXPECT_EQ(Probe(p[0], p[1], p[2]), kBackground);
    ExpectCleanGLState();
}

// After n ticks at speed 1 the angle is n degrees; the centre sits at the
// angle phi = Value1 * 0.02 * n radians on the circle of radius 4,
// counter-clockwise for positive phi. The cube turns about z with Value2 1,
// which keeps its +z side facing +z.
struct CircleCase {
    int ticks;
    int value1;
};

class CircleMotion : public ScalingRotationTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleMotion, CentreMovesOnTheCircle)
{
    const CircleCase& cc = GetParam();
    Select(ExampleItem::Fall2);
    inputs.Value1 = cc.value1;
    state::RadioGroup1Click(DemoState, 3);  // about z
    for (int i = 0; i < cc.ticks; ++i) state::Timer1Timer(DemoState);
    ASSERT_FLOAT_EQ(DemoState.RotationAngle, static_cast<float>(cc.ticks));
    Frame();

    const double phi = cc.value1 * 0.02 * cc.ticks;
    const double cx = 4 * std::cos(phi), cy = 4 * std::sin(phi);
    EXPECT_EQ(Probe(cx, cy, 2), kRed) << "centre expected at " << cx << ", " << cy;

    // The opposite sense of rotation would put it at (cx, -cy): empty there.
    // The turned cube stays within a sphere of radius 2*sqrt(3) about its
    // centre; the ray to the mirrored point passes outside that sphere.
    const double q[3] = {cx, -cy, 2};
    double d[3], w[3];
    for (int k = 0; k < 3; ++k) d[k] = q[k] - kEye[k];
    const double centre[3] = {cx, cy, 0};
    for (int k = 0; k < 3; ++k) w[k] = centre[k] - kEye[k];
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double wd = w[0] * d[0] + w[1] * d[1] + w[2] * d[2];
    const double ww = w[0] * w[0] + w[1] * w[1] + w[2] * w[2];
    ASSERT_GT(ww - wd * wd / dd, 12.0 + 0.5);
    EXPECT_EQ(Probe(q[0], q[1], q[2]), kBackground);
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(Laps, CircleMotion,
                         ::testing::Values(CircleCase{40, 1},    // 0.8 rad
                                           CircleCase{50, 2},    // 2 rad
                                           CircleCase{100, -1},  // -2 rad: clockwise
                                           CircleCase{60, 1}));  // 1.2 rad

// Value1 0 keeps the cube at (4, 0, 0) however far the clock has run.
TEST_F(ScalingRotationTest, ZeroTranslationSpeedKeepsTheCubeInPlace)
{
    Select(ExampleItem::Fall2);
    inputs.Value1 = 0;
    inputs.Value2 = 0;
    state::RadioGroup1Click(DemoState, 3);
    for (int i = 0; i < 77; ++i) state::Timer1Timer(DemoState);
    Frame();
    EXPECT_EQ(Probe(4, 0, 2), kRed);
    EXPECT_EQ(Probe(6, 0, 0), kYellow);
    ExpectCleanGLState();
}

// A turn speed times an angle beyond the float range still turns the cube by
// a finite angle: the cube stays on the screen at its place on the circle.
TEST_F(ScalingRotationTest, HugeTurnKeepsTheCubeDrawn)
{
    Select(ExampleItem::Fall2);
    state::RadioGroup1Click(DemoState, 4);
    for (float angle : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()}) {
        DemoState.RotationAngle = angle;
        inputs.Value1 = 0;
        inputs.Value2 = std::numeric_limits<std::int32_t>::max();
        Frame();
        const RGB centre = Probe(4, 0, 0);
        EXPECT_NE(centre, kBackground) << "angle " << angle;
        EXPECT_TRUE(centre == kRed || centre == kGreen || centre == kBlue || centre == kYellow || centre == kCyan ||
                    centre == kMagenta)
            << centre;
        ExpectCleanGLState();
    }
}
