/*
 * Turns a call's arguments into text for editing, and a horizontal drag over a listing line into
 * new argument values. ArgumentAtColumn gives the index that DragStep and DraggedArguments take;
 * its -1 makes DraggedArguments hand the arguments back untouched. Nothing is kept between calls.
 */
#include "LineEditing.h"

#include "render/record/CallChanges.h"
#include "render/record/CallListing.h"

#include <cmath>

namespace {

// The characters of a UTF-8 text, one code point each.
std::u32string Characters(const std::string& utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many continuation bytes follow; a stray continuation byte counts
        // as one character by itself.
        const int more = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        char32_t c = more == 0 ? lead : lead & (0x3f >> more);
        std::size_t k = 1;
        // A sequence cut off by the end of the text yields what was read so far.
        for (; k <= static_cast<std::size_t>(more) && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        out += c;
        i += k;
    }
    return out;
}

}  // namespace

std::string ArgumentsText(const RecordedCall& call)
{
    std::string text;
    for (int i = 0; i < ArgumentCount(call.kind); ++i) text += (i ? ", " : "") + Decimals(call.args[i], 2);
    return text;
}

int ArgumentAtColumn(const std::string& line, int column)
{
    const std::u32string chars = Characters(line);
    const std::size_t open = chars.find(U'(');
    if (open == std::u32string::npos) return -1;
    const std::size_t close = chars.find(U')', open + 1);
    if (close == std::u32string::npos || column <= static_cast<int>(open) || column >= static_cast<int>(close))
        return -1;
    const char32_t c = chars[static_cast<std::size_t>(column)];
    if (c == U',' || c == U' ') return -1;
    int commas = 0;
    // The commas before the column are the index: in "f(1.00, 2.50)" column 8 has one before it,
    // so argument 1.
    for (std::size_t i = open + 1; i < static_cast<std::size_t>(column); ++i) commas += chars[i] == U',';
    return commas;
}

double DragStep(RecordedKind kind, int argument)
{
    const bool angle = argument == 0 && (kind == RecordedKind::Rotatef || kind == RecordedKind::Rotated ||
                                         kind == RecordedKind::Perspective);
    return angle ? 1.0 : 0.01;
}

std::vector<double> DraggedArguments(RecordedKind kind, std::vector<double> start, int argument, int dx)
{
    if (argument < 0 || argument >= static_cast<int>(start.size())) return start;
    double& value = start[static_cast<std::size_t>(argument)];
    // Rounding to hundredths keeps the value equal to what two decimals show: 1.10 dragged by 5
    // pixels becomes 1.15.
    value = std::round((value + dx * DragStep(kind, argument)) * 100) / 100;
    return start;
}
