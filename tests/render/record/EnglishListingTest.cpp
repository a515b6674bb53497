// The window Transformationen's listing in English: what "Kopieren" copies
// and --explain writes (heading, numbered lines, details of a line), the
// marks of a changed line and the reasons of a refused change. The English
// text says what the German says: the same lines, the same numbers and
// matrices, no German word but in the texts the example prints.
#include "support/ExampleNames.h"
#include "support/GLFixture.h"
#include "support/GermanWords.h"
#include "support/TextLines.h"

#include "app/state/ListingHeading.h"
#include "app/state/texts/Language.h"
#include "render/record/CallListing.h"
#include "render/record/CallRecord.h"
#include "render/record/LineDetails.h"
#include "render/record/ListingNumber.h"
#include "render/record/RefusalText.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

// English while it lives, German again after.
struct InEnglish {
    // The language is shared state that CopyText, ChangeText and WindowText read when they are
    // called, so the scope of this object decides which calls answer in English. The destructor
    // sets German outright instead of restoring an earlier value, so a nested one would end
    // English for the outer one too.
    InEnglish() { SetLanguage(Language::English); }
    ~InEnglish() { SetLanguage(Language::German); }
};

// A line without the strings in quotes: the texts glPrint passes are the
// picture's, in the picture's language.
std::string OutsideQuotes(const std::string& line)
{
    // The quote marks stay and only what is between them goes: a line with ("Würfel", 1.00)
    // becomes ("", 1.00), so words and numbers outside the string are still checked.
    return std::regex_replace(line, std::regex("\"[^\"]*\""), "\"\"");
}

// The numbers of a line, in their order.
std::vector<std::string> Numbers(const std::string& line)
{
    // Sign, decimals and exponent belong to one match, so 3.4e+38 is one number and not two.
    // Digits inside names count too: GL_LIGHT2 gives 2. The regex is static because it is costly
    // to build and this runs for each line compared.
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?)");
    std::vector<std::string> found;
    for (std::sregex_iterator m(line.begin(), line.end(), number), end; m != end; ++m) found.push_back(m->str());
    return found;
}

// Matches the whole line, so it suits lines whose text is fully known.
bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// For lines whose beginning is fixed while the rest depends on the example's state, such as on or
// off.
bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

// The result is a row counted from 0, as CopyText takes it, or -1 if no call has a matrix of its
// own. Since -1 also asks CopyText for the end of the frame, the caller has to rule it out first.
int FirstOwnMatrixRow(const CallRecord& record)
{
    for (std::size_t i = 0; i < record.Calls().size(); ++i)
        if (OwnMatrix(record.Calls()[i])) return static_cast<int>(i);
    return -1;
}

// Each example is recorded once and the record is then put into words in both languages, so a
// difference between the texts can only come from the wording.
class EnglishListing : public GLFixture, public ::testing::WithParamInterface<ExampleItem> {
protected:
    // The example with its axes, turning about all axes, after three ticks.
    void RecordExample()
    {
        Select(GetParam());
        state::CheckBox1Click(DemoState);
        state::RadioGroup1Click(DemoState, 4);
        // The ticks come before the recording starts, so the record holds just the one frame drawn
        // after them.
        for (int i = 0; i < kTicks; ++i) Tick();
        // Recording lasts as long as this object, which therefore has to be alive when Frame()
        // runs.
        const RecordThisFrame recording(&record);
        Frame();
    }

    // The text is made anew at each call, in the language in force at that moment. A row of -1
    // gives the state at the end of the frame.
    std::string Copied(int row) const { return CopyText(ListingHeading(DemoState, kTicks), record, row); }

    // Used both for ticking and for the heading, so the heading fits the recorded frame.
    static constexpr int kTicks = 3;
    CallRecord record;
};

}  // namespace

