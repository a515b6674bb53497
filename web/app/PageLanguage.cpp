// The page's language: the one the address asks for ("sprache=en"), and the
// catalogue's texts for the page's script, UTF-8.
#include "app/state/texts/Texts.h"

#include <emscripten/emscripten.h>

namespace {

Language Other() { return CurrentLanguage() == Language::English ? Language::German : Language::English; }

}  // namespace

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

// The language the page's switch goes to: its code, and its name as it
// names itself ("Deutsch", "English").
EMSCRIPTEN_KEEPALIVE const char* wg_other_language() { return LanguageCode(Other()); }
EMSCRIPTEN_KEEPALIVE const char* wg_other_language_name()
{
    return Other() == Language::English ? "English" : "Deutsch";
}

}  // extern "C"
