// The record of a frame's calls (the window "Transformationen" and the
// snapshot tool's --explain): the listing names the calls the scenes make
// with their arguments, indented by the pushes; at every drawing line the
// recorded matrices and viewport are those OpenGL holds at that moment; and
// recording changes nothing of the frame.
#include "support/ExampleNames.h"
#include "support/GLFixture.h"

#include "gltools/GLTools.h"
#include "render/record/CallListing.h"
#include "render/record/CallRecord.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where the expected lines stand in the listing, in their order; -1 for the
// first that is missing.
::testing::AssertionResult HasInOrder(const std::vector<std::string>& listing, const std::vector<std::string>& expected)
{
    auto at = listing.begin();
    for (const std::string& line : expected) {
        at = std::find(at, listing.end(), line);
        if (at == listing.end()) {
            std::string all;
            for (const std::string& l : listing) all += "\n  | " + l;
            return ::testing::AssertionFailure() << "missing (in this order): \"" << line << "\"; listing:" << all;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// The listing's lines without their numbers; the state calls among them
// only with states set.
std::vector<std::string> CallLines(const CallRecord& record, bool states)
{
    std::vector<std::string> lines;
    for (const RecordedCall& c : record.Calls())
        if (states || !c.SetsState()) lines.push_back(ListingLine(c));
    return lines;
}

int CountLines(const std::vector<std::string>& listing, const std::string& line)
{
    return static_cast<int>(std::count(listing.begin(), listing.end(), line));
}

// The frame's own calls in a picture of 1200 x 600 in perspective.
const std::vector<std::string> kFramePerspective = {
    "glViewport(0, 0, 1200, 600)",
    "glMatrixMode(GL_PROJECTION)",
    "glLoadIdentity()",
    "gluPerspective(50.00, 2.00, 1.00, 100.00)",
    "glMatrixMode(GL_MODELVIEW)",
    "glLoadIdentity()",
    "gluLookAt(10.00, 10.00, 30.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00)",
};

}  // namespace

class CallRecordTest : public GLFixture {
protected:
    // One frame with the calls recorded; the listing's matrix and drawing
    // lines (the state calls are StateInForceTest's).
    std::vector<std::string> RecordedFrame()
    {
        {
            const RecordThisFrame recording(&record);
            Frame();
        }
        return CallLines(record, false);
    }

    CallRecord record;
};

TEST_F(CallRecordTest, ScalingExampleListsEveryCallWithItsArguments)
{
    // 5.4 with the values 9, 1, 1 after three ticks about the x axis: the
    // rotation by 3 degrees, then the scale by 1 + 0.9, 1 + 0.1, 1 + 0.1, then
    // the colour cube as one line (not its six faces).
    Select(ExampleItem::Fall1);
    inputs.Value1 = 9;
    state::RadioGroup1Click(DemoState, 1);
    for (int i = 0; i < 3; ++i) Tick();

    std::vector<std::string> expected = kFramePerspective;
    for (const char* line : {
             "PrintText(\"Projekt WUERFELGEOMETRIK\", -7.00, 10.00)  — Text",
             "PrintText(\"Beispiel 5.4: Skalieren eines Würfels\", -5.00, -10.00)  — Text",
             "PrintText(\"Value1: Skalieren in x-Richtung\", -4.00, -13.00)  — Text",
             "PrintText(\"Value2: Skalieren in y-Richtung\", -4.00, -14.00)  — Text",
             "PrintText(\"Value3: Skalieren in z-Richtung\", -4.00, -15.00)  — Text",
             "glRotatef(3.00, 1.00, 0.00, 0.00)",
             "glScalef(1.90, 1.10, 1.10)",
             "DrawColorCube(1.00)  — Farbwürfel",
         })
        expected.push_back(line);
    EXPECT_EQ(RecordedFrame(), expected);
}

TEST_F(CallRecordTest, NoExampleShowsTheFramesOwnCallsOnly)
{
    // Parallel projection in 1200 x 600: 60 units wide, 30 high; the axes on.
    state::RadioGroup2Click(DemoState, 1);
    state::CheckBox1Click(DemoState);
    const std::vector<std::string> expected = {
        "glViewport(0, 0, 1200, 600)",
        "glMatrixMode(GL_PROJECTION)",
        "glLoadIdentity()",
        "glOrtho(-30.00, 30.00, -15.00, 15.00, 1.00, 100.00)",
        "glMatrixMode(GL_MODELVIEW)",
        "glLoadIdentity()",
        "gluLookAt(10.00, 10.00, 30.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00)",
        "DrawAxes(5.00, 5.00, 5.00, 2.00)  — Koordinatenachsen",
        "PrintText(\"Projekt WUERFELGEOMETRIK\", -7.00, 10.00)  — Text",
    };
    EXPECT_EQ(RecordedFrame(), expected);
}

struct ListingCase {
    const char* name;
    ExampleItem item;
    int value1, value2, value3;
    std::vector<std::string> inOrder;                 // these lines, in this order
    std::vector<std::pair<std::string, int>> counts;  // these lines, so many times
};

void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

class CallRecordListing : public CallRecordTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(CallRecordListing, NamesTheCallsInOrderAndIndentsThePushes)
{
    const ListingCase& c = GetParam();
    Select(c.item);
    inputs.Value1 = c.value1;
    inputs.Value2 = c.value2;
    inputs.Value3 = c.value3;
    const std::vector<std::string> listing = RecordedFrame();
    EXPECT_TRUE(HasInOrder(listing, kFramePerspective));
    EXPECT_TRUE(HasInOrder(listing, c.inOrder));
    for (const auto& [line, n] : c.counts) EXPECT_EQ(CountLines(listing, line), n) << line;
    ExpectCleanGLState();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examples, CallRecordListing,
    ::testing::Values(
        // The clipping example: its own viewport and a frustum, the outline of
        // the view volume and the triangle as blocks with their vertex counts.
        ListingCase{"Clipping", ExampleItem::Fall12, 1, 2, 3,
                    {"glViewport(250, 300, 500, 200)", "glMatrixMode(GL_PROJECTION)", "glLoadIdentity()",
                     "glFrustum(-5.00, 5.00, -2.00, 2.00, 1.00, 10.00)", "glMatrixMode(GL_MODELVIEW)",
                     "glLoadIdentity()", "glBegin(GL_POLYGON) … glEnd()  — 4 Eckpunkte",
                     "glBegin(GL_TRIANGLES) … glEnd()  — 3 Eckpunkte"},
                    {}},
        // The swinging cube: three pushes deep, each level indented further.
        ListingCase{"Swing", ExampleItem::Fall31, 0, 0, 0,
                    {"glPushMatrix()", "  glLoadIdentity()",
                     "  gluLookAt(10.00, 10.00, 30.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00)", "  glPushMatrix()",
                     "    glTranslatef(5.00, 0.00, 0.00)", "    DrawColorCube(2.00)  — Farbwürfel",
                     "    glPushMatrix()", "      glTranslatef(5.50, 0.00, 0.00)",
                     "      glRotatef(0.00, 0.00, 0.00, 0.00)", "      DrawColorCube(1.50)  — Farbwürfel",
                     "    glPopMatrix()", "  glPopMatrix()", "glPopMatrix()"},
                    {}},
        // The solar system with sun, earth and moon, tilted by Value2.
        ListingCase{"Solar", ExampleItem::Fall32, 2, 20, 0,
                    {"glPushMatrix()", "  glRotatef(20.00, 1.00, 0.00, 0.00)", "  glPushMatrix()",
                     "    glutSolidSphere(2.40, 30, 30)  — Kugel", "    glTranslatef(5.20, 0.00, 0.00)",
                     "    glutSolidSphere(0.60, 15, 15)  — Kugel", "    glTranslatef(1.20, 0.00, 0.00)",
                     "    glutSolidSphere(0.20, 10, 10)  — Kugel", "  glPopMatrix()", "glPopMatrix()"},
                    {}},
        // With Value1 = 0 only the sun is drawn: the calls that are not made
        // are not listed.
        ListingCase{"SunOnly", ExampleItem::Fall32, 0, 0, 0,
                    {"    glutSolidSphere(2.40, 30, 30)  — Kugel"},
                    {{"    glutSolidSphere(0.60, 15, 15)  — Kugel", 0},
                     {"    glutSolidSphere(0.20, 10, 10)  — Kugel", 0}}},
        // The robot: its quadrics inside one push, the arm's joints in order.
        ListingCase{"Robot", ExampleItem::Fall33, 0, 1, 0,
                    {"glPushMatrix()", "  glScalef(5.00, 5.00, 5.00)", "  glRotatef(-90.00, 1.00, 0.00, 0.00)",
                     "  glRotatef(-90.00, 0.00, 0.00, 1.00)", "  gluCylinder(1.00, 1.00, 0.15, 4, 4)  — Zylinder (Quadrik)",
                     "  glTranslatef(0.00, 0.00, 0.15)", "  gluDisk(0.15, 1.00, 4, 10)  — Scheibe (Quadrik)",
                     "  gluSphere(0.15, 20, 20)  — Kugel (Quadrik)", "  glRotatef(0.00, 1.00, 0.00, 0.00)",
                     "  gluCylinder(0.15, 0.15, 1.00, 4, 5)  — Zylinder (Quadrik)", "  glTranslatef(0.00, 0.00, 1.15)",
                     "  gluSphere(0.15, 20, 20)  — Kugel (Quadrik)", "  glRotatef(90.00, 1.00, 0.00, 0.00)",
                     "  gluCylinder(0.15, 0.05, 1.00, 4, 5)  — Zylinder (Quadrik)", "glPopMatrix()"},
                    {}},
        // The cube of cubes: 27 copies, each pushed, moved and drawn from
        // its vertex arrays.
        ListingCase{"CubeOfCubes", ExampleItem::Fall41, 0, 0, 0,
                    {"glPushMatrix()", "  glTranslatef(-3.00, -3.00, -3.00)",
                     "  glDrawElements(GL_QUADS, 24, GL_UNSIGNED_BYTE)  — Vertex-Array, 24 Indizes", "glPopMatrix()",
                     "glPushMatrix()", "  glTranslatef(-3.00, -3.00, 0.00)"},
                    {{"glPushMatrix()", 27},
                     {"glPopMatrix()", 27},
                     {"  glDrawElements(GL_QUADS, 24, GL_UNSIGNED_BYTE)  — Vertex-Array, 24 Indizes", 27},
                     {"  glTranslatef(3.00, 3.00, 3.00)", 1}}},
        // The multi-point perspective: one 120-degree perspective, then three
        // views, each pushed, with its camera, viewport, axis triad and
        // vanishing lines (4, 8, 12 lines for one, two, three points).
        ListingCase{"MultiPoint", ExampleItem::Fall21, 0, 0, 0,
                    {"gluPerspective(120.00, 1.00, 1.00, 100.00)", "glPushMatrix()",
                     "  gluLookAt(0.00, 0.00, 3.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00)",
                     "  glViewport(10, 200, 300, 300)", "  DrawAxes(5.00, 5.00, 2.50, 2.00)  — Koordinatenachsen",
                     "  glBegin(GL_LINES) … glEnd()  — 8 Eckpunkte", "glPopMatrix()",
                     "  DrawAxes(3.00, 5.00, 3.00, 2.00)  — Koordinatenachsen",
                     "  glBegin(GL_LINES) … glEnd()  — 16 Eckpunkte",
                     "  DrawAxes(4.00, 3.00, 4.00, 2.00)  — Koordinatenachsen",
                     "  glBegin(GL_LINES) … glEnd()  — 24 Eckpunkte", "glPopMatrix()"},
                    {{"gluPerspective(120.00, 1.00, 1.00, 100.00)", 1}, {"glPushMatrix()", 3}}}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });
// clang-format on

// At every drawing line of every example, in both projections and turning
// about all axes, the recorded matrices, matrix mode and viewport are what
// OpenGL holds when the drawing call reaches it; after the frame the last
// line's matrices are OpenGL's.
struct MatrixCase {
    ExampleItem item;
    bool parallel;
};

void PrintTo(const MatrixCase& c, std::ostream* os)
{
    *os << "item " << static_cast<int>(c.item) << (c.parallel ? ", parallel" : "");
}

// Every example, each in one projection at least (5.19 in both).
constexpr MatrixCase kMatrixCases[] = {
    {ExampleItem::Fall1, false},  {ExampleItem::Fall2, true},   {ExampleItem::Fall11, false},
    {ExampleItem::Fall12, false}, {ExampleItem::Fall12, true},  {ExampleItem::Fall21, false},
    {ExampleItem::Fall22, true},  {ExampleItem::Fall31, false}, {ExampleItem::Fall32, true},
    {ExampleItem::Fall33, false}, {ExampleItem::Fall41, true},
};
static_assert(CoversEveryExampleInOrder(kMatrixCases, &MatrixCase::item), "every example of the table, in its order");

class CallRecordMatrices : public CallRecordTest, public ::testing::WithParamInterface<MatrixCase> {};

namespace {

::testing::AssertionResult SameMatrix(const Matrix4& recorded, GLenum which)
{
    GLdouble gl[16];
    glGetDoublev(which, gl);
    for (int i = 0; i < 16; ++i) {
        const double tolerance = 1e-4 * std::max(1.0, std::fabs(gl[i]));
        if (!(std::fabs(recorded[i] - gl[i]) <= tolerance)) {
            auto failure = ::testing::AssertionFailure();
            failure << (which == GL_MODELVIEW_MATRIX ? "modelview" : "projection") << " element " << i << ": recorded "
                    << recorded[i] << ", OpenGL " << gl[i] << "\nrecorded:";
            for (double v : recorded) failure << " " << v;
            failure << "\nOpenGL:  ";
            for (double v : gl) failure << " " << v;
            return failure;
        }
    }
    return ::testing::AssertionSuccess();
}

// Both recorded matrices of a call against what OpenGL holds now.
void ExpectMatricesOfOpenGL(const RecordedCall& call)
{
    EXPECT_TRUE(SameMatrix(call.modelview, GL_MODELVIEW_MATRIX));
    EXPECT_TRUE(SameMatrix(call.projection, GL_PROJECTION_MATRIX));
}

}  // namespace

TEST_P(CallRecordMatrices, EqualOpenGLsAtEveryDrawingLine)
{
    const MatrixCase& c = GetParam();
    if (c.parallel) state::RadioGroup2Click(DemoState, 1);
    state::CheckBox1Click(DemoState);  // the frame's axis triad too
    Select(c.item);
    // Values that draw every part (5.23: sun, earth and moon, tilted; 5.24:
    // the swinging arm), turning about all axes at a speed that gives
    // uneven angles.
    inputs.Value1 = c.item == ExampleItem::Fall32 ? 2 : 3;
    inputs.Value2 = c.item == ExampleItem::Fall33 ? 0 : 25;
    inputs.Value3 = 2;
    inputs.Speed = 7;
    DemoState.Speed = 7;
    state::RadioGroup1Click(DemoState, 4);
    for (int i = 0; i < 5; ++i) Tick();

    int drawn = 0;
    record.OnDraw = [&](const RecordedCall& call) {
        ++drawn;
        SCOPED_TRACE(ListingLine(call));
        ExpectMatricesOfOpenGL(call);
        GLint mode = 0, viewport[4];
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(static_cast<GLenum>(mode), call.matrixMode);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(viewport[i], call.viewport[i]) << "viewport " << i;
    };
    RecordedFrame();
    EXPECT_GE(drawn, 3) << "the frame drew too little to compare";
    ASSERT_FALSE(record.Calls().empty());
    {
        SCOPED_TRACE("after the frame");
        ExpectMatricesOfOpenGL(record.Calls().back());
    }
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CallRecordMatrices,
    ::testing::ValuesIn(kMatrixCases),
    [](const ::testing::TestParamInfo<MatrixCase>& info) {
        return "Item" + std::to_string(static_cast<int>(info.param.item)) + (info.param.parallel ? "Parallel" : "");
    });

// The calls the scenes do not make themselves, made here directly: each
// matrix call's emulation against OpenGL's own result.
TEST_F(CallRecordTest, EveryMatrixCallIsEmulatedAsOpenGLDoesIt)
{
    const GLdouble load[16] = {1, 0.5, 0, 0, 0, 2, 0.25, 0, 0.1, 0, 1.5, 0, 3, -2, 1, 1};
    const GLfloat mult[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0.5f, 0.25f, -4, 1};
    int drawn = 0;
    record.OnDraw = [&](const RecordedCall& call) {
        ++drawn;
        SCOPED_TRACE(ListingLine(call));
        ExpectMatricesOfOpenGL(call);
    };
    const auto point = [] {
        glBegin(GL_POINTS);
        glVertex3f(0, 0, 0);
        glEnd();
    };
    record.Start();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 2, -0.5, 1.5, 0.5, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(load);
    point();
    glMultMatrixf(mult);
    glTranslated(1.5, -2, 0.25);
    glRotated(33, 0, 0, 2);
    glScaled(2, 0.5, -1);
    point();
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(1, 2, 3, 0, 0.5, 0, 0, 0, 1);
    glRotatef(0, 0, 0, 0);  // no axis: no turn
    point();
    glPopMatrix();
    glPopMatrix();  // one pop too many: an error that changes nothing
    point();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    gluPerspective(70, 0.75, 2, 50);
    glOrtho(-3, 3, -2, 2, -1, 1);
    point();
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    point();
    record.Stop();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_STACK_UNDERFLOW));
    EXPECT_EQ(drawn, 6);
    // The indentation follows both stacks; the extra pop stays at the left.
    EXPECT_TRUE(HasInOrder(CallLines(record, false),
                           {"glPushMatrix()", "  glLoadIdentity()", "glPopMatrix()", "glPopMatrix()",
                            "glBegin(GL_POINTS) … glEnd()  — 1 Eckpunkt", "glPushMatrix()",
                            "  gluPerspective(70.00, 0.75, 2.00, 50.00)", "glPopMatrix()"}));
}

