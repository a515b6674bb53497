// What each example leaves changed for later frames and for the
// other examples, one table. Before the frame every item is set to a value
// that differs from what the example must leave; items the example does not
// change must come out as they went in.
#include "support/ExampleNames.h"
#include "support/GLFixture.h"

#include <GL/gl.h>

#include <optional>
#include <string>

namespace {

using V4 = std::array<float, 4>;

constexpr V4 kGrey{0.5f, 0.5f, 0.5f, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kMagenta{1, 0, 1, 1}, kBlack{0, 0, 0, 1},
    kOlive{0.3f, 0.3f, 0, 1}, kWhite{1, 1, 1, 1};

// Entry values no example chooses.
constexpr V4 kEntryAmbient{0.11f, 0.22f, 0.33f, 1}, kEntryDiffuse{0.44f, 0.55f, 0.66f, 1},
    kEntrySpecular{0.77f, 0.88f, 0.99f, 1}, kEntryLight1Diffuse{0.3f, 0.6f, 0.9f, 1};
constexpr float kEntryLineWidth = 5, kEntryPointSize = 6;

struct Left {
    ExampleItem item;
    std::optional<bool> lighting, light0, light1, culling;
    std::optional<GLenum> shade;
    std::optional<GLenum> frontMode, backMode;
    std::optional<float> lineWidth, pointSize;
    std::optional<V4> frontAmbient, frontDiffuse, frontSpecular;
    std::optional<V4> backAmbient, backDiffuse;
    std::optional<V4> light1Diffuse;
};

// clang-format off
constexpr Left kTable[] = {
    // 5.4, 5.7: lighting on
    {.item = ExampleItem::Fall1, .lighting = true},
    {.item = ExampleItem::Fall2, .lighting = true},
    // 5.10: front material ambient Grey, diffuse Green, specular Black
    {.item = ExampleItem::Fall11, .frontAmbient = kGrey, .frontDiffuse = kGreen, .frontSpecular = kBlack},
    // 5.19: lighting on; front polygon mode fill
    {.item = ExampleItem::Fall12, .lighting = true, .frontMode = GL_FILL},
    // 5.20: lighting and light 1 on; line width 3; front material Grey, Red, Black
    {.item = ExampleItem::Fall21, .lighting = true, .light1 = true, .lineWidth = 3, .frontAmbient = kGrey,
     .frontDiffuse = kRed, .frontSpecular = kBlack},
    // 5.21: lighting on; front material Grey, Magenta, Black
    {.item = ExampleItem::Fall22, .lighting = true, .frontAmbient = kGrey, .frontDiffuse = kMagenta,
     .frontSpecular = kBlack},
    // 5.22: lighting off
    {.item = ExampleItem::Fall31, .lighting = false},
    // 5.23: culling on; lighting and light 0 on, light 1 off (its diffuse
    // white again); smooth shading; front specular Black, ambient and diffuse Olive
    {.item = ExampleItem::Fall32, .lighting = true, .light0 = true, .light1 = false, .culling = true,
     .shade = GL_SMOOTH, .frontAmbient = kOlive, .frontDiffuse = kOlive, .frontSpecular = kBlack,
     .light1Diffuse = kWhite},
    // 5.24: lighting and light 1 on, light 0 off; culling off; flat shading;
    // point size 3; ambient and diffuse of both faces Grey
    {.item = ExampleItem::Fall33, .lighting = true, .light0 = false, .light1 = true, .culling = false,
     .shade = GL_FLAT, .pointSize = 3, .frontAmbient = kGrey, .frontDiffuse = kGrey, .backAmbient = kGrey,
     .backDiffuse = kGrey},
    // 5.25: lighting off; flat shading; polygon mode fill on both faces
    {.item = ExampleItem::Fall41, .lighting = false, .shade = GL_FLAT, .frontMode = GL_FILL, .backMode = GL_FILL},
};
// clang-format on
static_assert(std::size(kTable) == kExampleCount && CoversEveryExampleInOrder(kTable, &Left::item),
              "one row for each example of the table, in its order");

void PrintTo(const Left& l, std::ostream* os) { *os << ExampleTestName(l.item); }

// The entry value of a switch: the opposite of what the example must leave,
// or the given value when the example leaves the switch alone.
bool EntrySwitch(const std::optional<bool>& expected, bool otherwise) { return expected ? !*expected : otherwise; }

void SetSwitch(GLenum cap, bool on)
{
    if (on)
        glEnable(cap);
    else
        glDisable(cap);
}

void ExpectNear4(const V4& actual, const V4& expected, const std::string& what)
{
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << what << " [" << i << "]";
}

}  // namespace

class LeftState : public GLFixture, public ::testing::WithParamInterface<Left> {};

TEST_P(LeftState, ExampleLeavesExactlyWhatItChanges)
{
    const Left& e = GetParam();
    Select(e.item);

    // Entry state.
    const bool lightingIn = EntrySwitch(e.lighting, false);
    const bool light0In = EntrySwitch(e.light0, false);
    const bool light1In = EntrySwitch(e.light1, true);
    const bool cullingIn = EntrySwitch(e.culling, true);
    const GLenum shadeIn = e.shade ? (*e.shade == GL_FLAT ? GL_SMOOTH : GL_FLAT) : GL_FLAT;
    SetSwitch(GL_LIGHTING, lightingIn);
    SetSwitch(GL_LIGHT0, light0In);
    SetSwitch(GL_LIGHT1, light1In);
    SetSwitch(GL_CULL_FACE, cullingIn);
    glShadeModel(shadeIn);
    glPolygonMode(GL_FRONT, GL_LINE);  // no example leaves LINE or POINT
    glPolygonMode(GL_BACK, GL_POINT);
    glLineWidth(kEntryLineWidth);
    glPointSize(kEntryPointSize);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, kEntryAmbient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, kEntryDiffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kEntrySpecular.data());
    glLightfv(GL_LIGHT1, GL_DIFFUSE, kEntryLight1Diffuse.data());
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    Frame();

