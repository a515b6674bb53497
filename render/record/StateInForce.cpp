/*
 * Mirrors OpenGL state in one global object that the setters update and ResetStateInForce returns
 * to its defaults. Values a setter does not accept leave the fields unchanged.
 */
#include "StateInForce.h"

StateInForce CurrentStateInForce;

void ResetStateInForce() { CurrentStateInForce = StateInForce{}; }

void StateInForce::Switch(GLenum cap, bool on)
{
    // The lights are consecutive constants, so the offset is the index: GL_LIGHT0 + 2 sets
    // lights[2].
    if (cap >= GL_LIGHT0 && cap < GL_LIGHT0 + kLights) {
        lights[cap - GL_LIGHT0] = on;
        return;
    }
    switch (cap) {
    case GL_LIGHTING: lighting = on; break;
    case GL_CULL_FACE: cullFace = on; break;
    case GL_DEPTH_TEST: depthTest = on; break;
    default: break;
    }
}

void StateInForce::LineWidth(float width)
{
    if (width > 0) lineWidth = width;
}

void StateInForce::PointSize(float size)
{
    if (size > 0) pointSize = size;
}

void StateInForce::PolygonMode(GLenum face, GLenum mode)
{
    // Checked before either side is written, so a wrong mode changes neither.
    if (mode != GL_POINT && mode != GL_LINE && mode != GL_FILL) return;
    if (face == GL_FRONT || face == GL_FRONT_AND_BACK) polygonFront = mode;
    if (face == GL_BACK || face == GL_FRONT_AND_BACK) polygonBack = mode;
}
