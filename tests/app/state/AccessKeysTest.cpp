// The access keys of the table of the examples: where a key stands in its
// caption, the character underlined there. (That the keys differ where they
// must is checked as the table is compiled; that every key is in its caption,
// in both languages, is the catalogue's test.)
#include "app/state/Examples.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(AccessKeys, AccessKeyAtTable)
{
    constexpr std::size_t none = std::string_view::npos;
    struct Row {
        std::string_view caption;
        char key;
        std::size_t at;
    };
    const Row rows[] = {
        {"Beispiele 5.4 + 5.7  ||", '4', 12},
        {"Beispiele 5.4 + 5.7  ||", '7', 18},
        {"Beispiel 5.25 ||", '5', 9},  // the first of two
        {"Ende", 'E', 0},
        {"Ende", 'e', 0},  // a letter in either case
        {"Ende", 'D', 2},
        {"Ende", 'x', none},
        {"W\xfcrfel", '\xdc', none},  // only ASCII letters have a case here
        {"", 'a', none},
    };
    for (const Row& r : rows) EXPECT_EQ(AccessKeyAt(r.caption, r.key), r.at) << r.caption << " " << r.key;
}
