// The vertex-array cube, the square and the lattice on their own, each drawn
// under a projection and camera the test sets up itself, probed at points
// projected from the geometry.
#include "support/GLFixture.h"

#include "shapes/Shapes.h"

#include <GL/gl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

using namespace testmath;

namespace {

bool Near(RGB c, double r, double g, double b, int tol = 3)
{
    return std::abs(c.r - r * 255) <= tol && std::abs(c.g - g * 255) <= tol && std::abs(c.b - b * 255) <= tol;
}
bool NotBackground(RGB c) { return !(c == kBackground); }

struct CubeFace {
    const char* name;
    double n[3];    // outward normal
    double rgb[3];  // colour of its fourth index under flat shading
};

// front (vertex 3), top (2), left (4), right (1), bottom (0), back (5)
const CubeFace kFaces[6] = {
    {"front", {0, 0, 1}, {1.0, 0.5, 0.5}},   {"top", {0, 1, 0}, {0.5, 1.0, 0.5}},
    {"left", {-1, 0, 0}, {0.5, 0.5, 1.0}},   {"right", {1, 0, 0}, {1.0, 1.0, 0.5}},
    {"bottom", {0, -1, 0}, {1.0, 0.5, 1.0}}, {"back", {0, 0, -1}, {0.5, 1.0, 1.0}},
};

double Dist2D(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

class ShapesTest : public GLFixture {
protected:
    static constexpr double kEdge = 3.0;  // cube edge in the cube tests
    static constexpr double kH = kEdge / 2;

    void SetUp() override
    {
        width = 240;
        height = 240;
        GLFixture::SetUp();
    }

    Mat4 proj;
    Mat4 view;

    // Clears and loads the test's own projection and camera.
    void Begin(const Mat4& projection, const Mat4& camera)
    {
        proj = projection;
        view = camera;
        glViewport(0, 0, width, height);
        glClearColor(1.0f, 1.0f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        Load(proj);
        glMatrixMode(GL_MODELVIEW);
        Load(view);
    }
    // No lamp, a white global ambient, no diffuse or specular material: a
    // lit face shows exactly its ambient material colour.
    static void AmbientLightOnly()
    {
        glDisable(GL_LIGHT0);
        glDisable(GL_LIGHT1);
        const GLfloat white[4] = {1, 1, 1, 1}, black[4] = {0, 0, 0, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, white);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, black);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
    }
    static void Load(const Mat4& m)
    {
        GLdouble d[16];
        for (int i = 0; i < 16; ++i) d[i] = m.m[i];
        glLoadMatrixd(d);
    }
    void Read()
    {
        glFinish();
        picture = gl->ReadRGB(width, height);
    }
    WindowPoint At(double x, double y, double z) const { return Project(x, y, z, proj, view, {0, 0, width, height}); }
    int Around(const WindowPoint& p, int r, bool (*pred)(RGB)) const
    {
        return Count(static_cast<int>(p.x) - r, static_cast<int>(p.y) - r, 2 * r + 1, 2 * r + 1, pred);
    }

    // The cube seen obliquely from the side of dir (all three components of
    // one sign, and unequal, so that no hidden edge lies under a face centre).
    void DrawCubeFrom(const double dir[3], GLenum polygonMode)
    {
        Begin(Ortho(-4, 4, -4, 4, 1, 30), LookAt(10 * dir[0], 10 * dir[1], 10 * dir[2], 0, 0, 0, 0, 1, 0));
        DrawArrayCube(GL_QUADS, polygonMode, static_cast<GLfloat>(kEdge), GL_FLAT);
        Read();
    }

    // The cube's corners and edges in window coordinates.
    std::array<WindowPoint, 8> Corners() const
    {
        std::array<WindowPoint, 8> c{};
        for (int i = 0; i < 8; ++i) c[i] = At(i & 1 ? kH : -kH, i & 2 ? kH : -kH, i & 4 ? kH : -kH);
        return c;
    }
    double DistanceToEdges(const WindowPoint& p) const
    {
        const auto c = Corners();
        double best = 1e9;
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b)
                if (std::popcount(static_cast<unsigned>(a ^ b)) == 1)  // differ in one coordinate
                    best = std::min(best, Dist2D(p.x, p.y, c[a].x, c[a].y, c[b].x, c[b].y));
        return best;
    }
    double DistanceToCorners(const WindowPoint& p) const
    {
        double best = 1e9;
        for (const WindowPoint& c : Corners()) best = std::min(best, std::hypot(p.x - c.x, p.y - c.y));
        return best;
    }
};

const double kFromPlus[3] = {0.35, 0.55, 0.8};
const double kFromMinus[3] = {-0.35, -0.55, -0.8};

bool Facing(const CubeFace& f, const double dir[3]) { return f.n[0] * dir[0] + f.n[1] * dir[1] + f.n[2] * dir[2] > 0; }

}  // namespace

