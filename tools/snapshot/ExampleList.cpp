#include "ExampleList.h"

#include "app/state/Examples.h"

namespace {

// The table's texts are Latin-1.
std::string Utf8(const char* latin1)
{
    std::string out;
    for (const char* p = latin1; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

std::string ExampleListText()
{
    std::string text;
    for (const ExampleInfo& e : kExamples) {
        text += std::string(e.Number) + '\t' + std::to_string(e.Id) + '\t' + std::to_string(Index(e.Menu)) + '\t' +
                e.Name + '\t' + Utf8(e.MenuText) + '\t' + Utf8(kExampleMenus[Index(e.Menu)].Title) + '\n';
    }
    return text;
}
