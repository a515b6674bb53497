// The state calls in the record of a frame and the state in force at each of
// its lines (lighting and lights, face culling, polygon mode, line width,
// point size, depth test): at every drawing line of every example, and on
// the first frame after another example left its state behind, it is what
// OpenGL itself holds there. For each matrix call the matrix before it times
// its own matrix is the matrix after it.
#include "support/ExampleNames.h"
#include "support/GLFixture.h"

#include "render/record/CallListing.h"
#include "render/record/CallRecord.h"
#include "render/record/LineDetails.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The state against OpenGL's own answers to glIsEnabled, glGetIntegerv and
// glGetFloatv now.
::testing::AssertionResult IsOpenGLsState(const StateInForce& s)
{
    std::ostringstream wrong;
    const auto check = [&](const char* what, auto recorded, auto gl) {
        if (recorded != gl) wrong << what << ": recorded " << recorded << ", OpenGL " << gl << "; ";
    };
    check("GL_LIGHTING", s.lighting, glIsEnabled(GL_LIGHTING) == GL_TRUE);
    for (int i = 0; i < StateInForce::kLights; ++i)
        check(("GL_LIGHT" + std::to_string(i)).c_str(), s.lights[i], glIsEnabled(GL_LIGHT0 + i) == GL_TRUE);
    check("GL_CULL_FACE", s.cullFace, glIsEnabled(GL_CULL_FACE) == GL_TRUE);
    check("GL_DEPTH_TEST", s.depthTest, glIsEnabled(GL_DEPTH_TEST) == GL_TRUE);
    GLint polygon[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, polygon);
    check("polygon mode front", static_cast<GLint>(s.polygonFront), polygon[0]);
    check("polygon mode back", static_cast<GLint>(s.polygonBack), polygon[1]);
    GLfloat line = 0, point = 0;
    glGetFloatv(GL_LINE_WIDTH, &line);
    glGetFloatv(GL_POINT_SIZE, &point);
    check("line width", s.lineWidth, line);
    check("point size", s.pointSize, point);
    if (wrong.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong.str();
}

::testing::AssertionResult SameMatrix(const Matrix4& a, const testmath::Mat4& b)
{
    for (int i = 0; i < 16; ++i)
        if (!(std::fabs(a[static_cast<std::size_t>(i)] - b.m[static_cast<std::size_t>(i)]) <=
              1e-6 * std::max(1.0, std::fabs(b.m[static_cast<std::size_t>(i)]))))
            return ::testing::AssertionFailure() << "element " << i << ": " << a[static_cast<std::size_t>(i)]
                                                 << " against " << b.m[static_cast<std::size_t>(i)];
    return ::testing::AssertionSuccess();
}

testmath::Mat4 Of(const Matrix4& m)
{
    testmath::Mat4 out;
    for (std::size_t i = 0; i < 16; ++i) out.m[i] = m[i];
    return out;
}

// The values under which an example draws all it has (5.23: sun, earth and
// moon; 5.24: the swinging arm), as wire model where it has one.
struct Drawn {
    ExampleItem item;
    int value1, value2;
    const char* name;
};

void PrintTo(const Drawn& d, std::ostream* os) { *os << d.name; }

constexpr Drawn kAllExamples[] = {
    {ExampleItem::Fall1, 3, 2, "Scaling"},         {ExampleItem::Fall2, 3, 2, "Circle"},
    {ExampleItem::Fall11, 3, 2, "View"},           {ExampleItem::Fall12, 3, 2, "Clipping"},
    {ExampleItem::Fall21, 3, 2, "Perspective"},    {ExampleItem::Fall22, 3, 2, "Parallel"},
    {ExampleItem::Fall31, 3, 2, "Swing"},          {ExampleItem::Fall32, 2, 20, "Solar"},
    {ExampleItem::Fall33, 1, 2, "RobotWire"},      {ExampleItem::Fall33, 0, 1, "RobotSolid"},
    {ExampleItem::Fall41, 3, 2, "CubeOfCubes"},
};
static_assert(CoversEveryExampleInOrder(kAllExamples, &Drawn::item), "every example of the table, in its order");

}  // namespace

class StateInForceTest : public GLFixture {
protected:
    void Show(const Drawn& d, int ticks)
    {
        Select(d.item);
        inputs.Value1 = d.value1;
        inputs.Value2 = d.value2;
        for (int i = 0; i < ticks; ++i) Tick();
    }

