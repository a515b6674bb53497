// Text and axis tools: what they draw and the state they leave behind.
#include "support/GLFixture.h"

#include "gltools/GLTools.h"

#include <GL/gl.h>

#include <set>

using namespace testmath;

namespace {

// All three channels must be below half, so a pure red, green or blue pixel is not dark; the boxes
// and sets below see near-black text only.
bool Dark(RGB c) { return c.r < 128 && c.g < 128 && c.b < 128; }

// A clean 2D set-up: one unit is one pixel, origin lower left.
class TextFixture : public GLFixture {
protected:
    // Takes width and height as they stand, so a test sets them before its first Clear.
    void Clear() { PixelSpace(width, height); }
    // The pixel checks look at this stored picture, so anything drawn after a Read stays unseen
    // until the next one.
    void Read() { picture = gl->ReadRGB(width, height); }

    // Rows and columns that hold dark pixels.
    struct Box {
        // Starts inside out, so the first dark pixel replaces all four values. Without one, top
        // stays -1.
        int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
        // Both end rows count: dark rows 37 to 48 give 12.
        int Height() const { return top - bottom + 1; }
    };
    Box DarkBox() const
    {
        Box b;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Dark(PixelAt(x, y))) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.bottom = std::min(b.bottom, y);
                    b.top = std::max(b.top, y);
                }
        return b;
    }
    std::set<std::pair<int, int>> DarkPixels() const
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Dark(PixelAt(x, y))) s.insert({x, y});
        return s;
    }
    // Draws at the same spot of a cleared picture each time, so the sets of two texts can be
    // compared pixel by pixel.
    std::set<std::pair<int, int>> Glyphs(GLuint base, const char* text)
    {
        Clear();
        PrintText(base, text, 20, 20);
        Read();
        return DarkPixels();
    }
};

}  // namespace

TEST_F(TextFixture, LargeFontIsTallerThanSmallFont)
{
    width = 400;
    height = 100;
    Clear();
    PrintText(DemoState.SmallFontBase, "Hxg", 20, 40);
    Read();
    const Box small = DarkBox();
    Clear();
    PrintText(DemoState.LargeFontBase, "Hxg", 20, 40);
    Read();
    const Box large = DarkBox();
    // An empty box has top -1; stopping here keeps the comparisons below from running on start
    // values.
    ASSERT_GT(small.top, 0);
    ASSERT_GT(large.top, 0);
    EXPECT_GT(large.Height(), small.Height());
    EXPECT_GT(large.right - large.left, small.right - small.left);
    // A 15-pixel em: capitals about 11 pixels, descenders below the baseline.
    EXPECT_GE(small.Height(), 12);
    EXPECT_LE(small.Height(), 17);
    EXPECT_LT(small.bottom, 40) << "the descender of g goes below the baseline";
    EXPECT_GE(small.top, 40 + 9) << "the capital H stands on the baseline";
}

TEST_F(TextFixture, LatinOneUmlautsHaveTheirOwnGlyphs)
{
    width = 200;
    height = 60;
    const auto u = Glyphs(DemoState.SmallFontBase, "u");
    // A single Latin-1 byte, written as an escape so that the encoding of the source file cannot
    // turn it into two UTF-8 bytes.
    const auto uuml = Glyphs(DemoState.SmallFontBase, "\xFC");
    const auto a = Glyphs(DemoState.SmallFontBase, "a");
    const auto auml = Glyphs(DemoState.SmallFontBase, "\xE4");
    const auto sz = Glyphs(DemoState.SmallFontBase, "\xDF");
    // With an empty set the loop below would pass without checking a pixel.
    ASSERT_FALSE(u.empty());
    EXPECT_NE(u, uuml);
    EXPECT_NE(a, auml);
    EXPECT_FALSE(sz.empty());
    // The umlaut is the base letter with dots above it.
    for (const auto& p : u) EXPECT_TRUE(uuml.count(p)) << "u pixel " << p.first << "," << p.second;
    EXPECT_GT(uuml.size(), u.size());
}

TEST_F(TextFixture, TextAdvancesByTheFontsWidths)
{
    width = 400;
    height = 60;
    Clear();
    PrintText(DemoState.SmallFontBase, "i", 20, 20);
    GLfloat afterI[4];
    // Drawing a text moves the raster position on by its glyphs' advances. One unit is one pixel
    // here, so x minus the start of 20 is the width of the letter.
    glGetFloatv(GL_CURRENT_RASTER_POSITION, afterI);
    Clear();
    PrintText(DemoState.SmallFontBase, "W", 20, 20);
    GLfloat afterW[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, afterW);
    // Proportional font: W is much wider than i.
    EXPECT_GT(afterI[0], 20.0f);
    EXPECT_GT(afterW[0] - 20.0f, 2 * (afterI[0] - 20.0f));
    EXPECT_EQ(afterW[1], 20.0f);
}

