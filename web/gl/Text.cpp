// Display lists (which the program fills only with glyph bitmaps), the
// raster position and glBitmap: each glyph is drawn as a quad of its pixels
// from a texture that holds every glyph drawn so far, at the pixel where
// the desktop's OpenGL puts it, in the raster colour and at the raster
// position's depth.
#include "GLState.h"

#include "WebGLCalls.h"

#include <algorithm>
#include <cmath>

namespace wgl {

namespace {

// Draws text by turning bitmaps into textured quads. glBitmap appends to the list being compiled
// or, with none open, calls DrawBitmap; CallList replays a stored list through the same
// DrawBitmap, which gets a texture place from Place, emits six vertices and moves the raster
// position. RasterPos has to find a valid position first, or DrawBitmap does nothing. The packing
// cursor, generation and text boxes are shared across the file, while lists and raster state live
// in the State from Ctx.
constexpr int kAtlasSize = 2048;
// Glyphs are packed left to right in rows: shelfX and shelfY are the next free corner, shelfHeight
// the tallest glyph in the current row.
int shelfX = 0, shelfY = 0, shelfHeight = 0;
std::vector<TextBox> drawnTexts;
bool newText = true;  // the next glyph starts a text: a raster position was set

void AddToTextBox(float x, float y, float x1, float y1)
{
    if (newText || drawnTexts.empty()) {
        drawnTexts.push_back({x, y, x1, y1});
        newText = false;
        return;
    }
    TextBox& t = drawnTexts.back();
    t.left = std::min(t.left, x);
    t.bottom = std::min(t.bottom, y);
    t.right = std::max(t.right, x1);
    t.top = std::max(t.top, y1);
}
// A bitmap's place counts only while its atlasGeneration equals this number, so raising it drops
// all places at once without visiting the lists.
unsigned generation = 1;

// Finds the bitmap a place in the glyph texture, uploading its pixels; a full
// texture starts afresh (the glyphs drawn before are uploaded again as they
// are drawn).
bool Place(Bitmap& b)
{
    if (b.atlasX >= 0 && b.atlasGeneration == generation) return true;
    if (b.width > kAtlasSize || b.height > kAtlasSize) return false;
    // At shelfX 2040 a glyph 10 wide would end at 2050, past 2048, so it opens a new row one pixel
    // beyond the tallest glyph of the last.
    if (shelfX + b.width > kAtlasSize) {
        shelfX = 0;
        shelfY += shelfHeight + 1;
        shelfHeight = 0;
    }
    if (shelfY + b.height > kAtlasSize) {
        // Quads already emitted hold coordinates into the old contents, so they have to go out
        // before new glyphs overwrite them.
        Flush();
        ForgetGlyphTexture();
    }
    b.atlasX = shelfX;
    b.atlasY = shelfY;
    b.atlasGeneration = generation;
    shelfX += b.width + 1;
    if (b.height > shelfHeight) shelfHeight = b.height;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    const int stride = (b.width + 7) / 8;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // Bits run from the high end: pixel 10 of a row is in byte 1 under mask 0x20.
            const std::uint8_t byte = b.bits[static_cast<std::size_t>(y * stride + x / 8)];
            pixels[static_cast<std::size_t>(y * b.width + x)] = (byte & (0x80 >> (x % 8))) ? 255 : 0;
        }
    wgl_js_glyph_texture(b.atlasX, b.atlasY, b.width, b.height, pixels.data());
    return true;
}

void CallList(GLuint list)
{
    State& s = Ctx();
    if (list == 0 || list > s.lists.size()) return;
    // Iterating by reference keeps the texture place in the stored bitmap, so later calls need not
    // upload it again while the generation lasts.
    for (Bitmap& b : s.lists[list - 1].bitmaps) DrawBitmap(b);
}

void RasterPos(float x, float y, float z, float w)
{
    State& s = Ctx();
    newText = true;
    const Vec4 clip = Transform(Multiply(Projection(), Modelview()), {x, y, z, w});
    // Tested before the division by w: with a negative w no x lies between -w and w, so points
    // behind the eye fail.
    s.rasterValid = clip.x >= -clip.w && clip.x <= clip.w && clip.y >= -clip.w && clip.y <= clip.w &&
                    clip.z >= -clip.w && clip.z <= clip.w;
    if (!s.rasterValid) return;
    const GLint* vp = s.viewport;
    const float sx = vp[2] * 0.5f, sy = vp[3] * 0.5f;
    // With a viewport of 0, 0, 800, 600, clip x 0.5 and w 1 give 0.5 * 400 + 400 = 600; depth goes
    // from -1..1 to 0..1.
    s.rasterPos = {clip.x / clip.w * sx + (vp[0] + sx), clip.y / clip.w * sy + (vp[1] + sy),
                   clip.z / clip.w * 0.5f + 0.5f, clip.w};
    if (s.lighting) {
        float nm[9];
        NormalMatrix(Modelview(), nm);
        ShadedVertex v;
        LightVertex({x, y, z, w}, s.normal, Modelview(), nm, v);
        s.rasterColor = v.front;
    } else {
        auto c01 = [](float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; };
        s.rasterColor = {c01(s.color.x), c01(s.color.y), c01(s.color.z), c01(s.color.w)};
    }
}

}  // namespace

