// Writes the glyph tables of the browser edition: the same glyphs the
// desktop program compiles into display lists (gltools/GlyphBitmaps), one
// file per character height, for the heights the page can ask for.
//
//   wuerfelgeometrik-glyphs OUTDIR FIRST LAST   writes OUTDIR/arial-H.glyphs for H = FIRST .. LAST
//
// A file: "WGG1", the height (16 bits), then for each of the 256 codes one
// byte, 1 when the font has the character, followed for those by width,
// height, x origin, y origin and advance (signed 16 bits each, little
// endian) and the rows of the bitmap as GlyphBitmap holds them.
#include "gltools/GlyphBitmaps.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

void Put16(std::ofstream& out, int v)
{
    const unsigned u = static_cast<unsigned>(v) & 0xFFFFu;
    out.put(static_cast<char>(u & 0xFF));
    out.put(static_cast<char>(u >> 8));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: wuerfelgeometrik-glyphs OUTDIR FIRST LAST\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int first = std::atoi(argv[2]), last = std::atoi(argv[3]);
    if (first < 1 || last < first) {
        std::fprintf(stderr, "wuerfelgeometrik-glyphs: bad range %s .. %s\n", argv[2], argv[3]);
        return 2;
    }
    const auto glyphs = std::make_unique<GlyphSet>();
    for (int h = first; h <= last; ++h) {
        if (!RenderGlyphBitmaps("Arial", h, *glyphs)) {
            std::fprintf(stderr, "wuerfelgeometrik-glyphs: no font for \"Arial\" at %d pixels\n", h);
            return 1;
        }
        const std::string path = dir + "/arial-" + std::to_string(h) + ".glyphs";
        std::ofstream out(path, std::ios::binary);
        out.write("WGG1", 4);
        Put16(out, h);
        for (const GlyphBitmap& g : *glyphs) {
            out.put(g.Present ? 1 : 0);
            if (!g.Present) continue;
            for (const int v : {g.Width, g.Height, g.XOrig, g.YOrig, g.Advance}) Put16(out, v);
            out.write(reinterpret_cast<const char*>(g.Rows.data()), static_cast<std::streamsize>(g.Rows.size()));
        }
        out.close();
        if (!out) {
            std::fprintf(stderr, "wuerfelgeometrik-glyphs: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
