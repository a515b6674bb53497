// The OpenGL state that carries over from one frame to the next and from one
// example to the next: lighting and the lights switched on, face culling,
// the polygon mode, the line width, the point size and the depth test. The
// wrappers of the state calls (CallWrap.cpp) keep it whether a frame is
// recorded or not, from the calls themselves and without asking OpenGL, so
// that the first frame recorded after any history starts from the state
// that history left. The record takes a copy of it at each line.
#pragma once

#include <GL/gl.h>

struct StateInForce {
    static constexpr int kLights = 8;

    bool lighting = false;
    bool lights[kLights] = {};
    bool cullFace = false;
    bool depthTest = false;
    GLenum polygonFront = GL_FILL;
    GLenum polygonBack = GL_FILL;
    float lineWidth = 1;
    float pointSize = 1;

    // The calls that change it, with OpenGL's rules for wrong arguments
    // (they change nothing).
    void Switch(GLenum cap, bool on);
    void LineWidth(float width);
    void PointSize(float size);
    void PolygonMode(GLenum face, GLenum mode);

    bool operator==(const StateInForce&) const = default;
};

// The state OpenGL holds now in the current context, as the program's calls
// set it.
extern StateInForce CurrentStateInForce;

// A context just made has OpenGL's initial state.
void ResetStateInForce();
