// The light position and the colour rows, constant data handed to OpenGL by
// address.
#pragma once

#include <GL/gl.h>

extern const GLfloat LightPosition[4];
extern const GLfloat Red[4];
extern const GLfloat Green[4];
extern const GLfloat Blue[4];
extern const GLfloat Magenta[4];
extern const GLfloat White[4];
extern const GLfloat Grey[4];
extern const GLfloat Black[4];
extern const GLfloat Orange[4];
extern const GLfloat LightBlue[4];
extern const GLfloat Olive[4];
