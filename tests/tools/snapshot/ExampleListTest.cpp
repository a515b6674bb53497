// --list-examples: one line per example of the table, tab-separated, the
// texts in UTF-8.
#include "tools/snapshot/ExampleList.h"

#include "app/state/Examples.h"
#include "tests/support/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Fields(const std::string& line)
{
    // Starts with one empty field, so n tabs give n + 1 fields and empty ones keep their place:
    // "a", two tabs and "b" give three fields, the middle one empty.
    std::vector<std::string> out(1);
    for (char c : line)
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

TEST(ExampleList, OneLinePerExampleOfTheTable)
{
    const std::string text = ExampleListText();
    ASSERT_FALSE(text.empty());
    // Checked on the raw text, because TextLines gives the same lines whether or not the last one
    // ends in a line break.
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = TextLines(text);
    ASSERT_EQ(lines.size(), kExampleCount);
    for (std::size_t i = 0; i < kExampleCount; ++i) {
        const std::vector<std::string> f = Fields(lines[i]);
        // Stops the test on a short line, before the fields are indexed. The last two fields are
        // only counted here; TextsInUtf8 compares them for two examples.
        ASSERT_EQ(f.size(), 6u) << lines[i];
        EXPECT_EQ(f[0], kExamples[i].Number);
        EXPECT_EQ(f[1], std::to_string(kExamples[i].Id));
        EXPECT_EQ(f[2], std::to_string(Index(kExamples[i].Menu)));
        EXPECT_EQ(f[3], kExamples[i].Name);
    }
}

// The first and the last line as they are, the u with diaeresis in UTF-8.
TEST(ExampleList, TextsInUtf8)
{
    const std::vector<std::string> lines = TextLines(ExampleListText());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(),
              "5.4\t1\t0\tScaling\tBeispiel 5.4 (Skalierung eines W\xc3\xbc"
              "rfels)\tBeispiele 5.4 + 5.7  ||");
    EXPECT_EQ(lines.back(),
              "5.25\t41\t4\tCubeOfCubes\tBeispiel 5.25 (Aus W\xc3\xbcrfeln bestehender rotierender W\xc3\xbc"
              "rfel)\tBeispiel 5.25 ||");
}

}  // namespace
