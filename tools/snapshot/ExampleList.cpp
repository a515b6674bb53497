/*
 * Builds the whole list as one string from the example table, converting the menu texts from
 * Latin-1 and taking number and short name as they are.
 */
#include "ExampleList.h"

#include "app/state/Examples.h"
#include "app/state/MenuTexts.h"
#include "render/record/Latin1Text.h"

std::string ExampleListText()
{
    std::string text;
    for (const ExampleInfo& e : kExamples) {
        text += std::string(e.Number) + '\t' + std::to_string(e.Id) + '\t' + std::to_string(Index(e.Menu)) + '\t' +
                e.Name + '\t' + Utf8FromLatin1(ExampleMenuText(e)) + '\t' + Utf8FromLatin1(ExampleMenuTitle(kExampleMenus[Index(e.Menu)])) + '\n';
    }
    return text;
}