TEST_F(ShapesTest, FilledFlatCubeShowsTheColourOfEachFaceFourthCorner)
{
    // Lighting on with a material and a current colour that would show if
    // the cube were lit or took the current colour.
    glEnable(GL_LIGHTING);
    const GLfloat purple[4] = {0.6f, 0.1f, 0.7f, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, purple);
    glColor3f(0, 0, 0);
    int faces = 0;
    for (const double* dir : {kFromPlus, kFromMinus}) {
        DrawCubeFrom(dir, GL_FILL);
        for (const CubeFace& f : kFaces) {
            if (!Facing(f, dir)) continue;
            ++faces;
            const WindowPoint p = At(kH * f.n[0], kH * f.n[1], kH * f.n[2]);
            const RGB c = PixelAt(p);
            EXPECT_TRUE(Near(c, f.rgb[0], f.rgb[1], f.rgb[2])) << f.name << " shows " << c;
            // A quarter of the way from the centre to a corner: same colour,
            // the face is one flat colour.
            const double u[3] = {f.n[1] != 0 ? 1.0 : 0.0, f.n[1] != 0 ? 0.0 : 1.0, 0};
            const double w[3] = {f.n[2] != 0 ? 1.0 : 0.0, 0, f.n[2] != 0 ? 0.0 : 1.0};
            const WindowPoint q = At(kH * (f.n[0] + 0.5 * u[0] + 0.5 * w[0]), kH * (f.n[1] + 0.5 * u[1] + 0.5 * w[1]),
                                     kH * (f.n[2] + 0.5 * u[2] + 0.5 * w[2]));
            EXPECT_TRUE(Near(PixelAt(q), f.rgb[0], f.rgb[1], f.rgb[2])) << f.name << " off centre " << PixelAt(q);
        }
        // Just outside the silhouette along each axis: background.
        for (int axis = 0; axis < 3; ++axis) {
            double pt[3] = {0, 0, 0};
            pt[axis] = 3.9;  // beyond the corner at 1.5 along the axis, inside the view
            EXPECT_EQ(PixelAt(At(pt[0], pt[1], pt[2])), kBackground) << "axis " << axis;
        }
    }
    EXPECT_EQ(faces, 6);
    EXPECT_FALSE(Enabled(GL_LIGHTING));
    EXPECT_EQ(GetInt(GL_SHADE_MODEL), GL_FLAT);
    ExpectCleanGLState();
}

TEST_F(ShapesTest, LineModeDrawsOnlyTheEdges)
{
    DrawCubeFrom(kFromPlus, GL_LINE);
    const auto c = Corners();
    // Midpoints of all twelve edges carry a line.
    int edges = 0;
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            if (std::popcount(static_cast<unsigned>(a ^ b)) == 1) {
                ++edges;
                const WindowPoint m{(c[a].x + c[b].x) / 2, (c[a].y + c[b].y) / 2, 0, true};
                EXPECT_GT(Around(m, 1, NotBackground), 0) << "edge " << a << "-" << b;
            }
    EXPECT_EQ(edges, 12);
    // The faces between the edges are empty.
    for (const CubeFace& f : kFaces) {
        if (!Facing(f, kFromPlus)) continue;
        const WindowPoint p = At(kH * f.n[0], kH * f.n[1], kH * f.n[2]);
        ASSERT_GT(DistanceToEdges(p), 4.0) << "probe too close to an edge";
        EXPECT_EQ(Around(p, 1, NotBackground), 0) << f.name;
    }
    GLint modes[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_LINE);
    EXPECT_EQ(modes[1], GL_LINE);
    ExpectCleanGLState();
}

TEST_F(ShapesTest, PointModeDrawsOnlyTheCorners)
{
    glPointSize(3);
    DrawCubeFrom(kFromPlus, GL_POINT);
    const auto c = Corners();
    for (int i = 0; i < 8; ++i) EXPECT_GT(Around(c[i], 1, NotBackground), 0) << "corner " << i;
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            if (std::popcount(static_cast<unsigned>(a ^ b)) == 1) {
                const WindowPoint m{(c[a].x + c[b].x) / 2, (c[a].y + c[b].y) / 2, 0, true};
                if (DistanceToCorners(m) < 5) continue;
                EXPECT_EQ(Around(m, 1, NotBackground), 0) << "edge " << a << "-" << b;
            }
    for (const CubeFace& f : kFaces) {
        if (!Facing(f, kFromPlus)) continue;
        const WindowPoint p = At(kH * f.n[0], kH * f.n[1], kH * f.n[2]);
        ASSERT_GT(DistanceToCorners(p), 5.0);
        EXPECT_EQ(Around(p, 1, NotBackground), 0) << f.name;
    }
    // No more than eight corner dots of 3 x 3 pixels.
    EXPECT_LE(Count(0, 0, width, height, NotBackground), 8 * 9);
    ExpectCleanGLState();
}

