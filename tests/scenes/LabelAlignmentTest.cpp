// Lines whose parts are lined up with spaces (the labels over the views of
// 5.10, 5.20 and 5.21, the continued heading of 5.7, the values of 5.24):
// in the picture's font each part of the English line starts within one
// space of where the German part starts.
#include "app/state/texts/Language.h"
#include "app/state/texts/Texts.h"
#include "gltools/GlyphBitmaps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct LanguageScope {
    explicit LanguageScope(Language l) { SetLanguage(l); }
    ~LanguageScope() { SetLanguage(Language::German); }
};

// Where each part of a line starts, in pixels: the first character, and each
// character after a run of two spaces or more.
std::vector<int> PartStarts(const GlyphSet& glyphs, const std::string& line)
{
    std::vector<int> starts;
    int x = 0, spaces = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c == ' ') {
            ++spaces;
        } else {
            if (i == 0 || spaces >= 2) starts.push_back(x);
            spaces = 0;
        }
        x += glyphs[c].Advance;
    }
    return starts;
}

std::string Latin1In(const char* key, Language language)
{
    const LanguageScope scope(language);
    return Latin1(key);
}

int Width(const GlyphSet& glyphs, const std::string& text)
{
    int x = 0;
    for (char c : text) x += glyphs[static_cast<unsigned char>(c)].Advance;
    return x;
}

// The part after "Value1=...:" that the next line's padding lines up with.
int AfterColon(const GlyphSet& glyphs, const std::string& line)
{
    const std::size_t text = line.find_first_not_of(' ', line.find(':') + 1);
    return Width(glyphs, line.substr(0, text));
}

}  // namespace

TEST(LabelAlignment, EnglishPartsStartWhereTheGermanOnesDo)
{
    GlyphSet glyphs;
    ASSERT_TRUE(RenderGlyphBitmaps("Arial", 15, glyphs));
    const int space = glyphs[' '].Advance;
    ASSERT_GT(space, 0);
    for (const char* key : {"picture.5.10.labels", "picture.5.20.labels", "picture.5.21.labels", "picture.5.7.title2"}) {
        SCOPED_TRACE(key);
        const std::vector<int> german = PartStarts(glyphs, Latin1In(key, Language::German));
        const std::vector<int> english = PartStarts(glyphs, Latin1In(key, Language::English));
        ASSERT_EQ(english.size(), german.size());
        ASSERT_GE(german.size(), 1u);
        for (std::size_t i = 0; i < german.size(); ++i) EXPECT_LE(std::abs(english[i] - german[i]), space) << "part " << i;
    }
}

// The continued heading of 5.7 starts under the text after "Example 5.7: ";
// the description of Value2 of 5.24 under that of Value1.
TEST(LabelAlignment, ContinuedLinesStandUnderTheirFirstLine)
{
    GlyphSet glyphs;
    ASSERT_TRUE(RenderGlyphBitmaps("Arial", 15, glyphs));
    const int space = glyphs[' '].Advance;
    for (Language l : {Language::German, Language::English}) {
        SCOPED_TRACE(LanguageCode(l));
        const std::string first = Latin1In("picture.5.7.title", l), second = Latin1In("picture.5.7.title2", l);
        const int indent = PartStarts(glyphs, second).at(0);
        const std::size_t colon = first.find(": ");
        ASSERT_NE(colon, std::string::npos);
        EXPECT_LE(std::abs(indent - Width(glyphs, first.substr(0, colon + 2))), space);
    }
    // Value2's text stands no further from Value1's in English than in German.
    const auto offset = [&](Language l) {
        return std::abs(AfterColon(glyphs, Latin1In("picture.5.24.value1", l)) -
                        AfterColon(glyphs, Latin1In("picture.5.24.value2", l)));
    };
    EXPECT_LE(offset(Language::English), offset(Language::German));
}
