// The program's own options, read before the window toolkit starts:
// --language de|en (or --language=de|en), --help and --version. Every other
// argument is the toolkit's (-platform, -display, ...) and is left to it.
// Plain C++, so that the tests read command lines without a display.
#pragma once

#include "app/state/texts/Language.h"

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    std::optional<Language> Chosen;  // the language asked for; none: German, whatever the locale says
    bool Help = false;
    bool Version = false;
    std::string Error;  // what is wrong, for "wuerfelgeometrik: ..."; empty when nothing is
};

CommandLine ReadCommandLine(const std::vector<std::string>& arguments);  // without argv[0]

// The text of --help in the current language, UTF-8, ending in a newline.
std::string HelpText();
