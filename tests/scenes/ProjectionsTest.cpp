// Examples 5.20 (multi-point perspective) and 5.21 (parallel projections):
// the picture probed at points the test projects itself from the geometry of
// each view, and the state the two examples leave behind.
#include "support/GLFixture.h"

#include "render/ColorTable.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

using namespace testmath;

namespace {

// A lit red surface: red clearly above equal green and blue.
bool IsLitRed(RGB c) { return c.r > 100 && c.r > c.g + 50 && c.r > c.b + 50 && std::abs(c.g - c.b) < 20; }
// A lit magenta surface: red and blue alike, green clearly below.
bool IsLitMagenta(RGB c) { return c.r > 80 && c.b > 80 && std::abs(c.r - c.b) < 40 && c.g < std::min(c.r, c.b) - 40; }

void ExpectColour4(const std::array<float, 4>& actual, const GLfloat* expected, const char* what)
{
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << what << " component " << i;
}

// ---- 5.20 geometry ----

struct PerspectiveView {
    Viewport vp;
    double eye[3];
    double offset[3];
    double a;              // half edge
    const char* families;  // drawing order of the line families
};

const PerspectiveView kPerspectiveViews[3] = {
    {{10, 200, 300, 300}, {0, 0, 3}, {2.5, 1.5, 0}, 0.6, "Z"},
    {{320, 200, 300, 300}, {2, 0, 2}, {0.5, 1.5, 0}, 0.6, "ZX"},
    {{630, 200, 300, 300}, {2, 3, 2}, {2, 1.8, 0}, 0.5, "ZYX"},
};

struct Segment {
    double start[3];
    double dir[3];  // unit direction towards the far end
};

// The four segments of a family: start corner and direction.
std::array<Segment, 4> FamilySegments(char family, double a)
{
    switch (family) {
    case 'Z':
        return {
            {{{a, -a, a}, {0, 0, -1}}, {{a, a, a}, {0, 0, -1}}, {{-a, -a, a}, {0, 0, -1}}, {{-a, a, a}, {0, 0, -1}}}};
    case 'X':
        return {
            {{{a, -a, -a}, {-1, 0, 0}}, {{a, a, -a}, {-1, 0, 0}}, {{a, -a, a}, {-1, 0, 0}}, {{a, a, a}, {-1, 0, 0}}}};
    default:
        return {
            {{{a, -a, a}, {0, -1, 0}}, {{-a, a, a}, {0, -1, 0}}, {{a, -a, -a}, {0, -1, 0}}, {{-a, a, -a}, {0, -1, 0}}}};
    }
}

Mat4 ViewModel(const PerspectiveView& v)
{
    return LookAt(v.eye[0], v.eye[1], v.eye[2], 0, 0, 0, 0, 1, 0) * Translate(v.offset[0], v.offset[1], v.offset[2]);
}

// The window rectangle around the projected corners of a view's cube.
struct ScreenBox {
    double x0, y0, x1, y1;
};

ScreenBox ProjectedCube(const PerspectiveView& v, const Mat4& proj)
{
    ScreenBox b{1e9, 1e9, -1e9, -1e9};
    for (int c = 0; c < 8; ++c) {
        const WindowPoint p =
            Project(c & 1 ? v.a : -v.a, c & 2 ? v.a : -v.a, c & 4 ? v.a : -v.a, proj, ViewModel(v), v.vp);
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

bool InBox(const ScreenBox& b, const WindowPoint& p, double margin)
{
    return p.x > b.x0 - margin && p.x < b.x1 + margin && p.y > b.y0 - margin && p.y < b.y1 + margin;
}

// ---- 5.21 geometry ----

struct ParallelView {
    Viewport vp;
    double eye[3];
    double axes[3];  // lengths of the x, y and z axis of the triad
};

const ParallelView kParallelViews[3] = {
    {{200, 200, 200, 200}, {5, 5, 5}, {3, 3, 3}},
    {{410, 200, 200, 200}, {5, 2, 5}, {5, 3, 5}},
    {{620, 200, 200, 200}, {9, 1, 5}, {5, 5, 5}},
};

Mat4 ParallelProjection() { return Ortho(-5, 5, -5, 5, 1, 100); }
Mat4 ParallelCamera(const ParallelView& v) { return LookAt(v.eye[0], v.eye[1], v.eye[2], 0, 0, 0, 0, 1, 0); }

// Whether the parallel ray through the world point p, running from the eye's
// side along the view direction, meets the cube of half edge 2 turned by
// angleDeg about y. Returns the ray parameter of the first hit (or +inf); t is
// measured from p towards the eye negative, away from it positive.
double HitTurnedCube(const ParallelView& v, const double p[3], double angleDeg)
{
    const double len = std::sqrt(v.eye[0] * v.eye[0] + v.eye[1] * v.eye[1] + v.eye[2] * v.eye[2]);
    const double d[3] = {-v.eye[0] / len, -v.eye[1] / len, -v.eye[2] / len};
    // Into the cube's frame: turn by -angle about y.
    const Mat4 inv = Rotate(-angleDeg, 0, 1, 0);
    double q[3], e[3];
    for (int i = 0; i < 3; ++i) {
        q[i] = inv.at(i, 0) * p[0] + inv.at(i, 1) * p[1] + inv.at(i, 2) * p[2];
        e[i] = inv.at(i, 0) * d[0] + inv.at(i, 1) * d[1] + inv.at(i, 2) * d[2];
    }
    double tIn = -std::numeric_limits<double>::infinity(), tOut = std::numeric_limits<double>::infinity();
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(e[k]) < 1e-12) {
            if (std::fabs(q[k]) > 2) return std::numeric_limits<double>::infinity();
            continue;
        }
        double t0 = (-2 - q[k]) / e[k], t1 = (2 - q[k]) / e[k];
        if (t0 > t1) std::swap(t0, t1);
        tIn = std::max(tIn, t0);
        tOut = std::min(tOut, t1);
    }
    return tIn <= tOut ? tIn : std::numeric_limits<double>::infinity();
}

// Whether the cube turned by angleDeg lies between p and the eye.
bool Occluded(const ParallelView& v, const double p[3], double angleDeg)
{
    const double t = HitTurnedCube(v, p, angleDeg);
    return std::isfinite(t) && t < 0;
}

// A point of the plane through the origin facing the eye, at screen offsets
// (s, u) along the camera's right and up vectors.
void PlanePoint(const ParallelView& v, double s, double u, double out[3])
{
    const Mat4 cam = ParallelCamera(v);
    for (int i = 0; i < 3; ++i) out[i] = s * cam.at(0, i) + u * cam.at(1, i);
}

bool Covered(const ParallelView& v, double s, double u, double angleDeg)
{
    double p[3];
    PlanePoint(v, s, u, p);
    return std::isfinite(HitTurnedCube(v, p, angleDeg));
}

// A screen point that the cube covers at angle `from` but not at `to`, with
// a margin of 0.1 world units (2 pixels) around it that behaves the same.
bool FindChangingPoint(const ParallelView& v, double from, double to, double& sOut, double& uOut)
{
    for (double s = -4; s <= 4; s += 0.1)
        for (double u = -4; u <= 4; u += 0.1) {
            bool ok = true;
            for (double ds : {-0.1, 0.0, 0.1})
                for (double du : {-0.1, 0.0, 0.1})
                    ok = ok && Covered(v, s + ds, u + du, from) && !Covered(v, s + ds, u + du, to);
            if (ok) {
                sOut = s;
                uOut = u;
                return true;
            }
        }
    return false;
}

}  // namespace

