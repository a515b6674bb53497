// Bitmap glyphs of a system font as display lists: fontconfig finds the face,
// FreeType renders each Latin-1 character as a monochrome bitmap, glBitmap
// draws it at the raster position and moves on by the font's advance width.
#include "GLTools.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

namespace {

// The font file and face index fontconfig matches for a family name; empty
// when there is no font at all.
bool FindFontFile(const char* family, std::string& file, int& index)
{
    if (!FcInit()) return false;
    FcConfig* config = FcConfigGetCurrent();
    bool found = false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            file = reinterpret_cast<const char*>(path);
            index = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            found = true;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

// Compiles one glyph: rows turned bottom-up, eight pixels a byte, no padding.
void CompileGlyph(GLuint list, const FT_GlyphSlot slot, std::vector<GLubyte>& rows)
{
    const FT_Bitmap& bm = slot->bitmap;
    const int width = static_cast<int>(bm.width);
    const int height = static_cast<int>(bm.rows);
    const int stride = (width + 7) / 8;
    rows.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
    if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        for (int y = 0; y < height; ++y) {
            const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            GLubyte* dst = rows.data() + static_cast<std::size_t>(height - 1 - y) * stride;
            for (int b = 0; b < stride; ++b) dst[b] = src[b];
        }
    }
    const GLfloat xorig = static_cast<GLfloat>(-slot->bitmap_left);
    const GLfloat yorig = static_cast<GLfloat>(height - slot->bitmap_top);
    const GLfloat advance = static_cast<GLfloat>((slot->advance.x + 32) >> 6);
    glNewList(list, GL_COMPILE);
    glBitmap(width, height, xorig, yorig, advance, 0.0f, rows.empty() ? nullptr : rows.data());
    glEndList();
}

}  // namespace

void BuildFontLists(GLuint ListBase, const char* FaceName, std::int32_t PixelHeight)
{
    std::string file;
    int index = 0;
    if (ListBase == 0 || PixelHeight <= 0 || !FindFontFile(FaceName, file, index)) return;

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) == 0) {
        // The pixel size is the em height: a character height without
        // internal leading.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(PixelHeight)) == 0) {
            glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
            std::vector<GLubyte> rows;
            for (unsigned code = 0; code < 256; ++code) {
                // Latin-1 codes are the first 256 Unicode code points.
                if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) continue;
                CompileGlyph(ListBase + code, face->glyph, rows);
            }
            glPopClientAttrib();
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}
