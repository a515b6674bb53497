// The tools' one reader of whole numbers: what reads, what is no number and
// what lies outside the range asked for.
#include "tools/common/ParseInt.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(ReadInt, WholeNumbersMalformedTextsAndRanges)
{
    struct Read {
        const char* text;
        int value;
    };
    for (const Read& c : {Read{"12", 12}, Read{"+7", 7}, Read{"-3", -3}, Read{"0", 0}, Read{"-10", -10}}) {
        int value = -1000;
        EXPECT_EQ(ReadInt(c.text, -10, 100, value), IntText::Read) << "'" << c.text << "'";
        EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    }
    // Outside -10 .. 100, or outside what an int holds; and no number at all.
    // Neither changes the value.
    for (const char* text : {"-11", "101", "2147483648", "-99999999999999999999"}) {
        int value = -1000;
        EXPECT_EQ(ReadInt(text, -10, 100, value), IntText::OutOfRange) << "'" << text << "'";
        EXPECT_EQ(value, -1000) << "'" << text << "'";
    }
    for (const char* text : {"", "+", "-", "+-5", "--5", "1.5", " 5", "5 ", "0x10", "ten", "12abc"}) {
        int value = -1000;
        EXPECT_EQ(ReadInt(text, -10, 100, value), IntText::Malformed) << "'" << text << "'";
        EXPECT_EQ(value, -1000) << "'" << text << "'";
    }
}

TEST(ParseInt, TheWholeRangeOfTheType)
{
    long long big = 0;
    EXPECT_TRUE(ParseInt("-9223372036854775808", big));
    EXPECT_EQ(big, INT64_MIN);
    int small = 0;
    EXPECT_FALSE(ParseInt("2147483648", small));
    EXPECT_TRUE(ParseInt("+2147483647", small));
    EXPECT_EQ(small, 2147483647);
    EXPECT_FALSE(ParseInt("", small));
}
