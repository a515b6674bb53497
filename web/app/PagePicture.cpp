// The picture in words (app/state/PictureDescription.h): the texts the last
// frame drew and the values it was drawn with, Latin-1, for the page's text
// alternative of its canvas.
#include "web/app/PageState.h"

#include "app/state/PictureDescription.h"

#include <emscripten/emscripten.h>

#include <string>

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* wg_picture_description()
{
    static std::string text;
    const PageState& page = Shared();
    text = PictureDescription(page.texts, page.inputs.Value1, page.inputs.Value2, page.inputs.Value3);
    return text.c_str();
}

}  // extern "C"
