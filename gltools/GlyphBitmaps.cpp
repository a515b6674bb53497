// fontconfig finds the face, FreeType renders each Latin-1 character as a
// monochrome bitmap.
#include "GlyphBitmaps.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <string>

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

// One glyph: rows turned bottom-up, eight pixels a byte, no padding.
void TakeGlyph(const FT_GlyphSlot slot, GlyphBitmap& g)
{
    const FT_Bitmap& bm = slot->bitmap;
    g.Present = true;
    g.Width = static_cast<int>(bm.width);
    g.Height = static_cast<int>(bm.rows);
    const int stride = (g.Width + 7) / 8;
    g.Rows.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(g.Height), 0);
    if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        for (int y = 0; y < g.Height; ++y) {
            const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            std::uint8_t* dst = g.Rows.data() + static_cast<std::size_t>(g.Height - 1 - y) * stride;
            for (int b = 0; b < stride; ++b) dst[b] = src[b];
        }
    }
    g.XOrig = -slot->bitmap_left;
    g.YOrig = g.Height - slot->bitmap_top;
    g.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
}

}  // namespace

bool RenderGlyphBitmaps(const char* FaceName, std::int32_t PixelHeight, GlyphSet& glyphs)
{
    glyphs = GlyphSet{};
    std::string file;
    int index = 0;
    if (PixelHeight <= 0 || !FindFontFile(FaceName, file, index)) return false;

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    bool sized = false;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) == 0) {
        // The pixel size is the em height: a character height without
        // internal leading.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(PixelHeight)) == 0) {
            sized = true;
            for (unsigned code = 0; code < 256; ++code) {
                // Latin-1 codes are the first 256 Unicode code points.
                if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) continue;
                TakeGlyph(face->glyph, glyphs[code]);
            }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return sized;
}
