// The tests run with the fonts of the packages the program's package depends
// on, and with no others, whatever the machine has installed: a picture or a
// text that passes here passes on a newcomer's machine too. The fonts are
// those fontconfig lists ("Arial" for the picture's texts, the system's
// fixed-pitch font for the window "Transformationen").
#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string Matched(const char* family)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string name;
    FcChar8* found = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch)
        name = reinterpret_cast<const char*>(found);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return name;
}

}  // namespace

TEST(TestFonts, OnlyThoseOfThePackagesDependencies)
{
    ASSERT_NE(std::getenv("FONTCONFIG_FILE"), nullptr)
        << "run the tests with ctest, which gives them the project's font configuration";
    ASSERT_TRUE(FcInit());
    FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    ASSERT_NE(fonts, nullptr);
    ASSERT_GT(fonts->nfont, 0);
    const std::string liberation = "/usr/share/fonts/truetype/liberation/";
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        ASSERT_EQ(FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file), FcResultMatch);
        const std::string path = reinterpret_cast<const char*>(file);
        EXPECT_EQ(path.compare(0, liberation.size(), liberation), 0) << path;
    }
    // As on a new machine with the package's dependencies only.
    EXPECT_EQ(Matched("Arial"), "Liberation Sans");
    EXPECT_EQ(Matched("monospace"), "Liberation Mono");
}