TEST_F(ShapesTest, ArrayCubeLeavesNoClientArrayOnAndItsOwnModes)
{
    glEnable(GL_LIGHTING);
    glShadeModel(GL_FLAT);
    glPolygonMode(GL_FRONT, GL_POINT);
    glPolygonMode(GL_BACK, GL_FILL);
    Begin(Ortho(-4, 4, -4, 4, 1, 30), LookAt(4.5, 6, 6.6, 0, 0, 0, 0, 1, 0));
    DrawArrayCube(GL_QUADS, GL_LINE, 2.0f, GL_SMOOTH);
    EXPECT_FALSE(Enabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(Enabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(Enabled(GL_LIGHTING));
    EXPECT_EQ(GetInt(GL_SHADE_MODEL), GL_SMOOTH);
    GLint modes[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_LINE);
    EXPECT_EQ(modes[1], GL_LINE);
    // Drawing after the call does not read the dead arrays: an immediate-mode
    // triangle comes out in its own colour.
    glColor3f(0, 0, 1);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    glVertex3f(-3, -3, 0);
    glVertex3f(3, -3, 0);
    glVertex3f(0, 3, 0);
    glEnd();
    Read();
    EXPECT_EQ(PixelAt(At(0, -1, 0)), (RGB{0, 0, 255}));
    ExpectCleanGLState();
}

// The square lit by a white global ambient alone, so each side shows exactly
// its ambient material: blue in front (+z), red behind.
TEST_F(ShapesTest, SquareShowsBlueInFrontAndRedBehind)
{
    AmbientLightOnly();
    glDisable(GL_LIGHTING);
    for (double side : {1.0, -1.0}) {
        Begin(Ortho(-4, 4, -4, 4, 1, 30), LookAt(0, 0, 10 * side, 0, 0, 0, 0, 1, 0));
        DrawSquare(GL_QUADS, GL_FILL, 4.0f, GL_FLAT, 1.0);
        Read();
        const RGB expected = side > 0 ? RGB{0, 0, 255} : RGB{255, 0, 0};
        EXPECT_EQ(PixelAt(At(0, 0, 0)), expected) << "side " << side;
        EXPECT_EQ(PixelAt(At(1.9, 1.9, 0)), expected);
        EXPECT_EQ(PixelAt(At(2.2, 0, 0)), kBackground);
        EXPECT_EQ(PixelAt(At(0, -2.2, 0)), kBackground);
    }
    EXPECT_TRUE(Enabled(GL_LIGHTING));
    EXPECT_EQ(GetFloat(GL_POINT_SIZE), 4.0f);
    EXPECT_EQ(GetFloat(GL_LINE_WIDTH), 2.0f);
    EXPECT_EQ(Material(GL_FRONT, GL_AMBIENT), (std::array<float, 4>{0, 0, 1, 1}));
    EXPECT_EQ(Material(GL_BACK, GL_AMBIENT), (std::array<float, 4>{1, 0, 0, 1}));
    ExpectCleanGLState();
}

TEST_F(ShapesTest, SquareAsPointsAndAsOutline)
{
    struct Case {
        GLenum mode;
        double corner, edgeMid, centre;  // expected coverage (1) or background (0)
    };
    for (const Case c : {Case{GL_POINTS, 1, 0, 0}, Case{GL_LINE_LOOP, 1, 1, 0}, Case{GL_QUADS, 1, 1, 1}}) {
        Begin(Ortho(-4, 4, -4, 4, 1, 30), LookAt(0, 0, 10, 0, 0, 0, 0, 1, 0));
        DrawSquare(c.mode, GL_FILL, 4.0f, GL_FLAT, 1.0);
        Read();
        const WindowPoint corner = At(2, 2, 0), mid = At(0, 2, 0), centre = At(0, 0, 0);
        EXPECT_EQ(Around(corner, 1, NotBackground) > 0, c.corner == 1) << c.mode;
        EXPECT_EQ(Around(mid, 1, NotBackground) > 0, c.edgeMid == 1) << c.mode;
        EXPECT_EQ(Around(centre, 1, NotBackground) > 0, c.centre == 1) << c.mode;
        if (c.mode == GL_POINTS) {
            // Points of size 4: a 4 x 4 dot at each corner.
            EXPECT_EQ(Around(corner, 3, NotBackground), 16);
        }
        if (c.mode == GL_LINE_LOOP) {
            // Lines 2 pixels wide: across the top edge, 2 covered pixels.
            int n = 0;
            for (int dy = -4; dy <= 4; ++dy)
                n += NotBackground(PixelAt(static_cast<int>(mid.x), static_cast<int>(mid.y) + dy)) ? 1 : 0;
            EXPECT_EQ(n, 2);
        }
    }
    ExpectCleanGLState();
}

TEST_F(ShapesTest, LatticeOfOtherKindsDrawsNothingAndRestoresTheMatrix)
{
    for (int kind : {0, 3, 255}) {
        glEnable(GL_LIGHTING);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        Begin(Ortho(-6, 6, -6, 6, 1, 40), LookAt(10, 12, 14, 0, 0, 0, 0, 1, 0));
        DrawCubeLattice(static_cast<std::uint8_t>(kind), GL_QUADS, GL_FILL, 2.0f, GL_FLAT, 1.0);
        Read();
        EXPECT_EQ(Count(0, 0, width, height, NotBackground), 0) << "kind " << kind;
        // Neither routine ran: their state changes are absent.
        EXPECT_TRUE(Enabled(GL_LIGHTING));
        GLint modes[2] = {0, 0};
        glGetIntegerv(GL_POLYGON_MODE, modes);
        EXPECT_EQ(modes[0], GL_LINE);
        GLdouble m[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], view.m[i], 1e-5);
        ExpectCleanGLState();
    }
}

// The lattice cut into its three layers along z with the near and far planes
// of a parallel view straight along -z: each layer shows nine copies at
// x, y in {-3, 0, 3}, and the gaps between them.
struct LatticeCase {
    const char* name;
    int kind;
    float edge;
    double cr, cg, cb;  // colour at a copy's centre
    bool gapsOpen;      // background half-way between neighbours
};

inline void PrintTo(const LatticeCase& c, std::ostream* os) { *os << c.name; }

class LatticeTest : public ShapesTest, public ::testing::WithParamInterface<LatticeCase> {};

TEST_P(LatticeTest, NineCopiesInEachOfThreeLayers)
{
    const LatticeCase& lc = GetParam();
    AmbientLightOnly();
    int copies = 0;
    for (double layer : {-3.0, 0.0, 3.0}) {
        Begin(Ortho(-6, 6, -6, 6, 10 - (layer + 1.5), 10 - (layer - 1.5)), LookAt(0, 0, 10, 0, 0, 0, 0, 1, 0));
        DrawCubeLattice(static_cast<std::uint8_t>(lc.kind), GL_QUADS, GL_FILL, lc.edge, GL_FLAT, 1.0);
        Read();
        for (double x : {-3.0, 0.0, 3.0})
            for (double y : {-3.0, 0.0, 3.0}) {
                const RGB c = PixelAt(At(x, y, layer));
                if (Near(c, lc.cr, lc.cg, lc.cb))
                    ++copies;
                else
                    ADD_FAILURE() << "copy at " << x << "," << y << "," << layer << " shows " << c;
            }
        for (double g : {-1.5, 1.5}) {
            EXPECT_EQ(PixelAt(At(g, 0, layer)) == kBackground, lc.gapsOpen) << "gap x=" << g << " layer " << layer;
            EXPECT_EQ(PixelAt(At(0, g, layer)) == kBackground, lc.gapsOpen) << "gap y=" << g << " layer " << layer;
        }
        // The lattice ends at 3 + edge / 2.
        EXPECT_EQ(PixelAt(At(3 + lc.edge / 2 + 0.3, 0, layer)), kBackground);
        EXPECT_NE(PixelAt(At(3 + lc.edge / 2 - 0.3, 0, layer)), kBackground);
        ExpectCleanGLState();
    }
    EXPECT_EQ(copies, 27);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LatticeTest,
                         ::testing::Values(LatticeCase{"CubesEdge2", 2, 2.0f, 1.0, 0.5, 0.5, true},
                                           LatticeCase{"CubesEdge3Touch", 2, 3.0f, 1.0, 0.5, 0.5, false},
                                           LatticeCase{"SquaresEdge2", 1, 2.0f, 0.0, 0.0, 1.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });
