// The page's language: the one the address asks for ("sprache=en"), and the
// catalogue's texts for the page's script, UTF-8.
#include "app/state/texts/Texts.h"

#include <emscripten/emscripten.h>

extern "C" {

// Speaks the language of the code ("de", "en"); false, and German kept, for
// any other.
EMSCRIPTEN_KEEPALIVE int wg_set_language(const char* code)
{
    const auto language = LanguageFromCode(code ? code : "");
    if (language) SetLanguage(*language);
    return language ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* wg_language() { return LanguageCode(CurrentLanguage()); }

// The text of a key in the page's language; an unknown key comes back as itself.
EMSCRIPTEN_KEEPALIVE const char* wg_text(const char* key) { return Text(key ? key : ""); }

}  // extern "C"
