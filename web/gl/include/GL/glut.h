// The GLUT calls the program makes, as the browser edition provides them
// (web/gl): the solid cube and sphere, tessellated as freeglut tessellates
// them. There is no GLUT window; glutInit does nothing.
#pragma once

#include <GL/gl.h>

#ifdef __cplusplus
extern "C" {
#endif

void glutInit(int* argc, char** argv);
void glutSolidCube(double size);
void glutSolidSphere(double radius, GLint slices, GLint stacks);

#ifdef __cplusplus
}
#endif