TEST_F(TextFixture, EmptyTextDrawsNothingAndSetsOnlyBaseAndPosition)
{
    width = 200;
    height = 60;
    Clear();
    // A start value that the check below expects to be replaced by the font's base, even though no
    // glyph is drawn.
    glListBase(7);
    glEnable(GL_BLEND);
    glEnable(GL_LIGHTING);
    PrintText(DemoState.SmallFontBase, "", 30, 25);
    Read();
    EXPECT_TRUE(DarkPixels().empty());
    EXPECT_EQ(static_cast<GLuint>(GetInt(GL_LIST_BASE)), DemoState.SmallFontBase);
    GLfloat raster[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
    EXPECT_NEAR(raster[0], 30.0f, 1e-3);
    EXPECT_NEAR(raster[1], 25.0f, 1e-3);
    EXPECT_TRUE(Enabled(GL_BLEND));
    EXPECT_TRUE(Enabled(GL_LIGHTING));
    EXPECT_EQ(GetFloat4(GL_CURRENT_COLOR), (std::array<float, 4>{0, 0, 0, 1}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextFixture, PrintTextRestoresBlendingAndLighting)
{
    struct Case {
        bool blend, lighting;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        Clear();
        c.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        c.lighting ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
        // Quarters are exact in binary floating point, so the colour can be compared for equality
        // after the call.
        glColor4f(0.25f, 0.5f, 0.75f, 1);
        PrintText(DemoState.SmallFontBase, "Abc", 10, 10);
        EXPECT_EQ(Enabled(GL_BLEND), c.blend);
        EXPECT_EQ(Enabled(GL_LIGHTING), c.lighting);
        EXPECT_EQ(GetFloat4(GL_CURRENT_COLOR), (std::array<float, 4>{0.25f, 0.5f, 0.75f, 1}));
        EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), 1);
    }
    // The raster colour is the current colour even when lighting was on.
    Clear();
    // OpenGL computes the raster colour when the raster position is set, from the material if
    // lighting is on. Pure red therefore reaches the glyphs only if lighting is off at that
    // moment.
    glEnable(GL_LIGHTING);
    glColor3f(1, 0, 0);
    PrintText(DemoState.LargeFontBase, "HHHH", 10, 10);
    Read();
    EXPECT_GT(Count(0, 0, width, height, [](RGB c) { return c == RGB{255, 0, 0}; }), 40);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextFixture, DrawAxesRestoresWidthAndLightingAndDisablesStipple)
{
    struct Case {
        bool lighting;
        // Differs from axisWidth in every case, so a width left behind by the axes cannot pass for
        // the restored one.
        float widthOnEntry;
        float axisWidth;
    } cases[] = {{false, 1, 2}, {true, 1, 2}, {true, 3, 2}, {false, 3, 5}};
    for (const Case& c : cases) {
        Clear();
        c.lighting ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
        glLineWidth(c.widthOnEntry);
        glEnable(GL_LINE_STIPPLE);
        DrawAxes(100, 100, 100, c.axisWidth, 1.0);
        EXPECT_EQ(Enabled(GL_LIGHTING), c.lighting);
        EXPECT_EQ(GetFloat(GL_LINE_WIDTH), c.widthOnEntry);
        EXPECT_FALSE(Enabled(GL_LINE_STIPPLE));
        // Unlike lighting and line width, the colour is not put back: blue stays current.
        EXPECT_EQ(GetFloat4(GL_CURRENT_COLOR), (std::array<float, 4>{0, 0, 1, 1}));
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextFixture, DrawAxesDrawsUnlitSolidLinesOfTheGivenWidth)
{
    width = 300;
    height = 300;
    Clear();
    glEnable(GL_LIGHTING);
    // Moves the origin to pixel (50, 50): the x axis then runs to column 250 and the y axis to row
    // 200.
    glTranslatef(50, 50, 0);
    DrawAxes(200, 150, 0, 4, 1.0);
    Read();
    // x along the bottom row of the translated frame, y up its left side.
    for (int x = 60; x < 240; x += 20) {
        int red = 0;
        // The eleven rows 45 to 55 reach beyond a line of 4 pixels around row 50, so one that is
        // too wide fails as well as one that is too thin.
        for (int y = 45; y < 56; ++y) red += PixelAt(x, y) == RGB{255, 0, 0};
        EXPECT_EQ(red, 4) << "x axis at column " << x;
    }
    for (int y = 60; y < 190; y += 20) EXPECT_EQ(PixelAt(51, y), (RGB{0, 255, 0})) << "y axis at row " << y;
    EXPECT_EQ(PixelAt(51, 215), (RGB{255, 255, 255})) << "y axis ends at 150";
    EXPECT_EQ(PixelAt(260, 51), (RGB{255, 255, 255})) << "x axis ends at 200";
    // Negative length points the other way.
    Clear();
    // Counts from the lower left corner again, because Clear has dropped the earlier translation.
    glTranslatef(150, 150, 0);
    // Runs from column 150 down to 50, so column 100 lies on the axis and column 200 on the side
    // that must stay empty.
    DrawAxes(-100, 0, 0, 2, 1.0);
    Read();
    EXPECT_EQ(PixelAt(100, 150), (RGB{255, 0, 0}));
    EXPECT_EQ(PixelAt(200, 150), (RGB{255, 255, 255}));
}
