// The calls into the page's WebGL 2 context (WebGL.js, linked as a
// JavaScript library): the only place where the layer reaches WebGL.
#pragma once

#include <cstdint>

extern "C" {
// Draws count vertices as triangles: per vertex x, y, z, w, then r, g, b, a,
// then u, v (u < 0: untextured; else the place in the glyph texture, drawn
// only where the glyph's pixel is set). x, y, z, w are clip coordinates for
// the viewport in force, or, with inWindow, window x and y (pixels from the
// lower left corner of the framebuffer), normalised depth and 1.
void wgl_js_draw(const float* data, int count, int inWindow);
void wgl_js_viewport(int x, int y, int width, int height);
void wgl_js_clear(int color, int depth, float r, float g, float b, float a);
void wgl_js_depth_test(int on);
// The context was lost and is back: its objects (program, buffer, glyph
// texture) are made anew by the next call.
void wgl_js_remake();
// Writes width x height bytes (0 or 255) into the glyph texture at (x, y).
void wgl_js_glyph_texture(int x, int y, int width, int height, const std::uint8_t* pixels);
}