class ProjectionsTest : public GLFixture {
protected:
    // How many pixels of the 3 x 3 block around p match pred.
    template <class Pred>
    int Around(const WindowPoint& p, Pred pred) const
    {
        return Count(static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 1, 3, 3, pred);
    }
};

TEST_F(ProjectionsTest, PerspectiveCubesSitAtTheirTranslatedCentres)
{
    Select(ExampleItem::Fall21);
    Frame();
    Dump("example5_20");
    const Mat4 proj = Perspective(120, 1, 1, 100);
    for (int i = 0; i < 3; ++i) {
        const PerspectiveView& v = kPerspectiveViews[i];
        const WindowPoint c = Project(0, 0, 0, proj, ViewModel(v), v.vp);
        ASSERT_TRUE(c.inside);
        EXPECT_TRUE(IsLitRed(PixelAt(c))) << "view " << i + 1 << ": " << PixelAt(c);
        // Outside the cube, well away from its corners, there is background.
        const WindowPoint off = Project(0, -3 * v.a, 3 * v.a, proj, ViewModel(v), v.vp);
        EXPECT_FALSE(IsLitRed(PixelAt(off))) << "view " << i + 1;
    }
    ExpectCleanGLState();
}

TEST_F(ProjectionsTest, VanishingLinesRunFromTheCorners)
{
    Select(ExampleItem::Fall21);
    Frame();
    const Mat4 proj = Perspective(120, 1, 1, 100);
    ScreenBox cube[3];
    for (int i = 0; i < 3; ++i) cube[i] = ProjectedCube(kPerspectiveViews[i], proj);
    for (int i = 0; i < 3; ++i) {
        const PerspectiveView& v = kPerspectiveViews[i];
        for (const char* f = v.families; *f; ++f) {
            int seg = 0;
            for (const Segment& s : FamilySegments(*f, v.a)) {
                ++seg;
                // The first point on the line past the far side of the cube
                // that lies clear of the cube's projected bounding box.
                WindowPoint p{};
                bool found = false;
                for (double t = 2 * v.a + 0.2; t < 2 * v.a + 20 && !found; t += 0.05) {
                    p = Project(s.start[0] + t * s.dir[0], s.start[1] + t * s.dir[1], s.start[2] + t * s.dir[2], proj,
                                ViewModel(v), v.vp);
                    found = p.inside && !InBox(cube[i], p, 3);
                }
                ASSERT_TRUE(found) << "view " << i + 1 << " family " << *f << " segment " << seg;
                EXPECT_GT(Around(p, IsBlack), 0)
                    << "view " << i + 1 << " family " << *f << " segment " << seg << " at " << p.x << "," << p.y;
            }
        }
    }
    // Lines run only where families are drawn: view 1 has no x family, so
    // the x line beyond the upper front right corner is missing there.
    const PerspectiveView& v1 = kPerspectiveViews[0];
    const WindowPoint none = Project(v1.a - 2.5, v1.a, v1.a, proj, ViewModel(v1), v1.vp);
    EXPECT_EQ(Around(none, IsBlack), 0);
    ExpectCleanGLState();
}