void ForgetGlyphTexture()
{
    ++generation;
    shelfX = shelfY = shelfHeight = 0;
}

void DrawBitmap(Bitmap& b)
{
    State& s = Ctx();
    if (!s.rasterValid) return;
    // Empty bitmaps, such as a space may have, draw no quad yet still advance, and so do glyphs
    // too large for the texture.
    if (b.width > 0 && b.height > 0 && Place(b)) {
        const float epsilon = 0.0001f;
        // With no origin offset, the small addition keeps a position of 99.99999 at pixel 100
        // instead of letting rounding error drop it to 99.
        const float x = std::floor(s.rasterPos.x + epsilon - b.xorig);
        const float y = std::floor(s.rasterPos.y + epsilon - b.yorig);
        const float z = s.rasterPos.z * 2.0f - 1.0f;
        const float x1 = x + static_cast<float>(b.width), y1 = y + static_cast<float>(b.height);
        const float u0 = static_cast<float>(b.atlasX) / kAtlasSize;
        const float u1 = static_cast<float>(b.atlasX + b.width) / kAtlasSize;
        // A bitmap's first row is its lowest, so v0 belongs to the lower edge y.
        const float v0 = static_cast<float>(b.atlasY) / kAtlasSize;
        const float v1 = static_cast<float>(b.atlasY + b.height) / kAtlasSize;
        const Vec4& c = s.rasterColor;
        EmitWindowVertex(x, y, z, c, u0, v0);
        EmitWindowVertex(x1, y, z, c, u1, v0);
        EmitWindowVertex(x1, y1, z, c, u1, v1);
        EmitWindowVertex(x, y, z, c, u0, v0);
        EmitWindowVertex(x1, y1, z, c, u1, v1);
        EmitWindowVertex(x, y1, z, c, u0, v1);
        AddToTextBox(x, y, x1, y1);
    }
    // The move is added unrounded, so fractions carry over: steps of 7.5 from 10 place glyphs at
    // 10, 17 and 25.
    s.rasterPos.x += b.xmove;
    s.rasterPos.y += b.ymove;
}

void ResetTextBoxes()
{
    drawnTexts.clear();
    newText = true;
}
const std::vector<TextBox>& DrawnTexts() { return drawnTexts; }

}  // namespace wgl

using namespace wgl;

