// Drawing tools shared by the frame and the examples: bitmap fonts, text,
// the axis triad and the colour cube.
#pragma once

#include <GL/gl.h>
#include <cstdint>

// Fills the 256 display lists ListBase .. ListBase+255 with the glyphs of the
// system font FaceName at a character height of PixelHeight pixels; list
// ListBase+c draws the Latin-1 character c and moves the raster position on
// by its advance width. Failures are not reported: the lists stay empty.
void BuildFontLists(GLuint ListBase, const char* FaceName, std::int32_t PixelHeight);

// The three drawing tools below have C names ("PrintText", not a C++ mangled
// name), so that the link of a program that records routes them through the
// recording's wrappers by the names in render/record/RecordedCalls.def.
extern "C" {

// Draws the 8-bit string Text at (X, Y, 0) in the current colour, unlit and
// unblended; leaves the list base at ListBase.
void PrintText(GLuint ListBase, const char* Text, double X, double Y);

// Red x, green y and blue z segments from the origin, unlit, LineWidth pixels
// of the 96-dpi picture wide at the device pixel ratio PixelRatio.
void DrawAxes(GLfloat XLength, GLfloat YLength, GLfloat ZLength, GLfloat LineWidth, double PixelRatio);

// Axis-aligned cube of edge 2*HalfEdge about the origin, six face colours.
void DrawColorCube(GLfloat HalfEdge);

}  // extern "C"