TEST_F(ProjectionsTest, PerspectiveViewsDrawTheirOwnAxisTriads)
{
    Select(ExampleItem::Fall21);
    Frame();
    const Mat4 proj = Perspective(120, 1, 1, 100);
    // Points on each view's axes (lengths of that view), away from the cube
    // and the lines.
    struct Probe {
        int view;
        double x, y, z;
        bool (*is)(RGB);
    } probes[] = {
        {0, 0.5, 0, 0, IsAxisRed},  {0, 0, 3.5, 0, IsAxisGreen}, {1, 2.0, 0, 0, IsAxisRed},
        {1, 0, 0, 2.0, IsAxisBlue}, {2, 0, 0, 3.0, IsAxisBlue},  {2, 0, 2.0, 0, IsAxisGreen},
    };
    for (const Probe& pr : probes) {
        const PerspectiveView& v = kPerspectiveViews[pr.view];
        const WindowPoint p =
            Project(pr.x, pr.y, pr.z, proj, LookAt(v.eye[0], v.eye[1], v.eye[2], 0, 0, 0, 0, 1, 0), v.vp);
        EXPECT_GT(Around(p, pr.is), 0) << "view " << pr.view + 1 << " axis point " << pr.x << "," << pr.y << ","
                                       << pr.z;
    }
    ExpectCleanGLState();
}

