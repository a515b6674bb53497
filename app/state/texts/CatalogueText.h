// One entry of the catalogue of texts: its key, what the text is, and the
// text in German and in English, UTF-8.
#pragma once

struct CatalogueText {
    const char* Key;
    const char* German;
    const char* English;
};
