#include "ExampleList.h"

#include "app/state/Examples.h"
#include "render/record/Latin1Text.h"

std::string ExampleListText()
{
    std::string text;
    for (const ExampleInfo& e : kExamples) {
        text += std::string(e.Number) + '\t' + std::to_string(e.Id) + '\t' + std::to_string(Index(e.Menu)) + '\t' +
                e.Name + '\t' + Utf8FromLatin1(e.MenuText) + '\t' + Utf8FromLatin1(kExampleMenus[Index(e.Menu)].Title) + '\n';
    }
    return text;
}
