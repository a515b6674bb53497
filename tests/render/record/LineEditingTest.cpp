// What an edit of a listing line starts from, shared by the window
// "Transformationen" and the page: the editor's text, the argument under a
// column (counted in characters of the UTF-8 line), and a sideways drag.
#include "render/record/ListingZoom.h"
#include "render/record/LineEditing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

RecordedCall Call(RecordedKind kind, std::vector<double> args)
{
    RecordedCall c;
    c.kind = kind;
    c.argCount = static_cast<int>(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) c.args[i] = args[i];
    return c;
}

}  // namespace

TEST(LineEditing, ArgumentsTextAsTheEditorOpensIt)
{
    EXPECT_EQ(ArgumentsText(Call(RecordedKind::Scalef, {1.9, 1.1, -0.001})), "1.90, 1.10, 0.00");
    EXPECT_EQ(ArgumentsText(Call(RecordedKind::Rotatef, {33, 0, 1, 0})), "33.00, 0.00, 1.00, 0.00");
    EXPECT_EQ(ArgumentsText(Call(RecordedKind::PushMatrix, {})), "");
}

TEST(LineEditing, ArgumentAtColumnCountsCharactersNotBytes)
{
    // "20  glScalef(1.90, 1.10, 1.50)": '(' at 12, ')' at 29.
    const std::string scale = "20  glScalef(1.90, 1.10, 1.50)";
    // After the call a drawing's text and a change's mark hold characters
    // of more than one byte; before it the indentation is spaces.
    const std::string marked = "    glScalef(3.00, 1.10, 1.50)  ← vorher glScalef(1.90, 1.10, 1.50)";
    const std::string text = "PrintText(\"Würfel, groß\", 1.00)";
    struct Case {
        const std::string* line;
        int column, argument;
    };
    for (const Case& c : {Case{&scale, 12, -1}, Case{&scale, 13, 0}, Case{&scale, 16, 0}, Case{&scale, 17, -1},
                          Case{&scale, 18, -1}, Case{&scale, 19, 1}, Case{&scale, 25, 2}, Case{&scale, 28, 2},
                          Case{&scale, 29, -1}, Case{&scale, 0, -1}, Case{&scale, 99, -1}, Case{&marked, 13, 0},
                          Case{&marked, 28, 2}, Case{&marked, 33, -1}, Case{&marked, 50, -1},
                          // "Würfel, groß\", 1.00": ü and ß take two bytes each;
                          // the comma after ß is character 24, the 1 of 1.00 is 26.
                          Case{&text, 11, 0}, Case{&text, 17, -1}, Case{&text, 22, 1}, Case{&text, 24, -1},
                          Case{&text, 26, 2}}) {
        EXPECT_EQ(ArgumentAtColumn(*c.line, c.column), c.argument) << *c.line << " column " << c.column;
    }
    EXPECT_EQ(ArgumentAtColumn("glLoadIdentity()", 15), -1);
    EXPECT_EQ(ArgumentAtColumn("no call", 2), -1);
}

TEST(LineEditing, DragMovesOneNumberInStepsOfItsKind)
{
    struct Case {
        RecordedKind kind;
        std::vector<double> start;
        int argument, dx;
        std::vector<double> after;
    };
    const std::vector<Case> cases = {
        {RecordedKind::Rotatef, {30, 0, 1, 0}, 0, 15, {45, 0, 1, 0}},           // a degree a pixel
        {RecordedKind::Rotatef, {30, 0, 1, 0}, 2, -15, {30, 0, 0.85, 0}},       // the axis: a hundredth
        {RecordedKind::Perspective, {45, 1.6, 1, 100}, 0, -5, {40, 1.6, 1, 100}},  // the field of view
        {RecordedKind::Perspective, {45, 1.6, 1, 100}, 1, 10, {45, 1.7, 1, 100}},
        {RecordedKind::Scalef, {1.9, 1.1, 1.5}, 0, 110, {3, 1.1, 1.5}},
        {RecordedKind::Translatef, {0.123456, 0, 0}, 0, 0, {0.12, 0, 0}},  // two decimals kept
        {RecordedKind::Translatef, {1, 2, 3}, 3, 50, {1, 2, 3}},           // no such argument
    };
    for (const Case& c : cases) {
        const std::vector<double> got = DraggedArguments(c.kind, c.start, c.argument, c.dx);
        ASSERT_EQ(got.size(), c.after.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.after[i], 1e-9) << "argument " << i << " of case dx " << c.dx;
    }
}

TEST(ListingZoom, StepsOfAnEighthFromFifteenPixelsHeldToTheirRange)
{
    EXPECT_EQ(ListingFontPixels(0), 15);
    EXPECT_EQ(ListingFontPixels(1), 17);   // 16.875
    EXPECT_EQ(ListingFontPixels(-3), 11);  // 10.53
    EXPECT_EQ(ListingFontPixels(10), 49);  // 48.7
    EXPECT_EQ(ListingFontPixels(11), ListingFontPixels(10));
    EXPECT_EQ(ListingFontPixels(-9), ListingFontPixels(-3));
    for (int step = kListingZoomMin; step < kListingZoomMax; ++step)
        EXPECT_LT(ListingFontPixels(step), ListingFontPixels(step + 1)) << step;
    EXPECT_EQ(ListingZoomStep(-4), -3);
    EXPECT_EQ(ListingZoomStep(4), 4);
}