// What 5.20 leaves (LeftStateTest) is still in effect in the next frame of
// another example.
TEST_F(ProjectionsTest, PerspectiveExampleStateCarriesIntoTheNextExample)
{
    Select(ExampleItem::Fall21);
    Frame();
    Select(ExampleItem::Fall22);
    Frame();
    EXPECT_FLOAT_EQ(GetFloat(GL_LINE_WIDTH), 3.0f);
    EXPECT_TRUE(Enabled(GL_LIGHT1));
    ExpectCleanGLState();
}

TEST_F(ProjectionsTest, LabelLinesMoveWithTheOuterWidth)
{
    struct Case {
        ExampleItem item;
        double base, y;
    } cases[] = {{ExampleItem::Fall21, -7.8, -15.0}, {ExampleItem::Fall22, -7.6, -15.4}};
    for (const Case& c : cases) {
        for (int outer : {1200, 1440}) {
            SCOPED_TRACE(testing::Message() << "base " << c.base << " outer width " << outer);
            Select(c.item);
            inputs.OuterWidth = outer;  // differs from the client width 1200 in the second run
            Frame();
            const double x = c.base - outer / 120.0;
            const WindowPoint a = Project(x, c.y, 0, FrameProjection(), FrameCamera(), {0, 0, width, height});
            const int ax = static_cast<int>(a.x), ay = static_cast<int>(a.y);
            EXPECT_GT(Count(ax, ay - 3, 40, 16, IsBlack), 20) << "text starts at the anchor";
            EXPECT_EQ(Count(ax - 30, ay - 3, 28, 16, IsBlack), 0) << "nothing left of the anchor";
            ExpectCleanGLState();
        }
    }
}

TEST_F(ProjectionsTest, ParallelCubesShowInTheirViewports)
{
    Select(ExampleItem::Fall22);
    Frame();
    Dump("example5_21");
    for (int i = 0; i < 3; ++i) {
        const ParallelView& v = kParallelViews[i];
        const WindowPoint c = Project(0, 0, 0, ParallelProjection(), ParallelCamera(v), v.vp);
        EXPECT_TRUE(IsLitMagenta(PixelAt(c))) << "view " << i + 1 << ": " << PixelAt(c);
        // The cube of edge 4 stays inside its 10 x 10 box: the viewport's
        // corners are background.
        EXPECT_EQ(PixelAt(v.vp.x + 3, v.vp.y + 3), kBackground) << "view " << i + 1;
        EXPECT_EQ(PixelAt(v.vp.x + v.vp.w - 4, v.vp.y + 3), kBackground) << "view " << i + 1;
    }
    EXPECT_TRUE(Enabled(GL_LIGHTING));
    ExpectColour4(Material(GL_FRONT, GL_AMBIENT), Grey, "ambient");
    ExpectColour4(Material(GL_FRONT, GL_DIFFUSE), Magenta, "diffuse");
    ExpectColour4(Material(GL_FRONT, GL_SPECULAR), Black, "specular");
    EXPECT_FLOAT_EQ(GetFloat(GL_LINE_WIDTH), 1.0f) << "the line width found on entry";
    ExpectCleanGLState();
}

