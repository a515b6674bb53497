/*
 * Turns the drawn texts and the three values into one line of prose. Texts spaced out for the
 * picture are tidied first, since their runs of blanks mean nothing when read aloud.
 */
#include "PictureDescription.h"

#include "app/state/ControlCaptions.h"

#include <string_view>

namespace {

// The text with its runs of blanks made one, cut at both ends.
std::string Tidy(std::string_view text)
{
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ') {
            blank = true;
            continue;
        }
        // A blank is written only once another character follows, which drops those at the end;
        // the test for an empty result drops those at the start. "  a   b " becomes "a b".
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

}  // namespace

std::string PictureDescription(const std::vector<std::string>& drawnTexts, std::int32_t value1, std::int32_t value2,
                               std::int32_t value3)
{
    std::string out;
    for (const std::string& text : drawnTexts) {
        const std::string t = Tidy(text);
        if (t.empty()) continue;
        out += t;
        out += ". ";
    }
    const PanelControl labels[] = {PanelControl::Label2, PanelControl::Label3, PanelControl::Label4};
    const std::int32_t values[] = {value1, value2, value3};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out += ", ";
        // "Value1= " shown before its field reads "Value1=" here.
        out += Tidy(ControlCaption(labels[i]));
        out += std::to_string(values[i]);
    }
    return out;
}
