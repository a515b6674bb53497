// The text's glyphs in the page: the tables that the build wrote with the
// desktop program's glyph code (web/tools), loaded by the page and handed
// over here, are compiled into display lists exactly as the desktop program
// compiles the glyphs it renders at start.
#include "web/app/FontTables.h"

#include "gltools/GLTools.h"

#include <map>
#include <vector>

namespace {

struct Glyph {
    int width = 0, height = 0, xorig = 0, yorig = 0, advance = 0;
    std::vector<GLubyte> rows;
};

struct Table {
    bool present[256] = {};
    Glyph glyphs[256];
};

// Keyed by the pixel height read from each table's header. The map is made on first use and lives
// as long as the program.
std::map<int, Table>& Tables()
{
    static std::map<int, Table> tables;
    return tables;
}

int Get16(const std::uint8_t* p)
{
    // Low byte first, sign in the top bit: F0 FF gives 65520, returned as -16.
    const int u = p[0] | (p[1] << 8);
    return u >= 0x8000 ? u - 0x10000 : u;
}

}  // namespace

// After the four-byte tag and the height come 256 entries, each a presence byte followed, when
// nonzero, by five 16-bit metrics and the bitmap rows. The table is filled locally and stored only
// at the end, so a false return leaves the stored tables as they were; a second table of the same
// height replaces the first.
bool AddGlyphTable(const std::uint8_t* data, std::size_t size)
{
    if (size < 6 || data[0] != 'W' || data[1] != 'G' || data[2] != 'G' || data[3] != '1') return false;
    const int height = Get16(data + 4);
    Table table;
    std::size_t at = 6;
    for (int code = 0; code < 256; ++code) {
        if (at >= size) return false;
        table.present[code] = data[at++] != 0;
        if (!table.present[code]) continue;
        if (at + 10 > size) return false;
        Glyph& g = table.glyphs[code];
        g.width = Get16(data + at);
        g.height = Get16(data + at + 2);
        g.xorig = Get16(data + at + 4);
        g.yorig = Get16(data + at + 6);
        g.advance = Get16(data + at + 8);
        at += 10;
        if (g.width < 0 || g.height < 0) return false;
        // Each row is padded to whole bytes: a glyph 9 wide and 12 high takes 2 * 12 = 24 bytes.
        const std::size_t bytes = static_cast<std::size_t>((g.width + 7) / 8) * static_cast<std::size_t>(g.height);
        if (at + bytes > size) return false;
        g.rows.assign(data + at, data + at + bytes);
        at += bytes;
    }
    Tables()[height] = std::move(table);
    return true;
}

bool HasGlyphTable(int pixelHeight) { return Tables().count(pixelHeight) != 0; }

void BuildFontLists(GLuint ListBase, const char*, std::int32_t PixelHeight)
{
    const auto found = Tables().find(PixelHeight);
    if (ListBase == 0 || found == Tables().end()) return;
    const Table& t = found->second;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // The rows are packed without padding; under GL's default alignment of 4 they would be read at
    // wrong offsets. The push and pop keep this setting from the caller.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (unsigned code = 0; code < 256; ++code) {
        if (!t.present[code]) continue;
        const Glyph& g = t.glyphs[code];
        glNewList(ListBase + code, GL_COMPILE);
        // Empty rows still compile a list, so calling it moves the raster position by the advance.
        glBitmap(g.width, g.height, static_cast<GLfloat>(g.xorig), static_cast<GLfloat>(g.yorig),
                 static_cast<GLfloat>(g.advance), 0.0f, g.rows.empty() ? nullptr : g.rows.data());
        glEndList();
    }
    glPopClientAttrib();
}