TEST_F(CallRecordTest, RecordingChangesNeitherThePictureNorTheState)
{
    // The busiest frame: the solar system turning about all axes, with axes.
    Select(ExampleItem::Fall32);
    inputs.Value1 = 2;
    state::RadioGroup1Click(DemoState, 4);
    state::CheckBox1Click(DemoState);
    for (int i = 0; i < 4; ++i) Tick();
    Frame();
    const std::vector<std::uint8_t> without = picture;
    GLdouble modelviewWithout[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelviewWithout);

    const std::vector<std::string> listing = RecordedFrame();
    EXPECT_GT(listing.size(), 20u);
    EXPECT_TRUE(picture == without) << "the recorded frame's picture differs";
    GLdouble modelviewWith[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelviewWith);
    EXPECT_TRUE(std::equal(modelviewWith, modelviewWith + 16, modelviewWithout));
    ExpectCleanGLState();

    // Stopped, the record takes no more calls.
    const std::size_t kept = record.Calls().size();
    Frame();
    EXPECT_EQ(record.Calls().size(), kept);
    EXPECT_EQ(ActiveCallRecord, nullptr);
}

// Each call of the table of recorded calls, made here directly, reaches the
// record through its wrapper (the link routes every row) and is listed with
// its arguments and what it draws; the calls a drawing tool makes inside are
// no lines of their own.
TEST_F(CallRecordTest, EveryCallOfTheTableIsRecordedThroughItsWrapper)
{
    const GLfloat mf[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5f, 0, 0, 1};
    const GLdouble md[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    const GLfloat points[] = {0, 0, 0, 1, 1, 1};
    const GLushort indices[] = {0, 1};
    const GLfloat v3f[] = {1, 0, 0};
    const GLdouble v3d[] = {0, 1, 0};
    GLUquadric* quadric = gluNewQuadric();
    {
        const RecordThisFrame recording(&record);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glTranslatef(1, 2, 3);
        glTranslated(-1.5, 0, 0.25);
        glRotatef(90, 0, 0, 1);
        glRotated(-45, 1, 0, 0);
        glScalef(2, 2, 2);
        glScaled(0.5, 1, -1);
        glMultMatrixf(mf);
        glMultMatrixd(md);
        glLoadMatrixf(mf);
        glLoadMatrixd(md);
        gluLookAt(1, 2, 3, 0, 0, 0, 0, 1, 0);
        gluPerspective(60, 1.5, 1, 10);
        glOrtho(-1, 1, -2, 2, 1, 10);
        glFrustum(-1, 1, -1, 1, 1, 5);
        glViewport(1, 2, 30, 40);
        glBegin(GL_TRIANGLE_FAN);
        glVertex2f(0, 0);
        glVertex2d(1, 0);
        glVertex2i(1, 1);
        glVertex3f(0, 1, 0);
        glVertex3d(0, 2, 0);
        glVertex3fv(v3f);
        glVertex3dv(v3d);
        glEnd();
        glBegin(GL_POINTS);
        glVertex3f(0, 0, 0);
        glEnd();
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, points);
        glDrawArrays(GL_LINES, 0, 2);
        glDrawElements(GL_LINES, 2, GL_UNSIGNED_SHORT, indices);
        glDisableClientState(GL_VERTEX_ARRAY);
        glClearColor(0.5f, 0.25f, 1, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_LIGHT2);
        glDisable(GL_LIGHT2);
        const GLfloat light[4] = {0.25f, 0.5f, 0.75f, 1};
        glLightfv(GL_LIGHT2, GL_POSITION, light);
        glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1);
        glMaterialfv(GL_BACK, GL_SHININESS, light);
        glColor3f(1, 0, 0.5f);
        glColor4f(1, 0, 0.5f, 0.25f);
        glColor4fv(light);
        glLineWidth(3);
        glPointSize(2);
        glPolygonMode(GL_FRONT, GL_LINE);
        glShadeModel(GL_FLAT);
        gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
        glutSolidCube(1.5);
        glutSolidSphere(0.5, 8, 6);
        gluSphere(quadric, 0.5, 8, 6);
        gluCylinder(quadric, 1, 0.5, 2, 6, 2);
        gluDisk(quadric, 0.25, 1, 6, 2);
        gluPartialDisk(quadric, 0.25, 1, 6, 2, 30, 90);
        PrintText(DemoState.SmallFontBase, "W\xfcrfel", 1, 2);
        DrawAxes(1, 2, 3, 4, 2.0);
        DrawColorCube(0.5);
        glPopMatrix();
    }
    gluDeleteQuadric(quadric);
    glViewport(0, 0, width, height);

    const std::vector<std::string> expected = {
        "glMatrixMode(GL_MODELVIEW)",
        "glPushMatrix()",
        "  glLoadIdentity()",
        "  glTranslatef(1.00, 2.00, 3.00)",
        "  glTranslated(-1.50, 0.00, 0.25)",
        "  glRotatef(90.00, 0.00, 0.00, 1.00)",
        "  glRotated(-45.00, 1.00, 0.00, 0.00)",
        "  glScalef(2.00, 2.00, 2.00)",
        "  glScaled(0.50, 1.00, -1.00)",
        "  glMultMatrixf(1.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00, 0.50, 0.00, 0.00, "
        "1.00)",
        "  glMultMatrixd(2.00, 0.00, 0.00, 0.00, 0.00, 2.00, 0.00, 0.00, 0.00, 0.00, 2.00, 0.00, 0.00, 0.00, 0.00, "
        "1.00)",
        "  glLoadMatrixf(1.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00, 0.50, 0.00, 0.00, "
        "1.00)",
        "  glLoadMatrixd(2.00, 0.00, 0.00, 0.00, 0.00, 2.00, 0.00, 0.00, 0.00, 0.00, 2.00, 0.00, 0.00, 0.00, 0.00, "
        "1.00)",
        "  gluLookAt(1.00, 2.00, 3.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00)",
        "  gluPerspective(60.00, 1.50, 1.00, 10.00)",
        "  glOrtho(-1.00, 1.00, -2.00, 2.00, 1.00, 10.00)",
        "  glFrustum(-1.00, 1.00, -1.00, 1.00, 1.00, 5.00)",
        "  glViewport(1, 2, 30, 40)",
        "  glBegin(GL_TRIANGLE_FAN) … glEnd()  — 7 Eckpunkte",
        "  glBegin(GL_POINTS) … glEnd()  — 1 Eckpunkt",
        "  glDrawArrays(GL_LINES, 0, 2)  — Vertex-Array, 2 Eckpunkte",
        "  glDrawElements(GL_LINES, 2, GL_UNSIGNED_SHORT)  — Vertex-Array, 2 Indizes",
        "  glClearColor(0.50, 0.25, 1.00, 0.00)",
        "  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)",
        "  glEnable(GL_LIGHT2)",
        "  glDisable(GL_LIGHT2)",
        "  glLightfv(GL_LIGHT2, GL_POSITION, {0.25, 0.50, 0.75, 1.00})",
        "  glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.00)",
        "  glMaterialfv(GL_BACK, GL_SHININESS, {0.25})",
        "  glColor3f(1.00, 0.00, 0.50)",
        "  glColor4f(1.00, 0.00, 0.50, 0.25)",
        "  glColor4fv({0.25, 0.50, 0.75, 1.00})",
        "  glLineWidth(3.00)",
        "  glPointSize(2.00)",
        "  glPolygonMode(GL_FRONT, GL_LINE)",
        "  glShadeModel(GL_FLAT)",
        "  gluQuadricDrawStyle(GLU_SILHOUETTE)",
        "  glutSolidCube(1.50)  — Würfel",
        "  glutSolidSphere(0.50, 8, 6)  — Kugel",
        "  gluSphere(0.50, 8, 6)  — Kugel (Quadrik)",
        "  gluCylinder(1.00, 0.50, 2.00, 6, 2)  — Zylinder (Quadrik)",
        "  gluDisk(0.25, 1.00, 6, 2)  — Scheibe (Quadrik)",
        "  gluPartialDisk(0.25, 1.00, 6, 2, 30.00, 90.00)  — Teilscheibe (Quadrik)",
        "  PrintText(\"Würfel\", 1.00, 2.00)  — Text",
        "  DrawAxes(1.00, 2.00, 3.00, 4.00)  — Koordinatenachsen",
        "  DrawColorCube(0.50)  — Farbwürfel",
        "glPopMatrix()",
    };
    EXPECT_EQ(CallLines(record, true), expected);

    // Every kind of the table is among them: a row added to the table belongs
    // in this test too.
    std::vector<bool> seen(kRecordedKindCount, false);
    for (const RecordedCall& c : record.Calls()) seen[static_cast<std::size_t>(c.kind)] = true;
    for (int k = 0; k < kRecordedKindCount; ++k)
        EXPECT_TRUE(seen[static_cast<std::size_t>(k)]) << FunctionName(static_cast<RecordedKind>(k)) << " not recorded";
}

