#include "ListedChangeText.h"

#include "render/record/TypedArguments.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <utility>

namespace {

// A whole number with an optional "+" or "-" and nothing else, as the
// snapshot tool reads its other numbers.
ListedText ReadLine(std::string_view text, int& line)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+' && ++first != last && *first == '-') return ListedText::LineMalformed;
    if (first == last) return ListedText::LineMalformed;
    const auto [ptr, ec] = std::from_chars(first, last, line);
    if (ptr != last) return ListedText::LineMalformed;
    if (ec == std::errc::result_out_of_range) return ListedText::LineOutOfRange;
    return ec == std::errc() ? ListedText::Read : ListedText::LineMalformed;
}

}  // namespace

ListedText ReadListedChange(ListedChange::Kind kind, std::string_view text, ListedChange& change)
{
    ListedChange read;
    read.kind = kind;
    std::string_view line = text;
    if (kind == ListedChange::Change) {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) return ListedText::Malformed;
        line = text.substr(0, colon);
        const std::string args(text.substr(colon + 1));
        ChangeRefusal why;
        // The arguments' text without spaces: the spaces a typed line may have
        // are no part of a word.
        if (args.empty() || args.find_first_of(" \t") != std::string::npos ||
            !ReadTypedArguments(args, read.args, why))
            return ListedText::Malformed;
    }
    const ListedText lineRead = ReadLine(line, read.line);
    if (lineRead == ListedText::Read) change = std::move(read);
    return lineRead;
}

std::string NumberText(double value)
{
    // The fewest digits that read back as the same number, in the C locale.
    std::string text;
    for (int digits = 1; digits <= 17; ++digits) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out.precision(digits);
        out << value;
        text = out.str();
        std::istringstream in(text);
        in.imbue(std::locale::classic());
        double back = 0;
        in >> back;
        if (back == value) break;
    }
    return text;
}

std::string ListedChangeText(const ListedChange& change)
{
    std::string text = std::to_string(change.line);
    if (change.kind != ListedChange::Change) return text;
    for (std::size_t i = 0; i < change.args.size(); ++i) {
        text += i == 0 ? ':' : ',';
        text += NumberText(change.args[i]);
    }
    return text;
}
