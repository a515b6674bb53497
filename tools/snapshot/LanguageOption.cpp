/*
 * Finds --language among the arguments and switches the program's language, leaving the other
 * arguments unread.
 */
#include "LanguageOption.h"

#include "ToolMessage.h"

#include "app/state/texts/Language.h"

bool ReadLanguage(const std::string* code, std::string& error)
{
    if (!code) {
        error = Message("tool.language.missing");
        return false;
    }
    const auto language = LanguageFromCode(*code);
    if (!language) {
        error = Message("tool.language.unknown", {*code});
        return false;
    }
    SetLanguage(*language);
    return true;
}

bool SetLanguageOption(const std::vector<std::string>& args, std::string& error)
{
    // Set before the loop, so a message about a bad first code comes out in German; of several
    // good codes the last one stays.
    SetLanguage(Language::German);
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--language" && !ReadLanguage(i + 1 < args.size() ? &args[++i] : nullptr, error)) return false;
    return true;
}
