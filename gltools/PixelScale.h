// The device pixel ratio: how many device pixels make one pixel of the
// 96-dpi picture. The frame hands it on from its inputs. The fixed pixel sizes of the picture
// (example viewports, line widths, point sizes, font heights) are given for a
// ratio of 1 and go through these helpers, so that on a high-resolution
// screen the picture is drawn at full device resolution and looks like the
// 96-dpi picture scaled. At a ratio of 1 every value passes through unchanged.
#pragma once

#include <GL/gl.h>

#include <cstdint>

// ratio if it is a finite number above 0, else 1. Every helper below takes
// the ratio through it: a ratio that is not a finite number above 0 counts
// as 1.
double ValidPixelRatio(double ratio);

// glViewport with the rectangle of the 96-dpi picture in device pixels; the
// corners are scaled and rounded to the nearest pixel (ties to even), so
// neighbouring rectangles stay neighbours.
void ScaledViewport(double ratio, GLint x, GLint y, GLsizei width, GLsizei height);

// The width or size in device pixels, as handed to glLineWidth / glPointSize.
GLfloat ScaledLineWidth(GLfloat width, double ratio);
GLfloat ScaledPointSize(GLfloat size, double ratio);

// The character height of a font for the given ratio, at least 1 pixel.
std::int32_t ScaledFontHeight(std::int32_t pixelHeight, double ratio);
