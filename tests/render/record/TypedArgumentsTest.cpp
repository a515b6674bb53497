// The arguments typed into a line of the window "Transformationen": numbers
// with a decimal point between commas are read whatever the locale; a part
// that is no number, nothing between two commas or a number beyond a double
// is refused with the reason the window shows beside the line.
#include "render/record/RefusalText.h"
#include "render/record/TypedArguments.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

namespace {

struct Typed {
    std::string text;
    std::vector<double> args;  // read
    std::string german;        // refused: what the window says (args then unread)
};

// A locale whose decimal separator is a comma, as a German one.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

}  // namespace

TEST(TypedArguments, ReadOrSayWhyNot)
{
    const std::vector<Typed> cases = {
        {"3, 1.1, 1.1", {3, 1.1, 1.1}, ""},
        {"3,1.1,1.1", {3, 1.1, 1.1}, ""},
        {"  -2.5e1 ,\t+4, .5, 5., 1E2", {-25, 4, 0.5, 5, 100}, ""},
        {"1,5", {1, 5}, ""},  // commas part the numbers
        {"1e-400", {0}, ""},  // too close to 0 for a double: 0
        {"", {}, ""},         // none: how many are wanted is the change's to say
        {"   ", {}, ""},
        {"abc", {}, "„abc“ ist keine Zahl"},
        {"1, abc, 2", {}, "„abc“ ist keine Zahl"},
        {"nan", {}, "„nan“ ist keine Zahl"},
        {"inf", {}, "„inf“ ist keine Zahl"},
        {"-infinity", {}, "„-infinity“ ist keine Zahl"},
        {"1.2.3", {}, "„1.2.3“ ist keine Zahl"},
        {"0x10", {}, "„0x10“ ist keine Zahl"},
        {"1e", {}, "„1e“ ist keine Zahl"},
        {".", {}, "„.“ ist keine Zahl"},
        {"3 4, 1, 1", {}, "„3 4“ ist keine Zahl"},
        {"3,,1", {}, "Zahl 2 fehlt"},
        {"3, 1,", {}, "Zahl 3 fehlt"},
        {"1e400", {}, "Zahl 1 zu groß (höchstens 1.8e+308)"},
        {"1, -1e400", {}, "Zahl 2 zu groß (höchstens 1.8e+308)"},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        std::vector<double> args{42};
        ChangeRefusal why;
        const bool read = ReadTypedArguments(c.text, args, why);
        EXPECT_EQ(read, c.german.empty());
        if (read) {
            ASSERT_EQ(args.size(), c.args.size());
            for (std::size_t i = 0; i < args.size(); ++i) EXPECT_DOUBLE_EQ(args[i], c.args[i]) << i;
        } else {
            EXPECT_EQ(GermanText(why), c.german);
        }
    }
}

// The reason names the argument and what was typed for it, for the snapshot
// tool's words too.
TEST(TypedArguments, RefusalNamesTheArgument)
{
    std::vector<double> args;
    ChangeRefusal why;
    ASSERT_FALSE(ReadTypedArguments("1, 2, zwei", args, why));
    EXPECT_EQ(why.reason, ChangeRefusal::NotANumber);
    EXPECT_EQ(why.argument, 2);
    EXPECT_EQ(why.typed, "zwei");
    ASSERT_FALSE(ReadTypedArguments("1e999, 0", args, why));
    EXPECT_EQ(why.reason, ChangeRefusal::TooLarge);
    EXPECT_EQ(why.argument, 0);
}

// A program whose locale writes a decimal comma still reads "1.5" as one and
// a half.
TEST(TypedArguments, DecimalPointWhateverTheLocale)
{
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    std::vector<double> args;
    ChangeRefusal why;
    const bool read = ReadTypedArguments("1.5, -0.25", args, why);
    std::locale::global(before);
    ASSERT_TRUE(read) << GermanText(why);
    EXPECT_EQ(args, (std::vector<double>{1.5, -0.25}));
}