    EXPECT_EQ(Enabled(GL_LIGHTING), e.lighting.value_or(lightingIn)) << "lighting";
    EXPECT_EQ(Enabled(GL_LIGHT0), e.light0.value_or(light0In)) << "light 0";
    EXPECT_EQ(Enabled(GL_LIGHT1), e.light1.value_or(light1In)) << "light 1";
    EXPECT_EQ(Enabled(GL_CULL_FACE), e.culling.value_or(cullingIn)) << "face culling";
    EXPECT_TRUE(Enabled(GL_DEPTH_TEST));
    EXPECT_EQ(GetInt(GL_SHADE_MODEL), static_cast<GLint>(e.shade.value_or(shadeIn))) << "shade model";
    GLint modes[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], static_cast<GLint>(e.frontMode.value_or(GL_LINE))) << "front polygon mode";
    EXPECT_EQ(modes[1], static_cast<GLint>(e.backMode.value_or(GL_POINT))) << "back polygon mode";
    EXPECT_EQ(GetFloat(GL_LINE_WIDTH), e.lineWidth.value_or(kEntryLineWidth)) << "line width";
    EXPECT_EQ(GetFloat(GL_POINT_SIZE), e.pointSize.value_or(kEntryPointSize)) << "point size";
    ExpectNear4(Material(GL_FRONT, GL_AMBIENT), e.frontAmbient.value_or(kEntryAmbient), "front ambient");
    ExpectNear4(Material(GL_FRONT, GL_DIFFUSE), e.frontDiffuse.value_or(kEntryDiffuse), "front diffuse");
    ExpectNear4(Material(GL_FRONT, GL_SPECULAR), e.frontSpecular.value_or(kEntrySpecular), "front specular");
    ExpectNear4(Material(GL_BACK, GL_AMBIENT), e.backAmbient.value_or(kEntryAmbient), "back ambient");
    ExpectNear4(Material(GL_BACK, GL_DIFFUSE), e.backDiffuse.value_or(kEntryDiffuse), "back diffuse");
    ExpectNear4(Material(GL_BACK, GL_SPECULAR), kEntrySpecular, "back specular");
    ExpectNear4(LightParam(GL_LIGHT1, GL_DIFFUSE), e.light1Diffuse.value_or(kEntryLight1Diffuse), "light 1 diffuse");
    EXPECT_FALSE(Enabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(Enabled(GL_COLOR_ARRAY));
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(AllExamples, LeftState, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return ExampleTestName(info.param.item); });
