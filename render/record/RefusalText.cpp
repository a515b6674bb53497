/*
 * Words a refused change in two ways from the same ChangeRefusal: fixed English in EnglishText,
 * and looked-up texts with filled places in WindowText. Both build the common beginning first and
 * then pick the ending by reason. Rows and argument indexes count from 0 in the refusal and are
 * shown from 1. GermanText and the WindowText without a language only choose the language and pass
 * the refusal on.
 */
#include "RefusalText.h"

#include "app/state/texts/Texts.h"
#include "app/state/texts/FilledText.h"
#include "render/record/ListingNumber.h"

#include <cstdio>

namespace {

using R = ChangeRefusal;

std::string Number(int n) { return std::to_string(n); }

std::string Named(const ChangeRefusal& why) { return std::string(FunctionName(why.kind)) + "()"; }

// ListingNumber also takes rows before the first, so row -1 reads as 0.
std::string Line(const ChangeRefusal& why) { return Number(ListingNumber(why.row)); }

// The largest number a call takes, short: "3.4e+38".
std::string Limit(double limit)
{
    char s[32];
    std::snprintf(s, sizeof s, "%.1e", limit);
    return s;
}

}  // namespace

std::string EnglishText(const ChangeRefusal& why)
{
    const std::string line = "line " + Line(why);
    const std::string call = line + ": " + Named(why);
    // Built for every reason but used only by those about one argument: index 1 reads "argument
    // 2".
    const std::string argument = call + " argument " + Number(why.argument + 1);
    switch (why.reason) {
    case R::NoSuchLine:
        if (why.row < 0) return line + " does not exist (lines start at 1)";
        if (why.lines > 0) return line + " does not exist (the listing has " + Number(why.lines) + " lines)";
        return line + " does not exist";
    case R::NoNeighbour: return line + (why.up ? ": no line before it" : ": no line after it") + " to swap with";
    case R::CannotChange: return call + " cannot be changed";
    case R::NoArguments: return call + " has no arguments";
    case R::ArgumentCount: return call + " takes " + Number(why.expected) + " arguments, not " + Number(why.given);
    case R::NotANumber:
        // Empty typed text, as between two commas, is reported as missing, since there is nothing
        // to quote.
        if (why.typed.empty()) return argument + " is missing";
        return argument + " '" + why.typed + "' is not a number";
    case R::TooLarge: return argument + " is too large (at most " + Limit(why.limit) + ")";
    case R::CannotLeaveOut: return call + " cannot be left out";
    case R::NoPartner: return call + " has no partner";
    case R::CannotMove: return call + " cannot be moved";
    }
    // Reached only by a reason without a case above; the text then still names the line.
    return line;
}

std::string WindowText(const ChangeRefusal& why, Language language)
{
    const std::string line = Line(why);
    // Ends in a dash because the reasons that use it append their text directly; those about typed
    // arguments or a line that does not exist leave it out.
    const std::string call = Filled(Text("listing.refusal.line", language), {line}) + ": " + Named(why) + " – ";
    switch (why.reason) {
    case R::NoSuchLine:
        if (why.row < 0) return Filled(Text("listing.refusal.noLineBelow1", language), {line});
        if (why.lines > 0) return Filled(Text("listing.refusal.noLineBeyond", language), {line, Number(why.lines)});
        return Filled(Text("listing.refusal.noLine", language), {line});
    case R::NoNeighbour: return call + (why.up ? Text("listing.refusal.noneAbove", language) : Text("listing.refusal.noneBelow", language));
    case R::CannotChange: return call + Text("listing.refusal.cannotChange", language);
    case R::NoArguments: return call + Text("listing.refusal.noArguments", language);
    case R::ArgumentCount: {
        // One number has its own text, so that the singular reads correctly.
        const std::string wanted = why.expected == 1 ? Text("listing.refusal.oneNumber", language)
                                                     : Filled(Text("listing.refusal.numbers", language), {Number(why.expected)});
        // With nothing typed, the wanted count stands alone; otherwise the given count is added to
        // it.
        return why.given == 0 ? wanted : Filled(Text("listing.refusal.notGiven", language), {wanted, Number(why.given)});
    }
    case R::NotANumber:
        if (why.typed.empty()) return Filled(Text("listing.refusal.missing", language), {Number(why.argument + 1)});
        return Filled(Text("listing.refusal.notANumber", language), {why.typed});
    case R::TooLarge: return Filled(Text("listing.refusal.tooLarge", language), {Number(why.argument + 1), Limit(why.limit)});
    case R::CannotLeaveOut: return call + Text("listing.refusal.cannotLeaveOut", language);
    case R::NoPartner: return call + Text("listing.refusal.noPartner", language);
    case R::CannotMove:
        // A set neighbour selects the wording for a call that blocks the move of another.
        return call + (why.neighbour ? Text("listing.refusal.cannotMovePast", language) : Text("listing.refusal.cannotMove", language));
    }
    return Filled(Text("listing.refusal.line", language), {line});
}

std::string GermanText(const ChangeRefusal& why) { return WindowText(why, Language::German); }

std::string WindowText(const ChangeRefusal& why) { return WindowText(why, CurrentLanguage()); }
