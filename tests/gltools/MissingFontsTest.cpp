// Fonts that are not there: a face name no font carries still gets glyphs
// (fontconfig substitutes another face), and with no fonts at all the lists
// stay empty, text draws nothing and everything else draws as usual.
#include "support/GLFixture.h"

#include "gltools/GLTools.h"
#include "render/RenderSetup.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <fontconfig/fontconfig.h>

#include <cstring>

namespace {

// Makes an empty fontconfig configuration (no font directories, as an empty
// fonts.conf gives) the current one for the life of the object.
class EmptyFontConfig {
public:
    EmptyFontConfig()
    {
        FcInit();
        previous_ = FcConfigReference(nullptr);  // the current one, kept alive
        FcConfig* empty = FcConfigCreate();
        const auto* xml = reinterpret_cast<const FcChar8*>("<?xml version=\"1.0\"?><fontconfig></fontconfig>");
        ok_ = FcConfigParseAndLoadFromMemory(empty, xml, FcTrue) && FcConfigSetCurrent(empty);
        FcConfigDestroy(empty);  // the current configuration holds its own reference
    }
    ~EmptyFontConfig()
    {
        FcConfigSetCurrent(previous_);
        FcConfigDestroy(previous_);
    }
    bool Ok() const { return ok_; }

private:
    FcConfig* previous_ = nullptr;
    bool ok_ = false;
};

// How far the raster position moves when the lists of base draw text.
float Advance(GLuint base, const char* text)
{
    PrintText(base, text, 20, 20);
    return GetFloat4(GL_CURRENT_RASTER_POSITION)[0] - 20.0f;
}

bool Black(RGB c) { return c == RGB{0, 0, 0}; }

class MissingFonts : public GLFixture {
protected:
    int DarkCount() const
    {
        return Count(0, 0, width, height, [](RGB c) { return c.r < 128 && c.g < 128 && c.b < 128; });
    }
};

}  // namespace

TEST_F(MissingFonts, UnknownFaceNameStillBuildsGlyphs)
{
    const GLuint base = glGenLists(256);
    BuildFontLists(base, "No Such Face Wuerfelgeometrik", 15);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    PixelSpace(width, height);
    const float advance = Advance(base, "WWWW");
    picture = gl->ReadRGB(width, height);
    EXPECT_GT(advance, 20.0f) << "four glyphs of a substituted face move the raster position";
    EXPECT_GT(DarkCount(), 40) << "the substituted glyphs are drawn";
    ExpectCleanGLState();
}

TEST_F(MissingFonts, NoFontsAtAllBuildsNoGlyphsAndTextDrawsNothing)
{
    EmptyFontConfig none;
    ASSERT_TRUE(none.Ok());
    const GLuint base = glGenLists(256);
    BuildFontLists(base, "Arial", 15);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    PixelSpace(width, height);
    EXPECT_EQ(Advance(base, "Projekt WUERFELGEOMETRIK"), 0.0f);
    picture = gl->ReadRGB(width, height);
    EXPECT_EQ(DarkCount(), 0);
    EXPECT_EQ(PixelAt(30, 25), (RGB{255, 255, 255}));
    ExpectCleanGLState();

    // The same calls with the fonts built at start do draw: the check above
    // can see text.
    PixelSpace(width, height);
    EXPECT_GT(Advance(DemoState.SmallFontBase, "Projekt WUERFELGEOMETRIK"), 50.0f);
    picture = gl->ReadRGB(width, height);
    EXPECT_GT(DarkCount(), 100);
}

// The whole start and a frame of every example with no fonts: the fonts'
// lists stay empty, the pictures have no text but everything else.
TEST(MissingFontsProgram, FramesDrawEverythingButText)
{
    EmptyFontConfig none;
    ASSERT_TRUE(none.Ok());
    for (GLUquadric* q : {DemoState.SphereQuadric, DemoState.CylinderQuadric, DemoState.DiskQuadric})
        if (q) gluDeleteQuadric(q);  // left by an earlier test of this process
    DemoState = TDemoState{};
    const std::unique_ptr<OffscreenGL> offscreen = StartOffscreen(DemoState, 1200, 600);
    OffscreenGL& gl = *offscreen;
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    FrameInputs in;
    in.ClientWidth = in.OuterWidth = 1200;
    in.ClientHeight = 600;
    auto blackPixels = [&gl]() {
        const auto rgb = gl.ReadRGB(1200, 600);
        int n = 0;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
            if (Black({rgb[i], rgb[i + 1], rgb[i + 2]})) ++n;
        return n;
    };
    auto backgroundPixels = [&gl]() {
        const auto rgb = gl.ReadRGB(1200, 600);
        int n = 0;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
            if (RGB{rgb[i], rgb[i + 1], rgb[i + 2]} == kBackground) ++n;
        return n;
    };

    // No example: the title is all there is, and it is missing.
    FormPaint(DemoState, in, gl);
    EXPECT_EQ(backgroundPixels(), 1200 * 600);

    // 5.4 (values 1, 1, 1): the unlit colour cube has no black, the texts
    // would be black.
    in.Value1 = in.Value2 = in.Value3 = 1;
    state::Fall1Click(DemoState, ExampleItem::Fall1);
    FormPaint(DemoState, in, gl);
    EXPECT_EQ(blackPixels(), 0);
    EXPECT_GT(1200 * 600 - backgroundPixels(), 2000) << "the cube is drawn";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), 1);
    EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), 1);
}
