// Changes named by the listing's lines (--change, --drop, --swap; the
// address's aendern, aus, tauschen): their text read and written, made on
// the changes by the same rules as the window's, and written back from the
// changes in force so that making them again from none gives the same
// changes. On frames laid out by hand: no drawing needed.
#include "render/record/ListedChanges.h"

#include "render/record/RefusalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using K = RecordedKind;

// A frame's lines: a projection, a camera, then pushes and pops around
// translations, rotations, scales and drawings.
FrameLayout Layout(std::initializer_list<K> kinds)
{
    FrameLayout layout;
    for (const K k : kinds) layout.push_back({k, GL_MODELVIEW});
    return layout;
}

const FrameLayout kFrame = Layout({K::Clear, K::Viewport, K::Perspective, K::LoadIdentity, K::LookAt, K::PushMatrix,
                                   K::Translatef, K::Rotatef, K::Scalef, K::ColorCube, K::PopMatrix,
                                   K::PushMatrix, K::Rotatef, K::Translatef, K::Rotated, K::ColorCube,
                                   K::PopMatrix});

// Everything the changes hold: the changed calls and the order of the rows.
std::string Held(const CallChanges& c, const FrameLayout& layout)
{
    std::string text;
    for (const CallChanges::Made& m : c.MadeCalls()) {
        text += std::to_string(m.ordinal);
        text += m.off ? " off args" : " args";
        for (const double a : m.args) {
            text += ' ';
            text += NumberText(a);
        }
        text += "; ";
    }
    text += "order";
    for (int r = 0; r < static_cast<int>(layout.size()); ++r) {
        text += ' ';
        text += std::to_string(c.OrdinalOfRow(r));
    }
    return text;
}

CallChanges Made(const std::vector<ListedChange>& listed, const FrameLayout& layout)
{
    CallChanges c;
    for (const ListedChange& l : listed) {
        ChangeRefusal why;
        EXPECT_TRUE(MakeListedChange(c, layout, l, why)) << ListedChangeText(l) << ": " << EnglishText(why);
    }
    return c;
}

}  // namespace

TEST(ListedChanges, ReadsTheTextOfEachKind)
{
    struct Case {
        ListedChange::Kind kind;
        const char* text;
        ListedText read;
        int line;
        std::vector<double> args;
    };
    const double tiny = 1e-3;
    const Case cases[] = {
        {ListedChange::Change, "20:3,1.1,1.1", ListedText::Read, 20, {3, 1.1, 1.1}},
        {ListedChange::Change, "+7:-60.5,.5,1.,+0,-1E+2", ListedText::Read, 7, {-60.5, 0.5, 1, 0, -100}},
        {ListedChange::Change, "20:1e-3", ListedText::Read, 20, {tiny}},
        {ListedChange::Change, "0:1", ListedText::Read, 0, {1}},  // refused when made
        {ListedChange::Drop, "21", ListedText::Read, 21, {}},
        {ListedChange::Swap, "-2", ListedText::Read, -2, {}},
        {ListedChange::Change, "20", ListedText::Malformed, 0, {}},
        {ListedChange::Change, "20:", ListedText::Malformed, 0, {}},
        {ListedChange::Change, "20:1,,2", ListedText::Malformed, 0, {}},
        {ListedChange::Change, "20:1, 2", ListedText::Malformed, 0, {}},
        {ListedChange::Change, "20:nan", ListedText::Malformed, 0, {}},
        {ListedChange::Change, "20:1e999", ListedText::Malformed, 0, {}},
        {ListedChange::Change, "20:0x10", ListedText::Malformed, 0, {}},
        {ListedChange::Change, "x:1", ListedText::LineMalformed, 0, {}},
        {ListedChange::Change, ":1", ListedText::LineMalformed, 0, {}},
        {ListedChange::Drop, "", ListedText::LineMalformed, 0, {}},
        {ListedChange::Drop, "+-3", ListedText::LineMalformed, 0, {}},
        {ListedChange::Drop, "2.5", ListedText::LineMalformed, 0, {}},
        {ListedChange::Swap, "3000000000", ListedText::LineOutOfRange, 0, {}},
        {ListedChange::Swap, "-3000000000", ListedText::LineOutOfRange, 0, {}},
    };
    for (const Case& c : cases) {
        ListedChange read{ListedChange::Swap, -99, {42}};
        EXPECT_EQ(ReadListedChange(c.kind, c.text, read), c.read) << c.text;
        if (c.read == ListedText::Read)
            EXPECT_EQ(read, (ListedChange{c.kind, c.line, c.args})) << c.text;
        else
            EXPECT_EQ(read, (ListedChange{ListedChange::Swap, -99, {42}})) << c.text << ": left as it was";
    }
}

TEST(ListedChanges, NumbersAreWrittenShortAndReadBackExactly)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{3, "3"},           {1.1, "1.1"},     {-60.5, "-60.5"}, {0.1 + 0.2, "0.30000000000000004"},
                          {1e38, "1e+38"},    {-1e-300, "-1e-300"}, {0, "0"},     {1.1f, "1.100000023841858"},
                          {std::numeric_limits<float>::max(), "3.4028234663852886e+38"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text);
        ListedChange read;
        ASSERT_EQ(ReadListedChange(ListedChange::Change, "1:" + NumberText(c.value), read), ListedText::Read);
        EXPECT_EQ(read.args[0], c.value) << c.text;
    }
    EXPECT_EQ(ListedChangeText({ListedChange::Change, 20, {3, 1.1, 1.1}}), "20:3,1.1,1.1");
    EXPECT_EQ(ListedChangeText({ListedChange::Drop, 21, {}}), "21");
    EXPECT_EQ(ListedChangeText({ListedChange::Swap, 19, {}}), "19");
}

