#include "ListedChangeText.h"

#include "render/record/TypedArguments.h"
#include "tools/common/ParseInt.h"

#include <limits>
#include <locale>
#include <sstream>
#include <utility>

namespace {

// The line as the tools read whole numbers: an optional sign, the digits.
ListedText ReadLine(std::string_view text, int& line)
{
    switch (ReadInt(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), line)) {
    case IntText::Read: return ListedText::Read;
    case IntText::Malformed: return ListedText::LineMalformed;
    case IntText::OutOfRange: return ListedText::LineOutOfRange;
    }
    return ListedText::LineMalformed;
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
