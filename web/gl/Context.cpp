// A context given back after the browser took it away (a reset of the
// graphics driver, too many contexts, ...): WebGL's objects are gone, the
// layer's state is not. The objects are made anew and the state that lives
// in WebGL (viewport, depth test) is handed over again; the glyphs go into
// the new texture as they are drawn. Matrices, lights, display lists and
// everything else the program set stay as they were.
#include "GLState.h"

#include "WebGLCalls.h"

namespace wgl {

void ContextRestored()
{
    ForgetGlyphTexture();
    wgl_js_remake();
    const State& s = Ctx();
    wgl_js_viewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    wgl_js_depth_test(s.depthTest ? 1 : 0);
}

}  // namespace wgl
