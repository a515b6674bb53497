#include "TypedArguments.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A decimal number and nothing else: a sign, digits with a decimal point
// (digits on at least one side of it), an exponent.
bool Decimal(const std::string& t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < t.size() && Digit(t[i]); ++i) ++digits;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && Digit(t[i]); ++i) ++digits;
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i == t.size() || !Digit(t[i])) return false;
        while (i < t.size() && Digit(t[i])) ++i;
    }
    return i == t.size();
}

}  // namespace

bool ReadTypedArguments(const std::string& text, std::vector<double>& args, ChangeRefusal& why)
{
    args.clear();
    if (Trimmed(text).empty()) return true;
    std::size_t start = 0;
    for (int argument = 0;; ++argument) {
        const std::size_t comma = text.find(',', start);
        const std::string part = Trimmed(text.substr(start, comma == std::string::npos ? comma : comma - start));
        why = ChangeRefusal();
        why.argument = argument;
        why.typed = part;
        if (!Decimal(part)) {
            why.reason = ChangeRefusal::NotANumber;
            return false;
        }
        // Read as in the C locale, whatever the program's is.
        std::istringstream in(part);
        in.imbue(std::locale::classic());
        double v = 0;
        in >> v;
        // Beyond a double's range the stream fails with the largest double,
        // or infinity; too close to 0 it gives 0 or the closest it can.
        if (!std::isfinite(v) || (in.fail() && std::fabs(v) == std::numeric_limits<double>::max())) {
            why.reason = ChangeRefusal::TooLarge;
            why.limit = std::numeric_limits<double>::max();
            return false;
        }
        args.push_back(v);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}
