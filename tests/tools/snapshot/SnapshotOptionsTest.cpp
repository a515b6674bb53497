// The snapshot tool's command line: what it reads, and the one line it gives
// for each bad argument (which the tool prints with a hint to --help).
#include "tools/snapshot/SnapshotOptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Splits at white space only and knows no quotes, so an argument with a space in it, or an empty
// one, cannot be written in these tests.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

TEST(SnapshotOptions, ReadsEveryOption)
{
    std::string error;
    // Puts the options into one line to show that they do not disturb each other. The negative
    // speed and the -20 among the values must be read as numbers, not as further options.
    const auto o = ParseSnapshotOptions(
        Words("5.23 --out a.png --size 640x400 --outer-width 700 --parallel --axes --motion z --motion-off --speed -3 "
              "--values 2,-20,0 --after 5.4,0,5.25 --ticks 12 --frames 3 --pixel-ratio 2 --explain a.txt"),
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->example, ExampleItem::Fall32);
    EXPECT_EQ(o->out, "a.png");
    EXPECT_EQ(o->width, 640);
    EXPECT_EQ(o->height, 400);
    EXPECT_EQ(o->outerWidth, 700);
    EXPECT_TRUE(o->parallel && o->axes && o->motionOff);
    // Motions are held as numbers: in the order none, x, y, z, all, counted from 0, z is 3.
    EXPECT_EQ(o->motion, 3);
    EXPECT_EQ(o->speed, -3);
    // values may be absent, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(o->values);
    EXPECT_EQ(o->values->Wert2, -20);
    ASSERT_EQ(o->after.size(), 3u);
    EXPECT_EQ(o->after[0], ExampleItem::Fall1);
    // The 0 in "5.4,0,5.25" stands for no example. It stays in the list as an empty entry, so the
    // list has three entries and the order is kept.
    EXPECT_FALSE(o->after[1]);
    EXPECT_EQ(o->after[2], ExampleItem::Fall41);
    EXPECT_EQ(o->ticks, 12);
    EXPECT_EQ(o->frames, 3);
    EXPECT_EQ(o->pixelRatio, 2);
    EXPECT_EQ(o->explain, "a.txt");

    // A name without an ending, or an ending that is no picture type, is a PNG's.
    for (const char* out : {"frame", "tmp.Xy12ab/frame", "shot.v2", "A.PNG", ".hidden"})
        EXPECT_TRUE(ParseSnapshotOptions({"0", "--out", out}, error)) << out << ": " << error;
}

