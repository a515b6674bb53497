// Example 5.24, the robot arm: where its parts stand for each motion, the
// wire and surface models, the lights and state it leaves, and its three
// quadric objects, also when one cannot be made. The robot's geometry is
// rebuilt here from its parts' sizes and joint angles.
#include "support/GLFixture.h"

#include "scenes/Robot.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testmath;

namespace {

bool NotBackground(RGB c) { return !(c == kBackground); }
// Grey material under light 1: r = g = b, between the ambient-only and the
// fully lit value.
bool RobotGrey(RGB c) { return std::abs(c.r - c.g) <= 3 && std::abs(c.g - c.b) <= 3 && c.r >= 80 && c.r <= 225; }
bool RobotRed(RGB c) { return c.r >= 120 && c.g < 40 && c.b < 40; }
bool RobotColour(RGB c) { return RobotGrey(c) || RobotRed(c); }

// The joint angles of one pose, in degrees.
struct Pose {
    double turn = 0;  // about the vertical axis, above the base
    double shoulder = 0;
    double elbow = 0;
};

class RobotTest : public GLFixture {
protected:
    // The figure's own turn: RotationAngle about the selected axis.
    double rotAngle = 0, rotX = 0, rotY = 0, rotZ = 0;

    // Robot coordinates (before the scale by 5) into world coordinates.
    Mat4 Placement() const
    {
        return Rotate(rotAngle, rotX, rotY, rotZ) * Scale(5, 5, 5) * Rotate(-90, 1, 0, 0) * Rotate(-90, 0, 0, 1);
    }
    Mat4 ForearmFrame(const Pose& p) const
    {
        return Placement() * Translate(0, 0, 0.15) * Rotate(p.turn, 0, 0, 1) * Rotate(p.shoulder, 1, 0, 0) *
               Translate(0, 0, 0.15) * Translate(0, 0, 1.15) * Rotate(p.elbow, 1, 0, 0) * Translate(0, 0, 0.15);
    }
    Mat4 UpperArmFrame(const Pose& p) const
    {
        return Placement() * Translate(0, 0, 0.15) * Rotate(p.turn, 0, 0, 1) * Rotate(p.shoulder, 1, 0, 0) *
               Translate(0, 0, 0.15);
    }
    WindowPoint World(double x, double y, double z) const
    {
        return Project(x, y, z, FrameProjection(), FrameCamera(), {0, 0, width, height});
    }
    WindowPoint InFrame(const Mat4& frame, double x, double y, double z) const
    {
        return Project(x, y, z, FrameProjection(), FrameCamera() * frame, {0, 0, width, height});
    }
    int Around(const WindowPoint& p, int r, bool (*pred)(RGB)) const
    {
        return Count(static_cast<int>(p.x) - r, static_cast<int>(p.y) - r, 2 * r + 1, 2 * r + 1, pred);
    }

    void Show(int value1, int value2)
    {
        inputs.Value1 = value1;
        inputs.Value2 = value2;
        Frame();
    }

    void SetUp() override
    {
        GLFixture::SetUp();
        Select(ExampleItem::Fall33);
    }
};

// Restores the quadric maker when a test that replaced it ends.
struct MakerGuard {
    QuadricMaker saved = RobotNewQuadric;
    ~MakerGuard() { RobotNewQuadric = saved; }
};

}  // namespace

TEST_F(RobotTest, StraightRobotStandsOnTheFloorAndReachesHeight13)
{
    Show(0, 4);
    // Base: its side faces span heights 0 to 0.75, corners at 5 along x and z.
    EXPECT_TRUE(RobotGrey(PixelAt(World(2.5, 0.375, 2.5)))) << PixelAt(World(2.5, 0.375, 2.5));
    EXPECT_EQ(Around(World(2.5, -0.35, 2.5), 1, NotBackground), 0) << "nothing below the floor";
    EXPECT_EQ(Around(World(6.0, 0.375, 0), 1, NotBackground), 0) << "nothing beyond the corner at x = 5";
    // The cover at height 0.75, seen from above.
    EXPECT_TRUE(RobotGrey(PixelAt(World(2.5, 0.75, 0)))) << PixelAt(World(2.5, 0.75, 0));
    // Shoulder centre at 0.75, elbow centre at 7.25: red spheres.
    EXPECT_TRUE(RobotRed(PixelAt(World(0, 0.75, 0)))) << PixelAt(World(0, 0.75, 0));
    EXPECT_TRUE(RobotRed(PixelAt(World(0, 7.25, 0)))) << PixelAt(World(0, 7.25, 0));
    // Upper arm 1.5 to 6.5, forearm 8 to 13.
    for (double y : {2.0, 4.0, 6.0, 9.0, 11.0, 12.5})
        EXPECT_TRUE(RobotGrey(PixelAt(World(0, y, 0)))) << "height " << y << ": " << PixelAt(World(0, y, 0));
    EXPECT_EQ(Around(World(0, 13.5, 0), 2, NotBackground), 0) << "above the tip";
    EXPECT_EQ(Around(World(2, 8.6, 0), 1, NotBackground), 0) << "beside the forearm";
    ExpectCleanGLState();
}

