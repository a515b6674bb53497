/*
 * Reads the program's own options into a CommandLine and builds the help text. ReadCommandLine
 * goes through the arguments from left to right and hands each language value to TakeLanguage,
 * which sets either Chosen or Error. The first error ends the reading, so whatever follows it is
 * not looked at.
 */
#include "CommandLine.h"

#include "app/state/texts/Texts.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view kLanguageOption = "--language";

// The language a value names, or the reason it names none, said in the
// language the command line has chosen so far.
void TakeLanguage(CommandLine& line, const std::string* value)
{
    // After "--language en --language xx" the complaint about xx is in English, since en is
    // already in Chosen.
    const Language sofar = line.Chosen.value_or(CurrentLanguage());
    if (!value) {
        line.Error = std::string(kLanguageOption) + ": " + Text("message.language.missing", sofar);
        return;
    }
    if (const std::optional<Language> l = LanguageFromCode(*value)) {
        line.Chosen = l;
        return;
    }
    // The message text is the format and the value its argument. The 200 bytes leave room for the
    // text around the value; snprintf cuts off anything longer.
    std::vector<char> message(value->size() + 200);
    std::snprintf(message.data(), message.size(), Text("message.language.unknown", sofar), value->c_str());
    line.Error = std::string(kLanguageOption) + ": " + message.data();
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size() && line.Error.empty(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--help") {
            line.Help = true;
        } else if (a == "--version") {
            line.Version = true;
        } else if (a == kLanguageOption) {
            // The argument after the option is consumed as its value whatever it looks like:
            // "--language --help" looks up "--help" as a code and does not set Help.
            TakeLanguage(line, i + 1 < arguments.size() ? &arguments[++i] : nullptr);
        } else if (a.starts_with(std::string(kLanguageOption) + "=")) {
            // "--language=en" is cut after 10 + 1 characters, leaving "en". "--language=" gives an
            // empty value, not a null one, so it is looked up as a code and not reported as
            // missing.
            const std::string value = a.substr(kLanguageOption.size() + 1);
            TakeLanguage(line, &value);
        }
    }
    return line;
}

std::string HelpText()
{
    std::string text;
    text += std::string(Text("option.usage")) + " wuerfelgeometrik [--language de|en]\n";
    text += std::string(Text("option.about")) + "\n\n";
    text += std::string("  --language de|en  ") + Text("option.language") + "\n";
    text += std::string("  --help            ") + Text("option.help") + "\n";
    text += std::string("  --version         ") + Text("option.version") + "\n";
    return text;
}
