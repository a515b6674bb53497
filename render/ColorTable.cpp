/*
 * Defines the constant arrays of four floats. The header's extern declarations must come first: a
 * const object at namespace scope is otherwise local to its file, and other files could not link
 * to it.
 */
#include "ColorTable.h"

// The fourth component of 1 makes this a point in space when OpenGL takes it as a light position;
// 0 would make it a direction.
const GLfloat LightPosition[4] = {-5.0f, 5.0f, 15.0f, 1.0f};
const GLfloat Red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
const GLfloat Green[4] = {0.0f, 1.0f, 0.0f, 1.0f};
const GLfloat Blue[4] = {0.0f, 0.0f, 1.0f, 1.0f};
const GLfloat Magenta[4] = {1.0f, 0.0f, 1.0f, 1.0f};
const GLfloat White[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const GLfloat Grey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
const GLfloat Black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat Orange[4] = {1.0f, 0.5f, 0.0f, 1.0f};
const GLfloat LightBlue[4] = {0.4f, 0.4f, 1.0f, 1.0f};
const GLfloat Olive[4] = {0.3f, 0.3f, 0.0f, 1.0f};