// Value1 chooses the model by its lowest bit, every frame anew.
TEST_F(RobotTest, LowestBitOfValue1ChoosesWireOrSurface)
{
    struct Case {
        int value1;
        bool wire;
    };
    const Case cases[] = {{0, false},   {1, true},   {-20, false},
                          {-1, true},   {6, false},  {5, true},
                          {256, false}, {255, true}, {-2147483647 - 1, false}};
    // Points on the side of the arm that faces the camera, between two of
    // the rings and three quarters of the way from one edge to the next, where
    // no edge of the far side lies behind them.
    const Pose straight;
    int surfacePixels = -1;
    for (const Case& c : cases) {
        Show(c.value1, 4);
        EXPECT_EQ(DemoState.RobotWireByte, static_cast<std::uint8_t>(c.value1 & 0xFF));
        EXPECT_EQ(DemoState.QuadricStyle, c.wire ? GLU_LINE : GLU_FILL) << c.value1;
        const WindowPoint upper = InFrame(UpperArmFrame(straight), 0.25 * 0.15, 0.75 * 0.15, 0.5);
        const WindowPoint fore = InFrame(ForearmFrame(straight), 0.25 * 0.14, 0.75 * 0.14, 0.1);
        const int robot = Count(0, 0, width, height, NotBackground);
        if (c.wire) {
            EXPECT_EQ(Around(upper, 1, NotBackground), 0) << "between the wires, Value1 " << c.value1;
            EXPECT_EQ(Around(fore, 1, NotBackground), 0) << "between the wires, Value1 " << c.value1;
            // The wires are there: grey lines on the arm, red ones on the joints.
            EXPECT_GT(Count(0, 0, width, height, RobotGrey), 200);
            EXPECT_GT(Count(0, 0, width, height, RobotRed), 50);
            ASSERT_GT(surfacePixels, 0);
            EXPECT_LT(robot, surfacePixels * 2 / 3) << "Value1 " << c.value1;
        } else {
            EXPECT_TRUE(RobotGrey(PixelAt(upper))) << "Value1 " << c.value1 << ": " << PixelAt(upper);
            EXPECT_TRUE(RobotGrey(PixelAt(fore))) << "Value1 " << c.value1 << ": " << PixelAt(fore);
            surfacePixels = robot;
        }
        ExpectCleanGLState();
    }
}

// The motions of Value2, with the clock's counters set: the forearm stands
// where the joint angles of the motion put it.
struct MotionCase {
    const char* name;
    int value2;
    float spin, swing;
    int axisItem;  // movement radio group item
    float rotationAngle;
    Pose pose;
};