// The numbers of the listing and the window's tables.
TEST(CallListing, NumbersToTheirDecimalsWithoutANegativeZero)
{
    struct Case {
        double v;
        int places;
        const char* shown;
    };
    for (const Case& c :
         {Case{1.906, 2, "1.91"}, Case{-0.004, 2, "0.00"}, Case{-0.006, 2, "-0.01"}, Case{-0.0004, 3, "0.000"},
          Case{-0.0006, 3, "-0.001"}, Case{0, 2, "0.00"}, Case{-1234.5, 3, "-1234.500"}, Case{-1e-300, 2, "0.00"}})
        EXPECT_EQ(Decimals(c.v, c.places), c.shown) << c.v << " to " << c.places;

    RecordedCall call;
    call.modelview = TranslationMatrix(1.5, -0.0001, 3);
    EXPECT_EQ(MatrixCell(call.modelview, 0, 3), "1.500");
    EXPECT_EQ(MatrixCell(call.modelview, 1, 3), "0.000");
    EXPECT_EQ(MatrixCell(call.modelview, 2, 3), "3.000");
    EXPECT_EQ(MatrixCell(call.modelview, 3, 0), "0.000");
    call.viewport[0] = 10;
    call.viewport[1] = 200;
    call.viewport[2] = 300;
    call.viewport[3] = 400;
    call.matrixMode = GL_PROJECTION;
    EXPECT_EQ(ViewportText(call), "Viewport: x 10, y 200, Breite 300, Höhe 400\nMatrixmodus: GL_PROJECTION");
}
