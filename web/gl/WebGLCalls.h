// The calls into the page's WebGL 2 context (WebGL.js, linked as a
// JavaScript library): the only place where the layer reaches WebGL.
#pragma once

#include <cstdint>

extern "C" {
// Draws count vertices as triangles: per vertex x, y, z, w (clip
// coordinates), r, g, b, a, u, v (u < 0: untextured; else the place in the
// glyph texture, drawn only where the glyph's pixel is set).
void wgl_js_draw(const float* data, int count);
void wgl_js_viewport(int x, int y, int width, int height);
void wgl_js_clear(int color, int depth, float r, float g, float b, float a);
void wgl_js_depth_test(int on);
// Writes width x height bytes (0 or 255) into the glyph texture at (x, y).
void wgl_js_glyph_texture(int x, int y, int width, int height, const std::uint8_t* pixels);
}
