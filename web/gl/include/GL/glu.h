// The GLU calls the program makes, as the browser edition provides them
// (web/gl): the camera, the perspective and the quadrics, tessellated as GLU
// tessellates them.
#pragma once

#include <GL/gl.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GLU_SMOOTH 100000
#define GLU_FLAT 100001
#define GLU_NONE 100002
#define GLU_POINT 100010
#define GLU_LINE 100011
#define GLU_FILL 100012
#define GLU_SILHOUETTE 100013
#define GLU_OUTSIDE 100020
#define GLU_INSIDE 100021

// The struct is incomplete here, so callers can hold only a pointer, obtained from gluNewQuadric
// and released with gluDeleteQuadric.
typedef struct GLUquadric GLUquadric;
typedef GLUquadric GLUquadricObj;

// The up vector must not be parallel to the line from eye to center, or no sideways axis can be
// derived.
void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,
               GLdouble upX, GLdouble upY, GLdouble upZ);
// fovy is the full vertical angle in degrees; at 90, the view spans -1 to 1 at distance 1. zNear
// must be positive.
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar);
void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top);

GLUquadric* gluNewQuadric(void);
void gluDeleteQuadric(GLUquadric* quad);
void gluQuadricDrawStyle(GLUquadric* quad, GLenum draw);
void gluQuadricNormals(GLUquadric* quad, GLenum normal);
void gluQuadricOrientation(GLUquadric* quad, GLenum orientation);
void gluSphere(GLUquadric* quad, GLdouble radius, GLint slices, GLint stacks);
// Both ends stay open, so a closed solid needs a gluDisk at each.
void gluCylinder(GLUquadric* quad, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks);
void gluDisk(GLUquadric* quad, GLdouble inner, GLdouble outer, GLint slices, GLint loops);
// Degrees run clockwise from +y: start 0, sweep 90 covers +y to +x.
void gluPartialDisk(GLUquadric* quad, GLdouble inner, GLdouble outer, GLint slices, GLint loops, GLdouble start,
                    GLdouble sweep);

#ifdef __cplusplus
}
#endif
