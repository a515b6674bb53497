// Bitmap glyphs of a system font as display lists: the glyphs of
// GlyphBitmaps, each compiled into one list that glBitmap draws at the
// raster position and that moves on by the font's advance width.
#include "GLTools.h"

#include "gltools/GlyphBitmaps.h"

#include <memory>

namespace {

void CompileGlyph(GLuint list, const GlyphBitmap& g)
{
    glNewList(list, GL_COMPILE);
    glBitmap(g.Width, g.Height, static_cast<GLfloat>(g.XOrig), static_cast<GLfloat>(g.YOrig),
             static_cast<GLfloat>(g.Advance), 0.0f, g.Rows.empty() ? nullptr : g.Rows.data());
    glEndList();
}

}  // namespace

void BuildFontLists(GLuint ListBase, const char* FaceName, std::int32_t PixelHeight)
{
    if (ListBase == 0) return;
    const auto glyphs = std::make_unique<GlyphSet>();
    if (!RenderGlyphBitmaps(FaceName, PixelHeight, *glyphs)) return;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    for (unsigned code = 0; code < 256; ++code)
        if ((*glyphs)[code].Present) CompileGlyph(ListBase + code, (*glyphs)[code]);
    glPopClientAttrib();
}
