// The GL state that examples 5.4, 5.7, 5.10 and 5.19 leave for later frames,
// one table. Before the frame the state is set to values none of the
// examples would choose, standing for what earlier examples left behind.
#include "support/GLFixture.h"

#include <GL/gl.h>

#include <optional>

using namespace testmath;

namespace {

using V4 = std::array<float, 4>;

// Each colour holds four floats because its data() pointer goes straight to glMaterialfv, which
// reads four values for these parameters.
struct Material3 {
    V4 ambient, diffuse, specular;
};

// One row is one test. An empty optional skips that check altogether, so the three rows without a
// normal say nothing about the normal the frame leaves.
struct StateCase {
    const char* name;
    ExampleItem item;
    bool axes;
    bool lightingAfter;              // entry state: lighting off
    std::optional<Material3> front;  // entry: kEntryMaterial on both faces
    GLint frontMode, backMode;       // entry: front LINE, back POINT
    std::optional<V4> colour;
    std::optional<V4> normal;
    std::array<GLint, 4> viewport;
};

// Serves both as the entry state and as the expected result. All nine colour components differ, so
// a swapped or partly overwritten material shows up as a mismatch.
const Material3 kEntryMaterial{{0.1f, 0.2f, 0.3f, 1}, {0.4f, 0.5f, 0.6f, 1}, {0.7f, 0.8f, 0.9f, 1}};
const Material3 kGreyGreenBlack{{0.5f, 0.5f, 0.5f, 1}, {0, 1, 0, 1}, {0, 0, 0, 1}};

// clang-format off
const StateCase kCases[] = {
    {"Scaling", ExampleItem::Fall1, false, true, kEntryMaterial, GL_LINE, GL_POINT, V4{1, 1, 0, 1}, V4{1, 0, 0, 0},
     {0, 0, 1200, 600}},
    {"Circle", ExampleItem::Fall2, false, true, kEntryMaterial, GL_LINE, GL_POINT, V4{1, 1, 0, 1}, V4{1, 0, 0, 0},
     {0, 0, 1200, 600}},
    {"ViewTransformation", ExampleItem::Fall11, false, false, kGreyGreenBlack, GL_LINE, GL_POINT, V4{0, 0, 0, 1},
     std::nullopt, {640, 300, 200, 200}},
    {"ViewTransformationAxes", ExampleItem::Fall11, true, false, kGreyGreenBlack, GL_LINE, GL_POINT, V4{0, 0, 1, 1},
     std::nullopt, {640, 300, 200, 200}},
    {"Clipping", ExampleItem::Fall12, false, true, kEntryMaterial, GL_FILL, GL_POINT, V4{1, 0.6f, 0.6f, 1},
     std::nullopt, {250, 300, 500, 200}},
};
// clang-format on

void ExpectNear4(const V4& actual, const V4& expected, const char* what)
{
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << what << " [" << i << "]";
}

}  // namespace

class FirstExamplesState : public GLFixture, public ::testing::WithParamInterface<StateCase> {};

// Selects the example, overwrites the GL state directly, draws one frame and reads the state back.
// The entry values must be set before Frame(), since only then does a difference afterwards come
// from the frame.
TEST_P(FirstExamplesState, LeavesExactlyItsState)
{
    const StateCase& c = GetParam();
    Select(c.item);
    if (c.axes) state::CheckBox1Click(DemoState);

    // With lighting off on entry, a row expecting true proves that the frame switched it on. A row
    // expecting false holds whether the frame switched it off or left it alone.
    glDisable(GL_LIGHTING);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, kEntryMaterial.ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, kEntryMaterial.diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kEntryMaterial.specular.data());
    glPolygonMode(GL_FRONT, GL_LINE);
    glPolygonMode(GL_BACK, GL_POINT);
    // Stippling goes in enabled so that the check below can tell the rows apart: it must survive a
    // frame without axes and be off after one with them.
    glEnable(GL_LINE_STIPPLE);
    glEnable(GL_CULL_FACE);

    Frame();

    EXPECT_EQ(Enabled(GL_LIGHTING), c.lightingAfter);
    EXPECT_TRUE(Enabled(GL_LIGHT0));
    EXPECT_FALSE(Enabled(GL_LIGHT1));
    EXPECT_TRUE(Enabled(GL_CULL_FACE));
    EXPECT_TRUE(Enabled(GL_DEPTH_TEST));
    EXPECT_EQ(Enabled(GL_LINE_STIPPLE), !c.axes);  // the axes switch stippling off
    if (c.front) {
        ExpectNear4(Material(GL_FRONT, GL_AMBIENT), c.front->ambient, "ambient");
        ExpectNear4(Material(GL_FRONT, GL_DIFFUSE), c.front->diffuse, "diffuse");
        ExpectNear4(Material(GL_FRONT, GL_SPECULAR), c.front->specular, "specular");
    }
    // None of them touches the back material.
    ExpectNear4(Material(GL_BACK, GL_AMBIENT), kEntryMaterial.ambient, "back ambient");
    ExpectNear4(Material(GL_BACK, GL_DIFFUSE), kEntryMaterial.diffuse, "back diffuse");
    ExpectNear4(Material(GL_BACK, GL_SPECULAR), kEntryMaterial.specular, "back specular");
    // GL_POLYGON_MODE returns two values, front first and then back, so the array needs room for
    // both.
    GLint modes[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], c.frontMode);
    EXPECT_EQ(modes[1], c.backMode);
    if (c.colour) ExpectNear4(GetFloat4(GL_CURRENT_COLOR), *c.colour, "colour");
    if (c.normal) {
        // GL_CURRENT_NORMAL writes only three floats. The fourth keeps its initial 0, which is why
        // the normals in the table end in 0, as in {1, 0, 0, 0}.
        V4 n{0, 0, 0, 0};
        glGetFloatv(GL_CURRENT_NORMAL, n.data());
        ExpectNear4(n, *c.normal, "normal");
    }
    // The last viewport set stays in force after the frame: the clipping row expects {250, 300,
    // 500, 200}, not the 1200 by 600 of the first two rows.
    std::array<GLint, 4> vp{};
    glGetIntegerv(GL_VIEWPORT, vp.data());
    EXPECT_EQ(vp, c.viewport);
    EXPECT_EQ(GetInt(GL_MATRIX_MODE), GL_MODELVIEW);
    ExpectCleanGLState();
}

// The row's name becomes the test name suffix, so it must be unique and made of letters and
// digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Examples, FirstExamplesState, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
