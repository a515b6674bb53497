// The glyph bitmaps of a font, as the text of the picture draws them: the
// Latin-1 characters of the face fontconfig finds for a family name,
// rendered by FreeType at a character height, one bit a pixel. The desktop
// program compiles them into display lists at start; the browser edition's
// build writes them into tables (web/tools) that its page loads.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct GlyphBitmap {
    bool Present = false;  // FreeType gave the character
    int Width = 0, Height = 0;
    int XOrig = 0, YOrig = 0;  // the origin within the bitmap, from its lower left corner
    int Advance = 0;           // pixels to the next character
    // Rows bottom-up, eight pixels a byte (most significant bit first), no padding.
    std::vector<std::uint8_t> Rows;
};

using GlyphSet = std::array<GlyphBitmap, 256>;

// The 256 glyphs of FaceName at PixelHeight pixels. False, and nothing to
// draw, when there is no font or it cannot be sized.
bool RenderGlyphBitmaps(const char* FaceName, std::int32_t PixelHeight, GlyphSet& glyphs);