inline void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class RobotMotion : public RobotTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(RobotMotion, ForearmStandsWhereTheJointsPutIt)
{
    const MotionCase& m = GetParam();
    state::RadioGroup1Click(DemoState, m.axisItem);
    DemoState.RotationAngle = m.rotationAngle;
    DemoState.SpinCounter = m.spin;
    DemoState.SwingAngle = m.swing;
    rotAngle = DemoState.RotationAngle;
    rotX = DemoState.RotationAxisX;
    rotY = DemoState.RotationAxisY;
    rotZ = DemoState.RotationAxisZ;
    Show(0, m.value2);

    const Mat4 fore = ForearmFrame(m.pose);
    for (double t : {0.4, 0.7, 0.9}) {
        const WindowPoint p = InFrame(fore, 0, 0, t);
        EXPECT_GT(Around(p, 1, RobotColour), 0) << "forearm at " << t << ": " << PixelAt(p);
    }
    // Beyond the tip: background.
    const WindowPoint beyond = InFrame(fore, 0, 0, 1.25);
    EXPECT_EQ(Around(beyond, 1, NotBackground), 0) << "beyond the tip";
    const WindowPoint upper = InFrame(UpperArmFrame(m.pose), 0, 0, 0.6);
    EXPECT_GT(Around(upper, 1, RobotColour), 0) << "upper arm";

    // Where the straight, unturned forearm would be: empty unless the pose is
    // straight and upright.
    const bool upright = m.pose.shoulder == 0 && m.pose.elbow == 0 && m.rotationAngle == 0;
    const WindowPoint straightTip = World(0, 12.0, 0);
    EXPECT_EQ(Around(straightTip, 1, RobotColour) > 0, upright) << "straight forearm position";
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(
    Value2, RobotMotion,
    ::testing::Values(
        // S = 2 x SpinCounter below 3; shoulder SwingAngle at 0; elbow 135 - Swing (0), 90 (1), 2 x Swing (3).
        MotionCase{"Swing0", 0, 10, 20, 0, 0, {20, 20, 115}},
        MotionCase{"Swing0Turned", 0, 100, 30, 0, 0, {200, 30, 105}},
        MotionCase{"RightAngle1", 1, 10, 20, 0, 0, {20, 0, 90}},
        MotionCase{"RightAngle1Turned", 1, 80, 20, 0, 0, {160, 0, 90}},
        MotionCase{"Straight2", 2, 10, 20, 0, 0, {20, 0, 0}}, MotionCase{"ForearmOnly3", 3, 10, 20, 0, 0, {0, 0, 40}},
        MotionCase{"ForearmOnly3Wide", 3, 100, 46, 0, 0, {0, 0, 92}}, MotionCase{"Still4", 4, 10, 20, 0, 0, {0, 0, 0}},
        MotionCase{"Still7", 7, 10, 20, 0, 0, {0, 0, 0}}, MotionCase{"Still100", 100, 10, 20, 0, 0, {0, 0, 0}},
        MotionCase{"NegativeLikeStraight", -1, 80, 20, 0, 0, {160, 0, 0}},
        MotionCase{"MostNegative", -2147483647 - 1, 80, 20, 0, 0, {160, 0, 0}},
        MotionCase{"SpinWrapEnd", 1, 359, 20, 0, 0, {718, 0, 90}},
        // The whole figure turned about world z by RotationAngle, then about x.
        MotionCase{"FigureTurnedAboutZ", 4, 0, 0, 3, 25, {0, 0, 0}},
        MotionCase{"FigureTurnedAboutXWithElbow", 1, 0, 0, 1, -30, {0, 0, 90}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RobotTest, ForearmOnlyMotionKeepsTheBaseStill)
{
    // Value2 3: base, shoulder and upper arm stay; the forearm swings with
    // the clock. Value2 2 turns everything above the base, for contrast.
    width = 600;
    height = 400;
    const auto baseBox = [this] {
        // The window box of the base and the lower upper arm (heights 0 to 3).
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (double x : {-5.0, 5.0})
            for (double y : {0.0, 3.0})
                for (double z : {-5.0, 5.0}) {
                    const WindowPoint p = World(x, y, z);
                    x0 = std::min(x0, p.x);
                    x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y);
                    y1 = std::max(y1, p.y);
                }
        return std::array<int, 4>{static_cast<int>(x0) - 2, static_cast<int>(y0) - 2, static_cast<int>(x1 - x0) + 5,
                                  static_cast<int>(y1 - y0) + 5};
    };
    const auto forearmBox = [this] {
        // Around the elbow, reaching as far as the forearm can.
        const WindowPoint e = World(0, 7.25, 0);
        const int top = std::min(height, static_cast<int>(e.y) + 100);
        return std::array<int, 4>{static_cast<int>(e.x) - 100, static_cast<int>(e.y) - 30, 200,
                                  top - (static_cast<int>(e.y) - 30)};
    };
    const auto region = [this](const std::array<int, 4>& b) {
        std::vector<RGB> px;
        for (int y = b[1]; y < b[1] + b[3]; ++y)
            for (int x = b[0]; x < b[0] + b[2]; ++x) px.push_back(PixelAt(x, y));
        return px;
    };
    const auto differing = [](const std::vector<RGB>& a, const std::vector<RGB>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] == b[i] ? 0 : 1;
        return n;
    };

    for (int value2 : {3, 2}) {
        inputs.Value2 = value2;
        Tick();
        const auto base0 = region(baseBox()), fore0 = region(forearmBox());
        bool baseChanged = false;
        for (int i = 0; i < 12; ++i) {
            Tick();
            if (differing(region(baseBox()), base0) > 0) baseChanged = true;
        }
        const int foreChanged = differing(region(forearmBox()), fore0);
        if (value2 == 3) {
            EXPECT_FALSE(baseChanged) << "the base moved under Value2 3";
            EXPECT_GT(foreChanged, 100) << "the forearm did not swing";
        } else {
            EXPECT_TRUE(baseChanged) << "Value2 2 turns the robot above its base";
        }
        ExpectCleanGLState();
    }
}

TEST_F(RobotTest, ThreeQuadricsForTheWholeRun)
{
    width = 320;
    height = 200;
    MakerGuard guard;
    static int made = 0;
    made = 0;
    RobotNewQuadric = [] {
        GLUquadric* q = gluNewQuadric();
        made += q != nullptr;
        return q;
    };
    Show(0, 0);
    ASSERT_EQ(RobotQuadricsAlive(DemoState), 3);
    const GLUquadric* sphere = DemoState.SphereQuadric;
    const GLUquadric* cylinder = DemoState.CylinderQuadric;
    const GLUquadric* disk = DemoState.DiskQuadric;
    EXPECT_NE(sphere, cylinder);
    EXPECT_NE(cylinder, disk);
    EXPECT_NE(sphere, disk);
    int dirty = 0;
    for (int i = 0; i < 1000; ++i) {
        inputs.Value1 = i % 3 - 1;
        inputs.Value2 = i % 6 - 1;
        if (i % 97 == 50) Select(ExampleItem::Fall41);  // another example in between
        if (i % 97 == 51) Select(ExampleItem::Fall33);
        Tick();
        if (glGetError() != GL_NO_ERROR || GetInt(GL_MODELVIEW_STACK_DEPTH) != 1 ||
            GetInt(GL_PROJECTION_STACK_DEPTH) != 1)
            ++dirty;
    }
    EXPECT_EQ(dirty, 0) << "frames with a GL error or unbalanced stacks";
    EXPECT_EQ(RobotQuadricsAlive(DemoState), 3);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(DemoState.SphereQuadric, sphere);
    EXPECT_EQ(DemoState.CylinderQuadric, cylinder);
    EXPECT_EQ(DemoState.DiskQuadric, disk);
}

TEST_F(RobotTest, NoQuadricNoRobotAndTheProgramGoesOn)
{
    MakerGuard guard;
    RobotNewQuadric = [] { return static_cast<GLUquadric*>(nullptr); };
    glDisable(GL_LIGHTING);
    Show(1, 4);
    // Nothing of the robot: base, joints and arm are background.
    for (double y : {0.75, 4.0, 7.25, 12.5}) EXPECT_EQ(Around(World(0, y, 0), 2, NotBackground), 0) << "height " << y;
    EXPECT_EQ(Around(World(2.5, 0.375, 2.5), 2, NotBackground), 0) << "base";
    EXPECT_EQ(RobotQuadricsAlive(DemoState), 0);
    // The frame itself went on: the state steps before the drawing are done.
    EXPECT_TRUE(Enabled(GL_LIGHTING));
    EXPECT_TRUE(Enabled(GL_LIGHT1));
    EXPECT_EQ(DemoState.QuadricStyle, GLU_LINE);
    ExpectCleanGLState();
    // And so do later frames.
    for (int i = 0; i < 3; ++i) {
        Tick();
        ExpectCleanGLState();
    }
}

TEST_F(RobotTest, AQuadricMadeLaterDrawsTheRobotThenAndKeepsTheOthers)
{
    MakerGuard guard;
    // The third object (the sphere, first used for the shoulder) fails once.
    static int calls = 0, made = 0;
    calls = 0;
    made = 0;
    RobotNewQuadric = [] {
        GLUquadric* q = ++calls == 3 ? nullptr : gluNewQuadric();
        made += q != nullptr;
        return q;
    };
    Show(0, 4);
    EXPECT_EQ(RobotQuadricsAlive(DemoState), 2);
    EXPECT_EQ(DemoState.SphereQuadric, nullptr);
    EXPECT_EQ(Around(World(2.5, 0.375, 2.5), 2, NotBackground), 0) << "no base without the sphere";
    EXPECT_EQ(Around(World(0, 12.5, 0), 2, NotBackground), 0);
    ExpectCleanGLState();

    Show(0, 4);
    EXPECT_EQ(RobotQuadricsAlive(DemoState), 3);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(RobotGrey(PixelAt(World(2.5, 0.375, 2.5))));
    EXPECT_TRUE(RobotRed(PixelAt(World(0, 0.75, 0))));
    EXPECT_TRUE(RobotGrey(PixelAt(World(0, 12.5, 0))));
    ExpectCleanGLState();
}
