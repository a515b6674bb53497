// DrawColorCube on its own: the cube looked at straight along each axis,
// with culling off (the near side shows in its colour), with back faces
// culled (the outer sides are wound clockwise, so the far side's inner face
// shows), and lit one-sided (the normals point out of the cube).
#include "support/GLFixture.h"

#include "gltools/GLTools.h"

#include <GL/gl.h>

using namespace testmath;

namespace {

struct Side {
    const char* name;
    double dir[3];  // outward normal of the side
    double up[3];
    RGB colour;    // its colour
    RGB opposite;  // the colour of the side across the cube
};

const Side kSides[6] = {
    {"-y", {0, -1, 0}, {0, 0, 1}, {255, 0, 255}, {0, 255, 255}},
    {"+y", {0, 1, 0}, {0, 0, 1}, {0, 255, 255}, {255, 0, 255}},
    {"+z", {0, 0, 1}, {0, 1, 0}, {255, 0, 0}, {0, 0, 255}},
    {"-z", {0, 0, -1}, {0, 1, 0}, {0, 0, 255}, {255, 0, 0}},
    {"-x", {-1, 0, 0}, {0, 1, 0}, {0, 255, 0}, {255, 255, 0}},
    {"+x", {1, 0, 0}, {0, 1, 0}, {255, 255, 0}, {0, 255, 0}},
};

}  // namespace

class ColorCubeTest : public GLFixture, public ::testing::WithParamInterface<Side> {
protected:
    static constexpr float kHalf = 1.5f;

    void SetUp() override
    {
        width = 200;
        height = 200;
        GLFixture::SetUp();
    }

    // The cube of half edge 1.5 seen from 10 units out along dir, in a box of
    // 8 x 8 units on a 200 x 200 picture: 25 pixels a unit.
    void DrawSeenFrom(const Side& s)
    {
        glViewport(0, 0, width, height);
        glClearColor(1.0f, 1.0f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-4, 4, -4, 4, 1, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        LoadCameraFrom(s);
        DrawColorCube(kHalf);
        glFinish();
        picture = gl->ReadRGB(width, height);
    }

    void LoadCameraFrom(const Side& s)
    {
        const Mat4 m = LookAt(10 * s.dir[0], 10 * s.dir[1], 10 * s.dir[2], 0, 0, 0, s.up[0], s.up[1], s.up[2]);
        GLdouble d[16];
        for (int i = 0; i < 16; ++i) d[i] = m.m[i];
        glLoadMatrixd(d);
    }

    // The centre of the side, and a point just outside the cube's outline.
    WindowPoint Centre(const Side& s) const { return Where(s, 0); }
    WindowPoint Outside(const Side& s) const { return Where(s, 1.2 * kHalf); }

    WindowPoint Where(const Side& s, double sideways) const
    {
        const double p[3] = {kHalf * s.dir[0] + sideways * s.up[0], kHalf * s.dir[1] + sideways * s.up[1],
                             kHalf * s.dir[2] + sideways * s.up[2]};
        return Project(p[0], p[1], p[2], Ortho(-4, 4, -4, 4, 1, 20),
                       LookAt(10 * s.dir[0], 10 * s.dir[1], 10 * s.dir[2], 0, 0, 0, s.up[0], s.up[1], s.up[2]),
                       {0, 0, width, height});
    }
};

TEST_P(ColorCubeTest, NearSideShowsItsColour)
{
    const Side& s = GetParam();
    glDisable(GL_LIGHTING);
    DrawSeenFrom(s);
    EXPECT_EQ(PixelAt(Centre(s)), s.colour);
    EXPECT_EQ(PixelAt(Outside(s)), kBackground);
    // The side spans +-HalfEdge: 25 pixels a unit, so 37.5 pixels each way.
    EXPECT_EQ(PixelAt(100, 100 + 35), s.colour);
    EXPECT_EQ(PixelAt(100 + 35, 100), s.colour);
    EXPECT_EQ(PixelAt(100, 100 + 40), kBackground);
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

// Outer sides are wound clockwise: culling the back faces removes the near
// side and leaves the inner side of the far one; culling the front faces
// leaves the near side.
TEST_P(ColorCubeTest, OuterSidesAreWoundClockwise)
{
    const Side& s = GetParam();
    glDisable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawSeenFrom(s);
    EXPECT_EQ(PixelAt(Centre(s)), s.opposite);
    glCullFace(GL_FRONT);
    DrawSeenFrom(s);
    EXPECT_EQ(PixelAt(Centre(s)), s.colour);
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

// Lit one-sided by a light along the view direction, the side facing the
// viewer is bright only if its normal points out of the cube (towards the
// light); a reversed normal would leave just the ambient term.
TEST_P(ColorCubeTest, NormalsPointOutward)
{
    const Side& s = GetParam();
    glEnable(GL_LIGHTING);
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0.0f);
    glDisable(GL_LIGHT1);
    glEnable(GL_LIGHT0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat towardsViewer[4] = {0, 0, 1, 0};  // in eye coordinates
    glLightfv(GL_LIGHT0, GL_POSITION, towardsViewer);
    DrawSeenFrom(s);
    const RGB c = PixelAt(Centre(s));
    // Default material: diffuse 0.8, ambient 0.2 under a global ambient 0.2.
    EXPECT_GT(c.r, 180) << c;
    EXPECT_GT(c.g, 180) << c;
    EXPECT_GT(c.b, 180) << c;
}

TEST_P(ColorCubeTest, LeavesYellowAndPlusXNormal)
{
    glDisable(GL_LIGHTING);
    DrawSeenFrom(GetParam());
    const auto colour = GetFloat4(GL_CURRENT_COLOR);
    const auto normal = GetFloat4(GL_CURRENT_NORMAL);
    EXPECT_EQ(colour, (std::array<float, 4>{1, 1, 0, 1}));
    EXPECT_FLOAT_EQ(normal[0], 1);
    EXPECT_FLOAT_EQ(normal[1], 0);
    EXPECT_FLOAT_EQ(normal[2], 0);
    EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, ColorCubeTest, ::testing::ValuesIn(kSides), [](const auto& info) {
    const std::string n = info.param.name;
    return std::string(n[0] == '-' ? "Minus" : "Plus") + n.substr(1);
});