// Each case must be refused with exactly the text given, so a change to the wording of a message
// has to be made here too.
TEST(SnapshotOptions, EachBadArgumentSaysWhatIsWrong)
{
    struct Case {
        const char* args;
        const char* message;
    };
    // Malformed and out of range are kept apart: 12x lacks a height, while 0x100 reads as width 0
    // and height 100 and fails the range. Size and pixel ratio are also checked together: 4097
    // passes alone, but times 2 it is 8194, above 8192. File names are compared as paths, so
    // sub/../a.png and ./a.png are the same file, and with 12 frames anim-0012.png is already a
    // picture's name. A line of 0 or -2 does not exist, whereas 3000000000 does not fit an int;
    // 1e999 is too large for a double and counts as malformed.
    const Case cases[] = {
        {"5.5 --out a.png", "unknown example '5.5'"},
        {"--out a.png", "no example given"},
        {"5.4 5.7 --out a.png", "more than one example given: '5.7'"},
        {"5.4", "--out FILE is required"},
        {"5.4 --out a.png --colour red", "unknown option '--colour'"},
        {"5.4 --out a.png --language xx", "unknown language 'xx' (de or en)"},
        {"5.4 --out a.png --language EN", "unknown language 'EN' (de or en)"},
        {"5.4 --out a.png --language", "--language needs de or en"},
        {"5.4 --out a.jpg", "--out 'a.jpg': the tool writes PNG only (give a name ending in .png)"},
        {"5.4 --out dir/Pendel.GIF", "--out 'dir/Pendel.GIF': the tool writes PNG only (give a name ending in .png)"},
        {"5.4 --out a.png --size 12x", "malformed size '12x' (expected WxH, e.g. 1920x1040)"},
        {"5.4 --out a.png --size 12", "malformed size '12' (expected WxH, e.g. 1920x1040)"},
        {"5.4 --out a.png --size 0x100", "size '0x100' out of range (1 to 8192 each way)"},
        {"5.4 --out a.png --size 100x9000", "size '100x9000' out of range (1 to 8192 each way)"},
        {"5.4 --out a.png --size 4097x100 --pixel-ratio 2",
         "the picture (size times pixel ratio) is at most 8192x8192"},
        {"5.4 --out a.png --outer-width -1", "outer width '-1' out of range (0 or more)"},
        {"5.4 --out a.png --outer-width wide", "malformed outer width 'wide' (a whole number)"},
        {"5.4 --out a.png --motion w", "unknown motion 'w' (none, x, y, z or all)"},
        {"5.4 --out a.png --speed fast", "malformed speed 'fast' (a whole number)"},
        {"5.4 --out a.png --speed 3000000000", "speed '3000000000' out of range (-2147483648 to 2147483647)"},
        {"5.4 --out a.png --values 1,2", "malformed values '1,2' (expected V1,V2,V3)"},
        {"5.4 --out a.png --values 1,x,3", "malformed values '1,x,3' (expected V1,V2,V3)"},
        {"5.4 --out a.png --values 1,2,2147483648",
         "values '1,2,2147483648' out of range (each -2147483648 to 2147483647)"},
        {"5.4 --out a.png --after 5.7,9", "unknown example '9' in --after"},
        {"5.4 --out a.png --ticks -1", "tick count '-1' out of range (0 or more)"},
        {"5.4 --out a.png --frames 0", "frame count '0' out of range (1 to 9999)"},
        {"5.4 --out a.png --frames 10000", "frame count '10000' out of range (1 to 9999)"},
        {"5.4 --out a.png --frames ten", "malformed frame count 'ten' (a whole number from 1 to 9999)"},
        {"5.4 --out a.png --frames", "--frames needs a number"},
        {"5.4 --out a.png --pixel-ratio 0", "pixel ratio '0' out of range (1 to 4)"},
        {"5.4 --out a.png --pixel-ratio 5", "pixel ratio '5' out of range (1 to 4)"},
        {"5.4 --out a.png --pixel-ratio 1.5", "malformed pixel ratio '1.5' (a whole number from 1 to 4)"},
        {"5.4 --out a.png --pixel-ratio", "--pixel-ratio needs a number"},
        {"5.4 --out a.png --explain", "--explain needs a file name"},
        {"5.4 --out a.png --explain a.png", "--explain 'a.png' names the file of a picture ('a.png')"},
        {"5.4 --out sub/../a.png --explain ./a.png",
         "--explain './a.png' names the file of a picture ('sub/../a.png')"},
        {"5.4 --out anim.png --frames 12 --explain anim-0012.png",
         "--explain 'anim-0012.png' names the file of a picture ('anim-0012.png')"},
        {"5.4 --out a.png --change 14", "malformed change '14' (expected LINE:ARGS, e.g. 20:3,1.1,1.1)"},
        {"5.4 --out a.png --change 14:3,,1", "malformed change '14:3,,1' (expected LINE:ARGS, e.g. 20:3,1.1,1.1)"},
        {"5.4 --out a.png --change 14:3,1e999,1",
         "malformed change '14:3,1e999,1' (expected LINE:ARGS, e.g. 20:3,1.1,1.1)"},
        {"5.4 --out a.png --change 14:3,1;5", "malformed change '14:3,1;5' (expected LINE:ARGS, e.g. 20:3,1.1,1.1)"},
        {"5.4 --out a.png --change 6:", "malformed change '6:' (expected LINE:ARGS, e.g. 20:3,1.1,1.1)"},
        {"5.4 --out a.png --change x:1", "malformed line 'x:1' (a line number of --explain)"},
        {"5.4 --out a.png --change", "--change needs LINE:ARGS"},
        {"5.4 --out a.png --drop 0", "--drop '0': line 0 does not exist (lines start at 1)"},
        {"5.4 --out a.png --change 0:3,1,1", "--change '0:3,1,1': line 0 does not exist (lines start at 1)"},
        {"5.4 --out a.png --swap -2", "--swap '-2': line -2 does not exist (lines start at 1)"},
        {"5.4 --out a.png --drop 3000000000", "line '3000000000' out of range (1 to 2147483647)"},
        {"5.4 --out a.png --swap", "--swap needs a line number"},
    };
    for (const Case& c : cases) {
        // New for each case, so a message left from the case before cannot pass for this one.
        std::string error;
        EXPECT_FALSE(ParseSnapshotOptions(Words(c.args), error)) << c.args;
        EXPECT_EQ(error, c.message) << c.args;
    }
    // The frames' names not taken by the listing are free for it.
    std::string error;
    // The frame number in the name has four digits, enough for the limit of 9999 frames; 0013 is
    // the first number past the twelfth frame.
    EXPECT_TRUE(ParseSnapshotOptions(Words("5.4 --out anim.png --frames 12 --explain anim-0013.png"), error)) << error;
}

TEST(SnapshotOptions, ReadsTheChangesInTheirOrder)
{
    std::string error;
    const auto o = ParseSnapshotOptions(Words("5.24 --out a.png --change 22:-60.5,1,0,+0 --swap 13 --drop 11"), error);
    ASSERT_TRUE(o) << error;
    ASSERT_EQ(o->changes.size(), 3u);
    EXPECT_EQ(o->changes[0].kind, SnapshotChange::Change);
    EXPECT_EQ(o->changes[0].line, 22);
    // Arguments are read as doubles, with a fraction and either sign allowed: -60.5 stays as it is
    // and +0 becomes 0.
    EXPECT_EQ(o->changes[0].args, (std::vector<double>{-60.5, 1, 0, 0}));
    // Keeps the option as it was typed, +0 included, in the same quoted form with which the
    // messages about lines that do not exist begin.
    EXPECT_EQ(o->changes[0].given, "--change '22:-60.5,1,0,+0'");
    EXPECT_EQ(o->changes[1].kind, SnapshotChange::Swap);
    EXPECT_EQ(o->changes[1].line, 13);
    EXPECT_EQ(o->changes[2].kind, SnapshotChange::Drop);
    EXPECT_EQ(o->changes[2].line, 11);
}

TEST(SnapshotOptions, HelpNamesEveryExampleOfTheTable)
{
    const std::string usage = SnapshotUsage();
    std::string numbers;
    // Builds the expected list from the table itself, with a space before each number. An example
    // added to kExamples must therefore appear in the help too, in the table's order, or the
    // search below fails.
    for (const ExampleInfo& e : kExamples) numbers += " " + std::string(e.Number);
    EXPECT_NE(usage.find("example number as in the menu:" + numbers + ", or 0 for none\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("PNG only"), std::string::npos);
}
