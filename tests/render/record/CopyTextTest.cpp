// The plain text of a frame's calls that "Kopieren" copies and the snapshot
// tool's --explain writes, for lecture notes: the lines the window lists,
// the state lines (grey in the window) marked "  — Zustand", and the
// viewport on one line.
#include "support/GLFixture.h"
#include "support/TextLines.h"

#include "render/record/CallChanges.h"
#include "render/record/CallListing.h"
#include "render/record/CallRecord.h"
#include "render/record/LineDetails.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A line without its number and indentation.
std::string CallPart(const std::string& line)
{
    return line.substr(std::min(line.find_first_not_of("0123456789 "), line.size()));
}

class CopyTextTest : public GLFixture {
protected:
    // 5.4 with the values 9, 1, 1 after three ticks about x.
    void SetUp() override
    {
        GLFixture::SetUp();
        Select(ExampleItem::Fall1);
        inputs.Value1 = 9;
        state::RadioGroup1Click(DemoState, 1);
        for (int i = 0; i < 3; ++i) Tick();
        const RecordThisFrame recording(&record);
        Frame();
    }
    CallRecord record;
};

}  // namespace

TEST_F(CopyTextTest, StateLinesMarkedAndTheOthersAsTheWindowListsThem)
{
    const std::string text = CopyText("Kopf\n", record, -1);
    // Heading (ending in its line break), listing, details, each set off by an empty line.
    const std::size_t start = text.find("\n\n"), end = text.find("\n\n", start + 2);
    ASSERT_NE(end, std::string::npos) << text;
    const std::vector<std::string> copied = TextLines(text.substr(start + 2, end - start - 2));
    const std::vector<std::string> shown = TextLines(ListingText(record));
    ASSERT_EQ(copied.size(), record.Calls().size());
    ASSERT_EQ(shown.size(), copied.size());
    int marked = 0;
    for (std::size_t i = 0; i < copied.size(); ++i) {
        // The line the window shows, with the mark after it where the window greys it.
        const bool state = record.Calls()[i].SetsState();
        EXPECT_EQ(copied[i], shown[i] + (state ? "  — Zustand" : "")) << "line " << i + 1;
        marked += state;
    }
    EXPECT_GT(marked, 3);
    // As they read in the notes.
    std::vector<std::string> calls;
    for (const std::string& line : copied) calls.push_back(CallPart(line));
    const std::vector<std::string> ending = {"glDisable(GL_LIGHTING)  — Zustand", "glRotatef(3.00, 1.00, 0.00, 0.00)",
                                             "glScalef(1.90, 1.10, 1.10)", "DrawColorCube(1.00)  — Farbwürfel",
                                             "glEnable(GL_LIGHTING)  — Zustand"};
    EXPECT_EQ(std::vector<std::string>(calls.end() - 5, calls.end()), ending);
    EXPECT_EQ(calls[1], "glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)  — Zustand");
    EXPECT_EQ(calls[2], "glViewport(0, 0, 1200, 600)");
}

TEST_F(CopyTextTest, ViewportOnOneLineAtTheEndAndAtALine)
{
    const int viewport = 2;
    ASSERT_EQ(record.Calls()[viewport].kind, RecordedKind::Viewport);
    for (const int row : {-1, viewport, viewport - 1}) {
        SCOPED_TRACE(row);
        const std::vector<std::string> lines = TextLines(CopyText("Kopf\n", record, row));
        const auto at =
            std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Viewport:", 0) == 0; });
        ASSERT_NE(at, lines.end());
        // Before glViewport the viewport is the empty one the record starts with.
        const std::string size = row == viewport - 1 ? "Breite 0, Höhe 0" : "Breite 1200, Höhe 600";
        EXPECT_EQ(*at, "Viewport: x 0, y 0, " + size);
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(at[1], "Matrixmodus: GL_MODELVIEW");
        for (const std::string& l : lines) EXPECT_NE(l.rfind("Breite", 0), 0u) << "a line of its own: " << l;
    }
}

// Changed lines carry what was made of them after the line as listed; the
// changes leave the marks of the state lines as they are.
TEST_F(CopyTextTest, ChangedLinesWithTheirNote)
{
    CallChanges changes;
    const std::vector<std::string> before = TextLines(ListingText(record));
    int scale = -1;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (CallPart(before[i]).rfind("glScalef(", 0) == 0) scale = static_cast<int>(i);
    ASSERT_GE(scale, 0);
    ChangeRefusal why;
    ASSERT_TRUE(changes.SetArguments(changes.Layout(record), scale, {3, 1.1, 1.1}, why));
    {
        const RecordThisFrame recording(&record);
        const ChangeThisFrame changing(&record, &changes);
        Frame();
    }
    const std::vector<std::string> copied = TextLines(CopyText("Kopf\n", record, -1, &changes));
    const std::vector<std::string> shown = TextLines(ListingText(record));
    ASSERT_GT(copied.size(), shown.size() + 2);
    const auto line = [&](int row) { return copied[static_cast<std::size_t>(row) + 2]; };
    EXPECT_EQ(line(scale), shown[static_cast<std::size_t>(scale)] + "  ← vorher glScalef(1.90, 1.10, 1.10)");
    EXPECT_EQ(CallPart(line(scale - 2)), "glDisable(GL_LIGHTING)  — Zustand");
}
