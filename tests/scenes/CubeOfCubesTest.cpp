// Example 5.25, the cube of 27 cubes: every face of every small cube that the
// camera sees at its centre shows that face's own colour, whatever lights and
// materials the examples before it left, and the lattice turns with
// RotationAngle. The visible faces are found here from the lattice geometry.
#include "support/GLFixture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace testmath;

namespace {

struct FaceColour {
    const char* name;
    int n[3];
    double rgb[3];
};

// front, top, left, right, bottom, back
const FaceColour kFaces[6] = {
    {"front", {0, 0, 1}, {1.0, 0.5, 0.5}},   {"top", {0, 1, 0}, {0.5, 1.0, 0.5}},
    {"left", {-1, 0, 0}, {0.5, 0.5, 1.0}},   {"right", {1, 0, 0}, {1.0, 1.0, 0.5}},
    {"bottom", {0, -1, 0}, {1.0, 0.5, 1.0}}, {"back", {0, 0, -1}, {0.5, 1.0, 1.0}},
};

bool Near(RGB c, const double rgb[3])  // 0.5 comes out as 127 or 128
{
    return std::abs(c.r - rgb[0] * 255) <= 3 && std::abs(c.g - rgb[1] * 255) <= 3 && std::abs(c.b - rgb[2] * 255) <= 3;
}

// Does the segment from p to q pass through the box centred on c with half
// size h?
bool SegmentHitsBox(const double p[3], const double q[3], const double c[3], double h)
{
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        const double d = q[i] - p[i];
        const double lo = c[i] - h - p[i], hi = c[i] + h - p[i];
        if (std::fabs(d) < 1e-12) {
            if (lo > 0 || hi < 0) return false;
            continue;
        }
        double a = lo / d, b = hi / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

struct Turn {
    const char* name;
    int axisItem;  // movement radio group: 0 none, 1 x, 2 y, 3 z, 4 all
    float angle;   // RotationAngle
    int value1, value2, value3;
};

inline void PrintTo(const Turn& t, std::ostream* os) { *os << t.name; }

class CubeOfCubes : public GLFixture {
protected:
    Mat4 Lattice() const
    {
        return Rotate(DemoState.RotationAngle, DemoState.RotationAxisX, DemoState.RotationAxisY,
                      DemoState.RotationAxisZ);
    }

    // Probes the centre of every face that the eye sees squarely and with
    // nothing of another cube near the line of sight; returns the cubes seen.
    std::set<std::tuple<int, int, int>> ExpectFaceColours(const char* when)
    {
        const Mat4 rot = Lattice();
        // The eye (10, 10, 30) in lattice coordinates: the inverse (transpose)
        // of the rotation applied to it.
        const double eyeW[3] = {10, 10, 30};
        double eye[3];
        for (int i = 0; i < 3; ++i) eye[i] = rot.at(0, i) * eyeW[0] + rot.at(1, i) * eyeW[1] + rot.at(2, i) * eyeW[2];

        std::set<std::tuple<int, int, int>> seen;
        int probes = 0;
        for (int cx = -3; cx <= 3; cx += 3)
            for (int cy = -3; cy <= 3; cy += 3)
                for (int cz = -3; cz <= 3; cz += 3)
                    for (const FaceColour& f : kFaces) {
                        const double p[3] = {cx + f.n[0] * 1.0, cy + f.n[1] * 1.0, cz + f.n[2] * 1.0};
                        const double v[3] = {eye[0] - p[0], eye[1] - p[1], eye[2] - p[2]};
                        const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
                        const double facing = (f.n[0] * v[0] + f.n[1] * v[1] + f.n[2] * v[2]) / len;
                        if (facing < 0.15) continue;  // turned away or seen too obliquely
                        // Start just off the face and keep clear of every
                        // other cube by a margin.
                        const double start[3] = {p[0] + 0.01 * f.n[0], p[1] + 0.01 * f.n[1], p[2] + 0.01 * f.n[2]};
                        bool hidden = false;
                        for (int ox = -3; ox <= 3 && !hidden; ox += 3)
                            for (int oy = -3; oy <= 3 && !hidden; oy += 3)
                                for (int oz = -3; oz <= 3 && !hidden; oz += 3) {
                                    if (ox == cx && oy == cy && oz == cz) continue;
                                    const double o[3] = {double(ox), double(oy), double(oz)};
                                    hidden = SegmentHitsBox(start, eye, o, 1.25);
                                }
                        if (hidden) continue;
                        const WindowPoint w =
                            Project(p[0], p[1], p[2], FrameProjection(), FrameCamera() * rot, {0, 0, width, height});
                        ++probes;
                        const RGB got = PixelAt(w);
                        EXPECT_TRUE(Near(got, f.rgb)) << when << ": cube (" << cx << "," << cy << "," << cz << ") "
                                                      << f.name << " face shows " << got;
                        seen.insert({cx, cy, cz});
                    }
        EXPECT_GE(probes, 20) << when;
        return seen;
    }

    void ExpectLeftState()
    {
        EXPECT_FALSE(Enabled(GL_LIGHTING));
        EXPECT_EQ(GetInt(GL_SHADE_MODEL), GL_FLAT);
        GLint modes[2] = {0, 0};
        glGetIntegerv(GL_POLYGON_MODE, modes);
        EXPECT_EQ(modes[0], GL_FILL);
        EXPECT_EQ(modes[1], GL_FILL);
        EXPECT_FALSE(Enabled(GL_VERTEX_ARRAY));
        EXPECT_FALSE(Enabled(GL_COLOR_ARRAY));
        ExpectCleanGLState();
    }
};

class CubeOfCubesTurn : public CubeOfCubes, public ::testing::WithParamInterface<Turn> {};

}  // namespace

TEST_F(CubeOfCubes, StillLatticeShowsTheSameFacesOnEveryOuterCube)
{
    Select(ExampleItem::Fall41);
    Frame();
    const auto seen = ExpectFaceColours("still");
    // Unturned, the eye sees the front, top and right of every outer cube
    // on those three sides: 19 cubes.
    EXPECT_EQ(seen.size(), 19u);
    // Through the gaps of width 1: the background wherever the line of sight
    // misses every cube, a cube's colour wherever it meets one.
    const double eye[3] = {10, 10, 30};
    int open = 0, blocked = 0;
    for (double x = -3.5; x <= 3.5; x += 0.25)
        for (double y = -3.5; y <= 3.5; y += 0.25) {
            const double p[3] = {x, y, 4.0};
            const double far[3] = {p[0] + 3 * (p[0] - eye[0]), p[1] + 3 * (p[1] - eye[1]), p[2] + 3 * (p[2] - eye[2])};
            bool clear = true, solid = false;
            for (int ox = -3; ox <= 3; ox += 3)
                for (int oy = -3; oy <= 3; oy += 3)
                    for (int oz = -3; oz <= 3; oz += 3) {
                        const double o[3] = {double(ox), double(oy), double(oz)};
                        if (SegmentHitsBox(eye, far, o, 1.1)) clear = false;
                        if (SegmentHitsBox(eye, far, o, 0.9)) solid = true;
                    }
            const WindowPoint w = Project(x, y, 4.0, FrameProjection(), FrameCamera(), {0, 0, width, height});
            if (clear) {
                ++open;
                EXPECT_EQ(PixelAt(w), kBackground) << "gap at " << x << ", " << y;
            } else if (solid) {
                ++blocked;
                EXPECT_NE(PixelAt(w), kBackground) << "cube at " << x << ", " << y;
            }
        }
    EXPECT_GT(open, 5) << "lines of sight through the lattice";
    EXPECT_GT(blocked, 400);
    ExpectLeftState();
}

TEST_P(CubeOfCubesTurn, FacesKeepTheirColoursAsTheLatticeTurns)
{
    const Turn& t = GetParam();
    Select(ExampleItem::Fall41);
    state::RadioGroup1Click(DemoState, t.axisItem);
    DemoState.RotationAngle = t.angle;
    inputs.Value1 = t.value1;
    inputs.Value2 = t.value2;
    inputs.Value3 = t.value3;
    Frame();
    ExpectFaceColours(t.name);
    ExpectLeftState();
}

INSTANTIATE_TEST_SUITE_P(Turns, CubeOfCubesTurn,
                         ::testing::Values(Turn{"AboutY40", 2, 40, 0, 0, 0}, Turn{"AboutY180", 2, 180, 0, 0, 0},
                                           Turn{"AboutX200", 1, 200, 0, 0, 0}, Turn{"AboutZ30", 3, 30, 0, 0, 0},
                                           Turn{"AboutAll37", 4, 37, 0, 0, 0},
                                           Turn{"ValuesPlayNoPart", 4, 37, 6, -5, 99}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the solar system and the robot, which leave lighting on, light 0 or
// light 1, culling, smooth or flat shading and their materials, and with
// outlines left as the polygon mode, the cubes look the same.
TEST_F(CubeOfCubes, UnaffectedByTheLightsAndMaterialsOfTheExamplesBefore)
{
    struct Before {
        const char* name;
        std::vector<ExampleItem> items;
    };
    const Before befores[] = {
        {"after 5.23", {ExampleItem::Fall32}},
        {"after 5.24", {ExampleItem::Fall33}},
        {"after 5.23 and 5.24", {ExampleItem::Fall32, ExampleItem::Fall33}},
        {"after 5.24 and 5.23", {ExampleItem::Fall33, ExampleItem::Fall32}},
    };
    for (const Before& b : befores) {
        for (ExampleItem item : b.items) {
            Select(item);
            Frame();
        }
        // Check that the earlier frames did leave lit state behind.
        EXPECT_TRUE(Enabled(GL_LIGHTING)) << b.name;
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glShadeModel(GL_SMOOTH);
        Select(ExampleItem::Fall41);
        state::RadioGroup1Click(DemoState, 4);
        DemoState.RotationAngle = 23;
        Frame();
        ExpectFaceColours(b.name);
        ExpectLeftState();
    }
}
