#include "GermanWords.h"

#include "app/state/texts/Texts.h"

#include <set>

namespace {

// The words of a UTF-8 text: runs of ASCII letters and digits and of the
// Latin-1 letters ("ü" and its kind), three characters or more.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    std::size_t characters = 0;
    const auto flush = [&] {
        if (characters >= 3) words.push_back(word);
        word.clear();
        characters = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto u = static_cast<unsigned char>(text[i]);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) {
            word += text[i];
            ++characters;
        } else if (u == 0xC3 && i + 1 < text.size()) {
            word += text.substr(i, 2);
            ++characters;
            ++i;
        } else {
            flush();
        }
    }
    flush();
    return words;
}

// Words the German texts share with English ones: names, the labels of the
// values, the calls of the listing, and words both languages spell alike.
// Everything else a German text says is German.
const std::set<std::string> kShared = {
    "Clipping", "GLX", "OpenGL", "Panel", "Polygon", "Position", "Rotation", "Translation",
    "Value1", "Value2", "Value3", "WebGL", "WUERFELGEOMETRIK",
    // OpenGL's words in the listing: a call, its matrix and its viewport.
    "glClear", "Matrix", "Modelview", "Viewport",
};

const std::set<std::string>& GermanOnly()
{
    static const std::set<std::string> words = [] {
        std::set<std::string> german;
        for (const CatalogueText& t : Catalogue())
            if (std::string_view(t.German) != t.English)  // a text both languages read alike says nothing German
                for (auto& w : Words(t.German))
                    if (!kShared.count(w)) german.insert(w);
        return german;
    }();
    return words;
}

}  // namespace

std::vector<std::string> GermanWordsIn(std::string_view text)
{
    std::vector<std::string> found;
    for (const std::string& w : Words(text))
        if (GermanOnly().count(w)) found.push_back(w);
    return found;
}
