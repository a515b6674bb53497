#include "ToolMessage.h"

#include "app/state/texts/Texts.h"

std::string Message(const char* key, std::initializer_list<std::string_view> values)
{
    const std::string_view text = Text(key);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