TEST_P(EnglishListing, SaysWhatTheGermanSaysInEnglishWords)
{
    RecordExample();
    ASSERT_GT(record.Calls().size(), 3u);
    const int own = FirstOwnMatrixRow(record);
    ASSERT_GE(own, 0) << "an example without a matrix call";
    const int last = static_cast<int>(record.Calls().size()) - 1;
    // A row with its own matrix, the last row and the end of the frame; the first and the last of
    // these bring detail lines that are checked further down.
    for (const int row : {own, last, -1}) {
        SCOPED_TRACE("row " + std::to_string(row));
        const std::vector<std::string> german = TextLines(Copied(row));
        std::vector<std::string> english;
        {
            // The inner block ends English before the next row; without it the next German text
            // would be made in English as well.
            const InEnglish inEnglish;
            english = TextLines(Copied(row));
        }
        // Has to stop the test on failure, because the loop below uses one index for both texts.
        ASSERT_EQ(english.size(), german.size());
        int stateLines = 0;
        for (std::size_t i = 0; i < english.size(); ++i) {
            SCOPED_TRACE(english[i]);
            // Compared with an empty list instead of asking whether it is empty, so a failure
            // prints the words found.
            EXPECT_EQ(GermanWordsIn(OutsideQuotes(english[i])), std::vector<std::string>{}) << german[i];
            // The same numbers: line numbers, arguments, matrix cells, state values.
            EXPECT_EQ(Numbers(english[i]), Numbers(german[i])) << german[i];
            // Checked in both directions: an English mark is wrong where the German line has none.
            const bool marked = german[i].ends_with("  — Zustand");
            EXPECT_EQ(english[i].ends_with("  — State"), marked);
            stateLines += marked;
        }
        // Without this the comparison of marks would also pass if no line were marked at all.
        EXPECT_GT(stateLines, 0) << "no state line to compare";
        EXPECT_EQ(english[0], "Transformations – Example " + std::string(Example(GetParam()).Number));
        EXPECT_TRUE(HasLine(english, "Projection: Perspective projection"));
        EXPECT_TRUE(HasLine(english, "Motion: all axes"));
        EXPECT_TRUE(HasLine(english, "Modelview matrix:"));
        EXPECT_TRUE(HasLine(english, "Projection matrix:"));
        EXPECT_TRUE(HasLine(english, "State:"));
        EXPECT_TRUE(HasLineStarting(english, "Lighting (GL_LIGHTING): "));
        EXPECT_TRUE(HasLineStarting(english, "Back-face culling (GL_CULL_FACE): "));
        if (row == own) {
            const std::string mode = GLEnumName(record.Calls()[static_cast<std::size_t>(own)].matrixMode);
            EXPECT_TRUE(HasLine(english, "Matrix before (" + mode + "):"));
        }
        if (row < 0) EXPECT_TRUE(HasLine(english, "In force at the end of the frame"));
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, EnglishListing, ::testing::ValuesIn(AllExampleItems()),
                         [](const ::testing::TestParamInfo<ExampleItem>& info) { return ExampleTestName(info.param); });

// A changed line's marks after "  ← ", each in its language, and the state
// in force word for word.
TEST(EnglishListingWords, MarksAndStateNames)
{
    RecordedCall scaled;
    scaled.kind = RecordedKind::Scaled;
    scaled.argCount = 3;
    // The arguments differ from the passed values below, so the expected texts show which is used
    // where: the line lists 2.00 three times, the mark after it 1.00, 0.50, 1.00.
    scaled.args[0] = scaled.args[1] = scaled.args[2] = 2;
    ChangeNote note;
    // All three at once, to fix the order of the parts and the commas between them.
    note.off = note.moved = note.changed = true;
    note.ordinal = 4;
    note.count = 3;
    note.passed[0] = 1;
    note.passed[1] = 0.5;
    note.passed[2] = 1;
    const std::string moved = std::to_string(ListingNumber(4));
    EXPECT_EQ(ChangeText(scaled, note),
              "ausgeschaltet, verschoben von Zeile " + moved + ", vorher glScaled(1.00, 0.50, 1.00)");
    StateInForce s;
    // Lights 0 and 2 with a gap at 1, so the names must follow the index. What isn't set here
    // keeps its default, which the lines after the first are checked against.
    s.lights[0] = s.lights[2] = true;
    s.lighting = true;
    // Taken before English is switched on, which then holds to the end of the test.
    const std::string german = StateInForceText(s);
    const InEnglish inEnglish;
    EXPECT_EQ(ChangeText(scaled, note), "left out, moved from line " + moved + ", was glScaled(1.00, 0.50, 1.00)");
    EXPECT_EQ(ListingLine(scaled, &note), "glScaled(2.00, 2.00, 2.00)  ← " + ChangeText(scaled, note));
    const std::vector<std::string> lines = TextLines(StateInForceText(s));
    ASSERT_EQ(lines.size(), TextLines(german).size());
    EXPECT_EQ(lines[0], "Lighting (GL_LIGHTING): on, lights: GL_LIGHT0, GL_LIGHT2");
    EXPECT_EQ(lines[1], "Back-face culling (GL_CULL_FACE): off");
    EXPECT_EQ(lines[2], "Polygon mode: front GL_FILL, back GL_FILL");
    EXPECT_EQ(lines[3], "Line width: 1.00");
    EXPECT_EQ(lines[4], "Point size: 1.00");
    EXPECT_EQ(lines[5], "Depth test (GL_DEPTH_TEST): off");
    EXPECT_EQ(TextLines(StateInForceText(StateInForce{}))[0], "Lighting (GL_LIGHTING): off, lights: none");
}

// What a refused change says in the window, for every reason: the English
// words with the same numbers, the German ones as the German window has
// always said them.
TEST(EnglishListingWords, RefusalsInTheWindowsLanguage)
{
    using R = ChangeRefusal;
    const auto why = [](R::Reason reason, auto&& set) {
        ChangeRefusal w;
        w.reason = reason;
        w.row = 6;
        w.kind = RecordedKind::Translated;
        set(w);
        return w;
    };
    const auto none = [](ChangeRefusal&) {};
    // Fields left unset shorten the sentence: with lines at 40 the length of the listing is named,
    // without it the text stops at "does not exist". Arguments count from 0 like rows, so argument
    // 2 reads "Number 3".
    struct Case {
        ChangeRefusal why;
        const char* english;
    };
    // clang-format off
    const Case cases[] = {
        {why(R::NoSuchLine, [](ChangeRefusal& w) { w.row = -1; }), "Line 0 does not exist (lines start at 1)"},
        {why(R::NoSuchLine, [](ChangeRefusal& w) { w.row = 40; w.lines = 40; }), "Line 41 does not exist (the listing has 40 lines)"},
        {why(R::NoSuchLine, none), "Line 7 does not exist"},
        {why(R::NoNeighbour, [](ChangeRefusal& w) { w.up = true; }), "Line 7: glTranslated() – no line above"},
        {why(R::NoNeighbour, none), "Line 7: glTranslated() – no line below"},
        {why(R::CannotChange, none), "Line 7: glTranslated() – arguments cannot be changed"},
        {why(R::NoArguments, none), "Line 7: glTranslated() – has no arguments"},
        {why(R::ArgumentCount, [](ChangeRefusal& w) { w.expected = 3; w.given = 2; }), "3 numbers expected, not 2"},
        {why(R::ArgumentCount, [](ChangeRefusal& w) { w.expected = 1; }), "1 number expected"},
        {why(R::NotANumber, [](ChangeRefusal& w) { w.argument = 1; }), "Number 2 is missing"},
        {why(R::NotANumber, [](ChangeRefusal& w) { w.argument = 0; w.typed = "%1x"; }), "“%1x” is not a number"},
        {why(R::TooLarge, [](ChangeRefusal& w) { w.argument = 2; w.limit = 3.4e38; }), "Number 3 too large (at most 3.4e+38)"},
        {why(R::CannotLeaveOut, none), "Line 7: glTranslated() – cannot be left out"},
        {why(R::NoPartner, none), "Line 7: glTranslated() – has no partner, cannot be left out"},
        {why(R::CannotMove, [](ChangeRefusal& w) { w.neighbour = true; }), "Line 7: glTranslated() – cannot be moved past this call"},
        {why(R::CannotMove, none), "Line 7: glTranslated() – cannot be moved"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        // English is asked for while German is in force, so the language passed must win over the
        // current one.
        EXPECT_EQ(WindowText(c.why, Language::English), c.english);
        EXPECT_EQ(WindowText(c.why, Language::German), GermanText(c.why));
        // Compares the sequence, so both languages have to name their numbers in the same order.
        EXPECT_EQ(Numbers(WindowText(c.why, Language::English)), Numbers(GermanText(c.why)));
        EXPECT_EQ(GermanWordsIn(WindowText(c.why, Language::English)), std::vector<std::string>{});
        EXPECT_EQ(WindowText(c.why), GermanText(c.why));  // German by default
        // From here to the end of this case the default is English, while GermanText and an
        // explicit German must stay German.
        const InEnglish inEnglish;
        EXPECT_EQ(WindowText(c.why), c.english);
        EXPECT_EQ(GermanText(c.why), WindowText(c.why, Language::German));
    }
}