extern "C" {

// Names are indices plus one. With names 1 and 3 used out of four, a range of 2 starts at the free
// name 4, grows the tables to five and returns 4.
GLuint glGenLists(GLsizei range)
{
    State& s = Ctx();
    if (range <= 0) return 0;
    // The first run of range unused names.
    std::size_t start = 0, run = 0;
    for (std::size_t i = 0; i < s.listUsed.size() && run < static_cast<std::size_t>(range); ++i) {
        if (s.listUsed[i]) {
            run = 0;
            start = i + 1;
        } else {
            ++run;
        }
    }
    const std::size_t end = start + static_cast<std::size_t>(range);
    if (s.listUsed.size() < end) {
        s.listUsed.resize(end, false);
        s.lists.resize(end);
    }
    for (std::size_t i = start; i < end; ++i) s.listUsed[i] = true;
    return static_cast<GLuint>(start + 1);
}

void glDeleteLists(GLuint list, GLsizei range)
{
    State& s = Ctx();
    for (GLsizei i = 0; i < range; ++i) {
        const GLuint n = list + static_cast<GLuint>(i);
        if (n == 0 || n > s.lists.size()) continue;
        // The slot is emptied, not removed, so other names keep their lists.
        s.lists[n - 1] = DisplayList{};
        s.listUsed[n - 1] = false;
    }
}

GLboolean glIsList(GLuint list)
{
    const State& s = Ctx();
    return list != 0 && list <= s.listUsed.size() && s.listUsed[list - 1] ? GL_TRUE : GL_FALSE;
}

void glNewList(GLuint list, GLenum mode)
{
    State& s = Ctx();
    if (list == 0) return SetError(GL_INVALID_VALUE);
    if (mode != GL_COMPILE && mode != GL_COMPILE_AND_EXECUTE) return SetError(GL_INVALID_ENUM);
    if (s.compiling != 0) return SetError(GL_INVALID_OPERATION);
    // A name need not come from glGenLists: a nonzero one past the end grows the tables to reach
    // it.
    if (s.lists.size() < list) {
        s.lists.resize(list);
        s.listUsed.resize(list, false);
    }
    s.listUsed[list - 1] = true;
    s.lists[list - 1] = DisplayList{};
    s.compiling = list;
}

void glEndList()
{
    if (Ctx().compiling == 0) return SetError(GL_INVALID_OPERATION);
    Ctx().compiling = 0;
}

void glCallList(GLuint list) { CallList(list); }

void glCallLists(GLsizei n, GLenum type, const GLvoid* lists)
{
    const GLuint base = Ctx().listBase;
    for (GLsizei i = 0; i < n; ++i) {
        // With a list base of 1000, the byte 65 calls list 1065. A negative GL_BYTE wraps, but the
        // unsigned sum comes right: base 10 and -1 give 9.
        GLuint offset = 0;
        if (type == GL_UNSIGNED_BYTE)
            offset = static_cast<const GLubyte*>(lists)[i];
        else if (type == GL_BYTE)
            offset = static_cast<GLuint>(static_cast<const GLbyte*>(lists)[i]);
        else if (type == GL_UNSIGNED_SHORT)
            offset = static_cast<const GLushort*>(lists)[i];
        else if (type == GL_UNSIGNED_INT)
            offset = static_cast<const GLuint*>(lists)[i];
        else
            return SetError(GL_INVALID_ENUM);
        CallList(base + offset);
    }
}

void glListBase(GLuint base) { Ctx().listBase = base; }

void glRasterPos2f(GLfloat x, GLfloat y) { RasterPos(x, y, 0.0f, 1.0f); }
void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z) { RasterPos(x, y, z, 1.0f); }

void glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove,
              const GLubyte* bitmap)
{
    State& s = Ctx();
    Bitmap b;
    b.width = width;
    b.height = height;
    b.xorig = xorig;
    b.yorig = yorig;
    b.xmove = xmove;
    b.ymove = ymove;
    // Rows packed tightly, most significant bit first: the store the
    // program sets before it compiles its glyphs.
    if (bitmap && width > 0 && height > 0)
        b.bits.assign(bitmap, bitmap + static_cast<std::size_t>((width + 7) / 8) * static_cast<std::size_t>(height));
    else
        b.width = b.height = 0;
    if (s.compiling != 0) {
        s.lists[s.compiling - 1].bitmaps.push_back(std::move(b));
        return;
    }
    DrawBitmap(b);
}

// The glyphs are always given tightly packed, most significant bit first.
void glPixelStorei(GLenum, GLint) {}
void glPushClientAttrib(GLbitfield) {}
void glPopClientAttrib() {}

}  // extern "C"
