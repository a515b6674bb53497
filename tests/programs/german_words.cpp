// The German words in texts, for the page's tests in the browser: reads
// texts, one a line (UTF-8), and writes for each a line with the German
// words it has (tests/support/GermanWords.h), separated by blanks; an empty
// line for a text without one.
#include "support/GermanWords.h"

#include <iostream>
#include <string>

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string words;
        for (const std::string& w : GermanWordsIn(line)) words += (words.empty() ? "" : " ") + w;
        std::cout << words << '\n';
    }
    return 0;
}
