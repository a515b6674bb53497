// The program's own options: --language with its value apart or after "=",
// --help and --version; a language missing or unknown is an error that
// names the option; the toolkit's arguments pass untouched.
#include "app/CommandLine.h"
#include "app/state/texts/Language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the table: arguments as they follow the program's name, and what ReadCommandLine must
// make of them.
struct Case {
    std::vector<std::string> arguments;
    // Empty both when no language is asked for and when the value given is refused.
    std::optional<Language> language;
    bool help, version;
    const char* error;  // what the message says after "--language: "; nullptr: no error
};

}  // namespace

// The expected messages are German, so German has to be the current language here; the test below
// puts it back before it ends.
TEST(CommandLine, ReadsTheProgramsOwnOptions)
{
    const std::optional<Language> none;
    // Given twice, the last --language counts: "en" then "de" reads as German. The value must
    // match in case, so "EN" is refused like "xx".
    const Case cases[] = {
        {{}, none, false, false, nullptr},
        {{"--language", "en"}, Language::English, false, false, nullptr},
        {{"--language", "de"}, Language::German, false, false, nullptr},
        {{"--language=en"}, Language::English, false, false, nullptr},
        {{"-platform", "xcb", "--language", "en", "-style", "fusion"}, Language::English, false, false, nullptr},
        {{"--language", "en", "--language", "de"}, Language::German, false, false, nullptr},
        {{"--help", "--language=en"}, Language::English, true, false, nullptr},
        {{"--version"}, none, false, true, nullptr},
        {{"--language", "xx"}, none, false, false, "unbekannte Sprache \"xx\" (de oder en)"},
        {{"--language=EN"}, none, false, false, "unbekannte Sprache \"EN\" (de oder en)"},
        {{"--language="}, none, false, false, "unbekannte Sprache \"\" (de oder en)"},
        {{"--language"}, none, false, false, "die Sprache fehlt (de oder en)"},
        // The value is the next argument whatever it looks like.
        {{"--language", "--help"}, none, false, false, "unbekannte Sprache \"--help\" (de oder en)"},
    };
    for (const Case& c : cases) {
        // The row's arguments joined, to tell in a failure which row it was, since the loop goes
        // on after one.
        std::string line;
        for (const std::string& a : c.arguments) line += a + ' ';
        const CommandLine read = ReadCommandLine(c.arguments);
        EXPECT_EQ(read.Chosen, c.language) << line;
        EXPECT_EQ(read.Help, c.help) << line;
        EXPECT_EQ(read.Version, c.version) << line;
        // A row without an error expects an empty message, any other the prefix too: "--language:
        // die Sprache fehlt (de oder en)".
        EXPECT_EQ(read.Error, c.error ? std::string("--language: ") + c.error : std::string()) << line;
    }
}

TEST(CommandLine, ErrorAndHelpInTheCurrentLanguage)
{
    SetLanguage(Language::English);
    const CommandLine read = ReadCommandLine({"--language", "fr"});
    const std::string help = HelpText();
    SetLanguage(Language::German);
    // Still English although German is current again: the message was put together when the
    // arguments were read.
    EXPECT_EQ(read.Error, "--language: unknown language \"fr\" (de or en)");
    // rfind from position 0 can match only at the very start, so this checks how the text begins.
    EXPECT_EQ(help.rfind("Usage: wuerfelgeometrik [--language de|en]\n", 0), 0u) << help;
    // The leading line break ties each option to the start of a line, the spaces to its column.
    for (const char* option : {"\n  --language de|en  the language", "\n  --help            show", "\n  --version         show"})
        EXPECT_NE(help.find(option), std::string::npos) << option << " in " << help;
    const std::string german = HelpText();
    EXPECT_EQ(german.rfind("Aufruf: wuerfelgeometrik [--language de|en]\n", 0), 0u) << german;
    EXPECT_NE(german.find("\n  --language de|en  die Sprache"), std::string::npos) << german;
}