TEST(ListedChanges, AreMadeAsTheWindowMakesThem)
{
    // Line 9 is glScalef, 7 glTranslatef, 6 the first push; 8 and 9 swapped.
    CallChanges listed = Made({{ListedChange::Change, 9, {3, 1.1, 1.1}},
                               {ListedChange::Drop, 6, {}},
                               {ListedChange::Swap, 8, {}}},
                              kFrame);
    CallChanges window;
    ChangeRefusal why;
    ASSERT_TRUE(window.SetArguments(kFrame, 8, {3, 1.1, 1.1}, why));
    ASSERT_TRUE(window.SetOff(kFrame, 5, true, why));
    ASSERT_TRUE(window.Move(kFrame, 7, false, why));
    EXPECT_EQ(Held(listed, kFrame), Held(window, kFrame));
    EXPECT_EQ(Held(listed, kFrame), "5 off args; 8 args 3 1.1 1.1; order 0 1 2 3 4 5 6 8 7 9 10 11 12 13 14 15 16");
}

TEST(ListedChanges, ARefusedChangeSaysWhyAndChangesNothing)
{
    struct Case {
        ListedChange change;
        const char* why;
    };
    const Case cases[] = {
        {{ListedChange::Change, 9, {3, 1.1}}, "line 9: glScalef() takes 3 arguments, not 2"},
        {{ListedChange::Change, 10, {1}}, "line 10: DrawColorCube() cannot be changed"},
        {{ListedChange::Change, 0, {1}}, "line 0 does not exist (lines start at 1)"},
        {{ListedChange::Drop, 18, {}}, "line 18 does not exist (the listing has 17 lines)"},
        {{ListedChange::Drop, 2, {}}, "line 2: glViewport() cannot be left out"},
        {{ListedChange::Swap, 9, {}}, "line 10: DrawColorCube() cannot be moved"},
        {{ListedChange::Swap, 17, {}}, "line 17: no line after it to swap with"},
    };
    for (const Case& c : cases) {
        CallChanges changes;
        ChangeRefusal why;
        EXPECT_FALSE(MakeListedChange(changes, kFrame, c.change, why)) << ListedChangeText(c.change);
        EXPECT_EQ(EnglishText(why), c.why);
        EXPECT_TRUE(changes.Empty());
    }
}

// Whatever the changes hold, the listed changes written from them make it
// again from none; each case is made the way the window's user makes it.
TEST(ListedChanges, WrittenFromTheChangesTheyMakeThemAgain)
{
    const std::vector<std::vector<ListedChange>> cases = {
        {},
        {{ListedChange::Change, 5, {0, 5, 5, 0, 0, 0, 0, 1, 0}}},
        // A pop left out leaves its push's pair out: written at the push.
        {{ListedChange::Drop, 17, {}}},
        // A call moved down two lines and another up, then changed where it is now.
        {{ListedChange::Swap, 13, {}}, {ListedChange::Swap, 14, {}}, {ListedChange::Swap, 8, {}},
         {ListedChange::Swap, 7, {}}, {ListedChange::Change, 7, {2, 2, 2}}, {ListedChange::Drop, 12, {}}},
        // Swapped and swapped back: nothing.
        {{ListedChange::Swap, 7, {}}, {ListedChange::Swap, 7, {}}},
        {{ListedChange::Change, 3, {30, 1.5, 1, 100}}, {ListedChange::Drop, 4, {}}, {ListedChange::Swap, 14, {}}},
    };
    for (const auto& listed : cases) {
        const CallChanges original = Made(listed, kFrame);
        const std::vector<ListedChange> written = ListedChangesOf(original, kFrame);
        const CallChanges again = Made(written, kFrame);
        std::string text;
        for (const ListedChange& l : written) text += ListedChangeText(l) + " ";
        EXPECT_EQ(Held(again, kFrame), Held(original, kFrame)) << text;
        EXPECT_EQ(again.Empty(), original.Empty());
    }
    // The moves of a call down two lines are written as the two swaps.
    const std::vector<ListedChange> down = {{ListedChange::Swap, 13, {}}, {ListedChange::Swap, 14, {}}};
    EXPECT_EQ(ListedChangesOf(Made(down, kFrame), kFrame), down);
}

// A change made for a call whose place now holds another kind (the
// example's frame changed since) is not in force, and not written.
TEST(ListedChanges, AChangeNotInForceIsNotWritten)
{
    const CallChanges changes = Made({{ListedChange::Change, 9, {3, 1, 1}}, {ListedChange::Drop, 6, {}}}, kFrame);
    FrameLayout other = kFrame;
    other[8].kind = K::Translatef;
    EXPECT_EQ(ListedChangesOf(changes, other), (std::vector<ListedChange>{{ListedChange::Drop, 6, {}}}));
    EXPECT_TRUE(ListedChangesOf(changes, FrameLayout(kFrame.begin(), kFrame.begin() + 4)).empty());
}
