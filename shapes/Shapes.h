// The vertex-array cube, the lit square and the 3 x 3 x 3 lattice of either.
// Each routine takes the primitive mode, the polygon mode (set for both
// faces) and the shade model, so the same geometry can be shown as points,
// outlines or faces, flat or smooth. They expect the modelview matrix to be
// the current matrix and restore no state but the modelview matrix around
// each copy of the lattice.
#pragma once

#include <GL/gl.h>

#include <cstdint>

// Six groups of four corner indices, one group per face, each counter-clockwise
// seen from outside: front, top, left, right, bottom, back.
extern const GLubyte CubeFaceIndices[24];

// An unlit cube of the given edge about the origin with a colour at every
// corner, drawn with one glDrawElements over CubeFaceIndices. Leaves lighting
// off, the shade model and both polygon modes set, both client arrays off.
void DrawArrayCube(GLenum Mode, GLenum PolygonMode, GLfloat Edge, GLenum ShadeModel);

// A lit square of the given side about the origin in the z = 0 plane, front
// (towards +z) ambient Blue, back ambient Red. Leaves lighting on, the shade
// model, both polygon modes, the two ambient materials, point size 4 and line
// width 2 (pixels of the 96-dpi picture, at the device pixel ratio PixelRatio).
void DrawSquare(GLenum Mode, GLenum PolygonMode, GLfloat Edge, GLenum ShadeModel, double PixelRatio);

// 27 copies 3 apart, centres at -3, 0, 3 on each axis: kind 1 squares, kind 2
// array cubes, any other kind nothing (the matrix steps still run).
void DrawCubeLattice(std::uint8_t Kind, GLenum Mode, GLenum PolygonMode, GLfloat Edge, GLenum ShadeModel,
                     double PixelRatio);