TEST_F(ProjectionsTest, ParallelCubesTurnInStepWhileTheTriadsStandStill)
{
    Select(ExampleItem::Fall22);
    state::RadioGroup1Click(DemoState, 2);  // about the y axis
    inputs.Speed = 20;
    Frame();  // takes the speed over; the angle is still 0
    ASSERT_EQ(DemoState.RotationAngle, 0.0f);

    // For each view: a point that the cube covers at 0 degrees but not at
    // 60, and one covered at 60 but not at 0 (where one silhouette contains
    // the other, only one of them exists), and a point of the triad. 60
    // degrees, since at 30 the trimetric eye (azimuth 61 degrees) would see
    // the mirror image of the cube at 0.
    struct Probes {
        bool hasGoes, hasComes;
        WindowPoint goes, comes, axis;
        bool (*axisIs)(RGB);
    } probes[3];
    for (int i = 0; i < 3; ++i) {
        const ParallelView& v = kParallelViews[i];
        double s = 0, u = 0, p[3];
        probes[i].hasGoes = FindChangingPoint(v, 0, 60, s, u);
        PlanePoint(v, s, u, p);
        probes[i].goes = Project(p[0], p[1], p[2], ParallelProjection(), ParallelCamera(v), v.vp);
        probes[i].hasComes = FindChangingPoint(v, 60, 0, s, u);
        PlanePoint(v, s, u, p);
        probes[i].comes = Project(p[0], p[1], p[2], ParallelProjection(), ParallelCamera(v), v.vp);
        ASSERT_TRUE(probes[i].hasGoes || probes[i].hasComes) << "view " << i + 1;
        // On the x or the z axis (which a triad turning with the cube would
        // carry away), where the cube hides it at neither angle.
        bool onAxis = false;
        for (int k : {0, 2})
            for (double t = v.axes[k] - 0.2; t > 0.5 && !onAxis; t -= 0.1) {
                double q[3] = {0, 0, 0};
                q[k] = t;
                if (Occluded(v, q, 0) || Occluded(v, q, 60)) continue;
                probes[i].axis = Project(q[0], q[1], q[2], ParallelProjection(), ParallelCamera(v), v.vp);
                probes[i].axisIs = k == 0 ? IsAxisRed : IsAxisBlue;
                onAxis = true;
            }
        ASSERT_TRUE(onAxis) << "view " << i + 1;
    }

    for (int i = 0; i < 3; ++i) {
        if (probes[i].hasGoes)
            EXPECT_TRUE(IsLitMagenta(PixelAt(probes[i].goes)))
                << "view " << i + 1 << " at 0: " << PixelAt(probes[i].goes);
        if (probes[i].hasComes) EXPECT_EQ(PixelAt(probes[i].comes), kBackground) << "view " << i + 1 << " at 0";
        EXPECT_GT(Around(probes[i].axis, probes[i].axisIs), 0) << "view " << i + 1 << " at 0";
    }

    Tick();
    Tick();
    Tick();
    ASSERT_EQ(DemoState.RotationAngle, 60.0f);
    Dump("example5_21_turned");
    for (int i = 0; i < 3; ++i) {
        if (probes[i].hasGoes) EXPECT_EQ(PixelAt(probes[i].goes), kBackground) << "view " << i + 1 << " at 60";
        if (probes[i].hasComes)
            EXPECT_TRUE(IsLitMagenta(PixelAt(probes[i].comes)))
                << "view " << i + 1 << " at 60: " << PixelAt(probes[i].comes);
        EXPECT_GT(Around(probes[i].axis, probes[i].axisIs), 0) << "view " << i + 1 << " at 60";
    }
    ExpectCleanGLState();
}

TEST_F(ProjectionsTest, ViewsLookTheSameUnderBothProjectionChoices)
{
    const Mat4 proj = Perspective(120, 1, 1, 100);
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice == 0 ? "perspective" : "parallel");
        state::RadioGroup2Click(DemoState, choice);
        Select(ExampleItem::Fall21);
        Frame();
        for (const PerspectiveView& v : kPerspectiveViews)
            EXPECT_TRUE(IsLitRed(PixelAt(Project(0, 0, 0, proj, ViewModel(v), v.vp))));
        Select(ExampleItem::Fall22);
        Frame();
        for (const ParallelView& v : kParallelViews)
            EXPECT_TRUE(IsLitMagenta(PixelAt(Project(0, 0, 0, ParallelProjection(), ParallelCamera(v), v.vp))));
        ExpectCleanGLState();
    }
}
