// The catalogue of texts: one entry per key, both languages filled, no German
// word left in the English texts, every key the sources name is there, and
// what the picture and the menus show is Latin-1.
#include "app/state/Examples.h"
#include "app/state/MenuTexts.h"
#include "app/state/texts/Texts.h"
#include "support/GermanWords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

struct LanguageScope {
    explicit LanguageScope(Language l) { SetLanguage(l); }
    ~LanguageScope() { SetLanguage(Language::German); }
};

}  // namespace

TEST(Catalogue, EveryKeyOnceWithBothLanguages)
{
    std::set<std::string> keys;
    for (const CatalogueText& t : Catalogue()) {
        EXPECT_TRUE(keys.insert(t.Key).second) << "twice: " << t.Key;
        EXPECT_NE(std::string(t.German), "") << t.Key;
        EXPECT_NE(std::string(t.English), "") << t.Key;
        EXPECT_EQ(FindText(t.Key), &t) << t.Key;
    }
    EXPECT_EQ(FindText("no.such.key"), nullptr);
    EXPECT_STREQ(Text("no.such.key"), "no.such.key");  // shows, never crashes
}

TEST(Catalogue, GermanByDefaultEnglishOnRequest)
{
    EXPECT_EQ(CurrentLanguage(), Language::German);
    EXPECT_STREQ(Text("menu.end"), "Ende");
    EXPECT_STREQ(Latin1("menu.item.5.4"), "Beispiel 5.4 (Skalierung eines W\xfcrfels)");
    LanguageScope english(Language::English);
    EXPECT_STREQ(Text("menu.end"), "Exit");
    EXPECT_STREQ(Text("menu.end", Language::German), "Ende");
}

TEST(Catalogue, LanguageCodes)
{
    EXPECT_EQ(LanguageFromCode("de"), Language::German);
    EXPECT_EQ(LanguageFromCode("en"), Language::English);
    for (const char* bad : {"", "EN", "english", "fr", "en ", "d"}) EXPECT_FALSE(LanguageFromCode(bad)) << bad;
    EXPECT_STREQ(LanguageCode(Language::English), "en");
    EXPECT_STREQ(LanguageCode(Language::German), "de");
}

// Every word of an English text is English: none is a word only the German
// texts have, and no umlaut or sharp s is left.
TEST(Catalogue, NoGermanWordInEnglish)
{
    for (const CatalogueText& t : Catalogue()) {
        const std::string english = t.English;
        for (const char* umlaut : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"})
            EXPECT_EQ(english.find(umlaut), std::string::npos) << t.Key << ": " << english;
        for (const std::string& word : GermanWordsIn(english)) ADD_FAILURE() << t.Key << ": \"" << word << "\" in " << english;
    }
}

// The check itself: a German word in an English text is found.
TEST(Catalogue, GermanWordsAreFound)
{
    EXPECT_EQ(GermanWordsIn("Example 5.4 (Skalierung eines cube)"), (std::vector<std::string>{"Skalierung", "eines"}));
    EXPECT_TRUE(GermanWordsIn("Example 5.4 (Scaling a cube)").empty());
    EXPECT_TRUE(GermanWordsIn("Value1= ").empty());  // the same in both
}

// What the picture's fonts and the menus' tables draw is Latin-1 in either
// language: no character beyond it.
TEST(Catalogue, PictureAndMenuTextsAreLatin1)
{
    for (const CatalogueText& t : Catalogue()) {
        const std::string key = t.Key;
        if (key.rfind("picture.", 0) != 0 && key.rfind("menu.", 0) != 0 && key.rfind("control.", 0) != 0) continue;
        for (Language l : {Language::German, Language::English}) {
            LanguageScope scope(l);
            EXPECT_EQ(std::string(Latin1(t.Key)).find('?'), std::string::npos) << t.Key;
        }
    }
}

// Each access key stands in its caption in both languages.
TEST(Catalogue, AccessKeysInBothLanguages)
{
    for (Language l : {Language::German, Language::English}) {
        LanguageScope scope(l);
        EXPECT_NE(AccessKeyAt(EndEntryTitle(), kEndEntry.AccessKey), std::string_view::npos);
        for (const ExampleMenuInfo& m : kExampleMenus)
            EXPECT_NE(AccessKeyAt(ExampleMenuTitle(m), m.AccessKey), std::string_view::npos) << ExampleMenuTitle(m);
        for (const ExampleInfo& e : kExamples)
            EXPECT_NE(AccessKeyAt(ExampleMenuText(e), e.AccessKey), std::string_view::npos) << ExampleMenuText(e);
    }
}

// Every key a source names as a literal, Text("..."), Latin1("...") or the
// snapshot tool's Message("..."), is in the catalogue.
TEST(Catalogue, EveryKeyTheSourcesNameExists)
{
    const std::regex call(R"re(\b(?:Text|Latin1|TextKey|Message)\("([a-z0-9_.+-]+)")re");
    int named = 0;
    for (const char* dir : {"app", "render", "gltools", "scenes", "shapes", "tools", "web/app"}) {
        for (const auto& f : std::filesystem::recursive_directory_iterator(std::filesystem::path(WG_SOURCE_DIR) / dir)) {
            const auto ext = f.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(f.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator m(s.begin(), s.end(), call), end; m != end; ++m) {
                ++named;
                EXPECT_NE(FindText((*m)[1].str()), nullptr) << f.path() << ": " << (*m)[1];
            }
        }
    }
    EXPECT_GT(named, 10);  // the walk found the sources
}
