// The page's WebGL context is back after the browser took it away
// (context.js): the GL layer makes its objects anew; the program's state,
// the example, its changes and the clock stay as they were.
#include "web/gl/GLState.h"

#include <emscripten/emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE void wg_context_restored() { wgl::ContextRestored(); }

}  // extern "C"
