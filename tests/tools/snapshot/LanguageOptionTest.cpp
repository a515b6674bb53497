// --language: set before anything is read or listed; the last one counts; a
// bad one says what is wrong and leaves German. And the tool's messages.
#include "tools/snapshot/ExampleList.h"
#include "tools/snapshot/LanguageOption.h"
#include "tools/snapshot/SnapshotOptions.h"
#include "tools/snapshot/ToolMessage.h"

#include "app/state/texts/Language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The language is shared by the whole process. Resetting it in a destructor also covers a test
// that a failed ASSERT leaves early, so later tests find German again.
struct Restore {
    ~Restore() { SetLanguage(Language::German); }
};

}  // namespace

TEST(LanguageOption, SetsTheLanguageTheArgumentsName)
{
    const Restore restore;
    struct Case {
        std::vector<std::string> args;
        bool ok;
        Language language;
        const char* error;
    };
    // The third case names two languages and the last one wins. In the last two cases the language
    // column is not compared, since the loop looks at it only where the arguments are accepted.
    const Case cases[] = {
        {{"5.4", "--out", "a.png"}, true, Language::German, ""},
        {{"--language", "en", "5.4"}, true, Language::English, ""},
        {{"--language", "en", "--language", "de"}, true, Language::German, ""},
        {{"--list-examples", "--language", "en"}, true, Language::English, ""},
        {{"--language", "fr"}, false, Language::German, "unknown language 'fr' (de or en)"},
        {{"5.4", "--language"}, false, Language::German, "--language needs de or en"},
    };
    for (const Case& c : cases) {
        // Starts each case from English, so a German result must come from the call: the first
        // case, which has no --language, shows that the default is set and not merely left alone.
        SetLanguage(Language::English);
        std::string error;
        EXPECT_EQ(SetLanguageOption(c.args, error), c.ok) << c.args.back();
        EXPECT_EQ(error, c.error);
        if (c.ok) {
            EXPECT_EQ(CurrentLanguage(), c.language) << c.args.back();
        }
    }
}

TEST(LanguageOption, ListOfExamplesInEnglish)
{
    const Restore restore;
    // Taken before the switch: the text follows the language in force at the time of the call.
    const std::string german = ExampleListText();
    SetLanguage(Language::English);
    const std::string english = ExampleListText();
    EXPECT_NE(german.find("Beispiel 5.4 (Skalierung eines W\xC3\xBCrfels)"), std::string::npos) << german;
    EXPECT_NE(english.find("Example 5.4 (Scaling a cube)\tExamples 5.4 + 5.7  ||\n"), std::string::npos) << english;
    EXPECT_EQ(english.find("Beispiel"), std::string::npos) << english;
}

TEST(LanguageOption, HelpNamesTheOption)
{
    const Restore restore;
    const std::string usage = SnapshotUsage();
    // The leading line break ties the match to the start of a line of the help.
    EXPECT_NE(usage.find("\n  --language L         de (default) or en"), std::string::npos) << usage;
    std::string error;
    // The parser must accept --language and its value among its own options, and not take "en" for
    // a second example.
    const auto options = ParseSnapshotOptions({"5.4", "--language", "en", "--out", "a.png"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->out, "a.png");
}

// The messages put the values in where the catalogue's text says, in order.
TEST(ToolMessage, PutsTheValuesInTheirPlaces)
{
    EXPECT_EQ(Message("tool.error.range", {"size", "0x100", "1 to 8192 each way"}),
              "size '0x100' out of range (1 to 8192 each way)");
    EXPECT_EQ(Message("tool.error.example.missing"), "no example given");
    // The percent sign after 7.5 is in none of the values; it belongs to the text and must survive
    // the filling in.
    EXPECT_EQ(Message("tool.progress", {"3", "40", "7.5", "2 s"}), "3 of 40 frames (7.5 %), about 2 s left");
    // A place with no value given stays as it is.
    EXPECT_EQ(Message("tool.error.option.unknown"), "unknown option '%1'");
}
