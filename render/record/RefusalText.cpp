#include "RefusalText.h"

#include "render/record/ListingNumber.h"

#include <cstdio>

namespace {

using R = ChangeRefusal;

std::string Number(int n) { return std::to_string(n); }

std::string Named(const ChangeRefusal& why) { return std::string(FunctionName(why.kind)) + "()"; }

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
        if (why.typed.empty()) return argument + " is missing";
        return argument + " '" + why.typed + "' is not a number";
    case R::TooLarge: return argument + " is too large (at most " + Limit(why.limit) + ")";
    case R::CannotLeaveOut: return call + " cannot be left out";
    case R::NoPartner: return call + " has no partner";
    case R::CannotMove: return call + " cannot be moved";
    }
    return line;
}

std::string GermanText(const ChangeRefusal& why)
{
    const std::string line = "Zeile " + Line(why);
    const std::string call = line + ": " + Named(why) + " – ";
    switch (why.reason) {
    case R::NoSuchLine:
        if (why.row < 0) return line + " gibt es nicht (die Zeilen beginnen bei 1)";
        if (why.lines > 0) return line + " gibt es nicht (die Liste hat " + Number(why.lines) + " Zeilen)";
        return line + " gibt es nicht";
    case R::NoNeighbour: return call + (why.up ? "keine Zeile darüber" : "keine Zeile darunter");
    case R::CannotChange: return call + "Argumente nicht änderbar";
    case R::NoArguments: return call + "hat keine Argumente";
    case R::ArgumentCount: {
        const std::string wanted = why.expected == 1 ? "1 Zahl erwartet" : Number(why.expected) + " Zahlen erwartet";
        return why.given == 0 ? wanted : wanted + ", nicht " + Number(why.given);
    }
    case R::NotANumber:
        if (why.typed.empty()) return "Zahl " + Number(why.argument + 1) + " fehlt";
        return "„" + why.typed + "“ ist keine Zahl";
    case R::TooLarge: return "Zahl " + Number(why.argument + 1) + " zu groß (höchstens " + Limit(why.limit) + ")";
    case R::CannotLeaveOut: return call + "nicht ausschaltbar";
    case R::NoPartner: return call + "ohne Partner, nicht ausschaltbar";
    case R::CannotMove: return call + (why.neighbour ? "nicht über diesen Aufruf verschiebbar" : "nicht verschiebbar");
    }
    return line;
}