    // One frame recorded, each drawing line's state compared with OpenGL's
    // while it draws; returns how many lines were compared.
    int RecordAndCompare()
    {
        int compared = 0;
        record.OnDraw = [&](const RecordedCall& call) {
            ++compared;
            SCOPED_TRACE(ListingLine(call));
            EXPECT_TRUE(IsOpenGLsState(call.state));
        };
        {
            const RecordThisFrame recording(&record);
            Frame();
        }
        record.OnDraw = nullptr;
        {
            SCOPED_TRACE("after the frame");
            EXPECT_TRUE(IsOpenGLsState(record.Calls().back().state));
        }
        return compared;
    }

    CallRecord record;
};

class StateAtEveryDrawingLine : public StateInForceTest, public ::testing::WithParamInterface<Drawn> {};

TEST_P(StateAtEveryDrawingLine, IsOpenGLsInBothProjectionsWithAxes)
{
    state::CheckBox1Click(DemoState);  // the axis triad changes the line width inside
    state::RadioGroup1Click(DemoState, 4);
    for (const bool parallel : {false, true}) {
        SCOPED_TRACE(parallel ? "parallel" : "perspective");
        state::RadioGroup2Click(DemoState, parallel ? 1 : 0);
        Show(GetParam(), 3);
        EXPECT_GE(RecordAndCompare(), 3) << "the frame drew too little to compare";
    }
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(Examples, StateAtEveryDrawingLine, ::testing::ValuesIn(kAllExamples),
                         [](const ::testing::TestParamInfo<Drawn>& info) { return std::string(info.param.name); });

// The state one example leaves behind is in force on the first frame of the
// next, and the record knows it from the calls before it was started.
struct Chain {
    Drawn first, then;
    const char* name;
};

void PrintTo(const Chain& c, std::ostream* os) { *os << c.name; }

class StateAfterAChain : public StateInForceTest, public ::testing::WithParamInterface<Chain> {};

TEST_P(StateAfterAChain, IsOpenGLsOnTheFirstFrameListed)
{
    const Chain& c = GetParam();
    Show(c.first, 4);
    Select(c.then.item);
    inputs.Value1 = c.then.value1;
    inputs.Value2 = c.then.value2;
    EXPECT_GE(RecordAndCompare(), 3);
    // The frame's first line already carries what the example before left.
    const RecordedCall& first = record.Calls().front();
    ASSERT_TRUE(first.SetsState()) << ListingLine(first);
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(Examples, StateAfterAChain,
                         ::testing::Values(Chain{kAllExamples[5], kAllExamples[0], "ParallelThenScaling"},
                                           Chain{kAllExamples[6], kAllExamples[2], "SwingThenView"},
                                           Chain{kAllExamples[8], kAllExamples[10], "RobotWireThenCubes"}),
                         [](const ::testing::TestParamInfo<Chain>& info) { return std::string(info.param.name); });

// What a carried-over state looks like in the listing: after the swinging
// cube, lighting is off at the view example's cubes (they show black); after
// the parallel projections the line width the projections left is in force.
TEST_F(StateInForceTest, CarriedOverStateShowsAtTheNextExamplesLines)
{
    Show(kAllExamples[6], 2);
    Select(ExampleItem::Fall11);
    RecordAndCompare();
    bool sawCube = false;
    for (const RecordedCall& c : record.Calls())
        if (c.kind == RecordedKind::SolidCube) {
            sawCube = true;
            EXPECT_FALSE(c.state.lighting) << ListingLine(c);
        }
    EXPECT_TRUE(sawCube);
    EXPECT_NE(StateInForceText(record.Calls().back().state).find("Beleuchtung (GL_LIGHTING): aus"), std::string::npos)
        << StateInForceText(record.Calls().back().state);

    Show(kAllExamples[5], 2);
    const float leftByParallel = GetFloat(GL_LINE_WIDTH);
    Select(ExampleItem::Fall1);
    RecordAndCompare();
    EXPECT_EQ(record.Calls().front().state.lineWidth, leftByParallel);
}

// Calls made directly, with wrong arguments among them: the state kept
// follows OpenGL's rules, inside a glBegin block and a tool too, and with no
// record active.
TEST_F(StateInForceTest, DirectCallsFollowOpenGLsRules)
{
    const AllowGLErrors errors(*this);
    glPolygonMode(GL_FRONT, GL_LINE);
    glPolygonMode(GL_BACK, GL_POINT);
    glLineWidth(0);  // invalid: no change
    glLineWidth(2.5f);
    glPointSize(-1);  // invalid
    glPointSize(4);
    glEnable(GL_LIGHT3);
    glDisable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_TRIANGLES);  // invalid mode
    EXPECT_TRUE(IsOpenGLsState(CurrentStateInForce));

    record.Start();
    glBegin(GL_LINES);
    glColor3f(1, 0, 0);  // a vertex colour: no line of its own
    glVertex3f(0, 0, 0);
    glVertex3f(1, 0, 0);
    glEnd();
    glColor3f(0, 1, 0);
    glDisable(GL_LIGHT3);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    record.Stop();
    EXPECT_TRUE(IsOpenGLsState(CurrentStateInForce));
    std::vector<std::string> lines;
    for (const RecordedCall& c : record.Calls()) lines.push_back(ListingLine(c));
    EXPECT_EQ(lines, (std::vector<std::string>{"glBegin(GL_LINES) … glEnd()  — 2 Eckpunkte", "glColor3f(0.00, 1.00, 0.00)",
                                               "glDisable(GL_LIGHT3)", "glPolygonMode(GL_FRONT_AND_BACK, GL_FILL)"}));
    EXPECT_TRUE(record.Calls()[1].state.lights[3]);
    EXPECT_FALSE(record.Calls()[2].state.lights[3]);
    EXPECT_EQ(record.Calls()[2].state.polygonFront, static_cast<GLenum>(GL_LINE));
    EXPECT_EQ(record.Calls()[3].state.polygonFront, static_cast<GLenum>(GL_FILL));
}

// Every matrix call of every example: the matrix before it (the line
// before's) times its own matrix is the matrix after it, worked out here with
// the tests' own matrices.
TEST_F(StateInForceTest, BeforeTimesOwnIsAfterForEveryMatrixCall)
{
    int checked = 0;
    for (const Drawn& d : kAllExamples) {
        Show(d, 2);
        {
            const RecordThisFrame recording(&record);
            Frame();
        }
        const auto& calls = record.Calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const std::optional<Matrix4> own = OwnMatrix(calls[i]);
            if (!own) continue;
            SCOPED_TRACE(std::string(d.name) + ": " + NumberedLine(record, i));
            const testmath::Mat4 expected =
                LoadsMatrix(calls[i].kind) ? Of(*own) : Of(MatrixBefore(record, i)) * Of(*own);
            EXPECT_TRUE(SameMatrix(MatrixAfter(calls[i]), expected));
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// The numbers of the listing are the places in the whole record, state
// lines included, and the heading names the selected line's number.
TEST_F(StateInForceTest, NumbersAreThePlacesInTheWholeRecord)
{
    Show(kAllExamples[10], 1);  // the cube of cubes: more than a hundred lines
    {
        const RecordThisFrame recording(&record);
        Frame();
    }
    const auto& calls = record.Calls();
    ASSERT_GT(calls.size(), 100u);
    std::istringstream listing(ListingText(record));
    std::size_t i = 0;
    for (std::string line; std::getline(listing, line); ++i) {
        ASSERT_LT(i, calls.size());
        const std::string number = std::to_string(i + 1);
        // Right-aligned to three digits, two spaces, then the line.
        EXPECT_EQ(line, std::string(3 - number.size(), ' ') + number + "  " + ListingLine(calls[i]));
    }
    EXPECT_EQ(i, calls.size());
    // A matrix call's heading is its call, a drawing line's the whole line.
    int translate = -1, drawing = -1;
    for (std::size_t k = 0; k < calls.size(); ++k) {
        if (translate < 0 && calls[k].kind == RecordedKind::Translatef) translate = static_cast<int>(k);
        if (calls[k].kind == RecordedKind::DrawElements) drawing = static_cast<int>(k);
    }
    ASSERT_GE(translate, 0);
    ASSERT_GE(drawing, 0);
    EXPECT_EQ(LineHeading(record, translate), "In Kraft bei Zeile " + std::to_string(translate + 1) + ": " +
                                                  CallText(calls[static_cast<std::size_t>(translate)]));
    EXPECT_EQ(LineHeading(record, drawing), "In Kraft bei Zeile " + std::to_string(drawing + 1) +
                                                ": glDrawElements(GL_QUADS, 24, GL_UNSIGNED_BYTE)  — Vertex-Array, 24 Indizes");
    EXPECT_EQ(LineHeading(record, -1), "In Kraft am Ende des Bildes");
    EXPECT_EQ(LineHeading(record, static_cast<int>(calls.size())), "In Kraft am Ende des Bildes");
}
