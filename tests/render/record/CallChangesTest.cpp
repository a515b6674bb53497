// Changes tried on a frame's matrix calls (the window "Transformationen" and
// the snapshot tool): across the examples, the record of the changed frame
// shows exactly the changed calls and nothing else changed, the matrices at
// every drawing line are what OpenGL holds, the picture differs where the
// changed part is drawn (probed at a point of that part, projected with
// OpenGL's own matrices), and undoing gives back the very picture and record.
#include "support/GLFixture.h"

#include "render/record/CallChanges.h"
#include "render/record/CallListing.h"
#include "render/record/CallRecord.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace testmath;

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A listing's line without its number and indentation.
std::string Trimmed(const std::string& line)
{
    const std::size_t number = std::min(line.find_first_not_of(' '), line.size());
    const std::size_t call = std::min(line.find_first_not_of("0123456789", number), line.size());
    return line.substr(std::min(line.find_first_not_of(' ', call), line.size()));
}

// The row of the nth (0-based) line that starts with prefix, indentation aside.
int RowOf(const std::vector<std::string>& listing, const std::string& prefix, int nth)
{
    for (std::size_t i = 0; i < listing.size(); ++i)
        if (Trimmed(listing[i]).rfind(prefix, 0) == 0 && nth-- == 0) return static_cast<int>(i);
    return -1;
}

Mat4 FromGL(GLenum which)
{
    Mat4 m;
    glGetDoublev(which, m.m.data());
    return m;
}

enum class Op { Args, Off, Swap };
enum class Mark { Changed, Off, Moved };

struct Expected {
    int offset;  // rows after the changed line
    Mark mark;
    std::string text;  // the line, indentation aside; empty: as unchanged (Off) or the partner's (Moved)
};

struct ChangeCase {
    const char* name;
    ExampleItem item;
    int value1, value2, value3;
    int motion, ticks;
    std::string line;  // the changed line: its start
    int nth;           // and which of them
    Op op;
    std::vector<double> args;
    std::vector<Expected> expected;
    // A point of the changed part: the drawing line (its start, which of
    // them) and the point in that drawing's own coordinates; none: the
    // picture stays the same.
    std::string probeLine;
    int probeNth;
    double probe[3];
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class CallChangesTest : public GLFixture {
protected:
    // One frame, recorded, with changes in force or none.
    std::vector<std::string> RecordedFrame(CallChanges* with = nullptr)
    {
        {
            const RecordThisFrame recording(&record);
            const ChangeThisFrame changing(&record, with);
            Frame();
        }
        return Lines(ListingText(record));
    }

    void Setup(const ChangeCase& c)
    {
        Select(c.item);
        inputs.Value1 = c.value1;
        inputs.Value2 = c.value2;
        inputs.Value3 = c.value3;
        state::RadioGroup1Click(DemoState, c.motion);
        for (int i = 0; i < c.ticks; ++i) Tick();
    }

    bool Apply(const ChangeCase& c, int row, std::string& why)
    {
        const FrameLayout layout = changes.Layout(record);
        switch (c.op) {
        case Op::Args: return changes.SetArguments(layout, row, c.args, why);
        case Op::Off: return changes.SetOff(layout, row, true, why);
        case Op::Swap: return changes.Swap(layout, row, why);
        }
        return false;
    }

    CallRecord record;
    CallChanges changes;
};

class CallChangesCases : public CallChangesTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CallChangesCases, ChangeOnlyTheirCallsFollowOpenGLAndShowInThePicture)
{
    const ChangeCase& c = GetParam();
    Setup(c);
    const std::vector<std::string> unchanged = RecordedFrame();
    const std::vector<std::uint8_t> unchangedPicture = picture;
    const int row = RowOf(unchanged, c.line, c.nth);
    ASSERT_GE(row, 0) << c.line;
    std::string why;
    ASSERT_TRUE(Apply(c, row, why)) << why;

    // The changed frame: at every drawing line the recorded matrices are
    // OpenGL's; at the probed one, where the point lands.
    std::optional<WindowPoint> probe;
    int drawn = 0, probeSeen = 0;
    record.OnDraw = [&](const RecordedCall& call) {
        ++drawn;
        const Mat4 modelview = FromGL(GL_MODELVIEW_MATRIX), projection = FromGL(GL_PROJECTION_MATRIX);
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(call.modelview[i], modelview.m[i], 1e-4 * std::max(1.0, std::fabs(modelview.m[i])))
                << ListingLine(call) << ": modelview " << i;
            EXPECT_NEAR(call.projection[i], projection.m[i], 1e-4 * std::max(1.0, std::fabs(projection.m[i])))
                << ListingLine(call) << ": projection " << i;
        }
        if (!c.probeLine.empty() && CallText(call).rfind(c.probeLine, 0) == 0 && probeSeen++ == c.probeNth) {
            GLint v[4];
            glGetIntegerv(GL_VIEWPORT, v);
            probe = Project(c.probe[0], c.probe[1], c.probe[2], projection, modelview, {v[0], v[1], v[2], v[3]});
        }
    };
    const std::vector<std::string> changed = RecordedFrame(&changes);
    record.OnDraw = nullptr;
    EXPECT_GT(drawn, 0);
    ExpectCleanGLState();

    // The record: the expected lines changed, every other call as before
    // (indented by the pushes made: those inside a pair left out move left).
    ASSERT_EQ(changed.size(), unchanged.size());
    for (int r = 0; r < static_cast<int>(changed.size()); ++r) {
        const auto e =
            std::find_if(c.expected.begin(), c.expected.end(), [&](const Expected& x) { return row + x.offset == r; });
        const ChangeNote* note = changes.NoteAt(r);
        if (e == c.expected.end()) {
            EXPECT_EQ(Trimmed(changed[static_cast<std::size_t>(r)]), Trimmed(unchanged[static_cast<std::size_t>(r)]))
                << "line " << r + 1;
            EXPECT_EQ(note, nullptr) << "line " << r + 1 << " marked";
            continue;
        }
        std::string text = e->text;
        if (text.empty())
            text = Trimmed(
                unchanged[static_cast<std::size_t>(e->mark == Mark::Moved ? row + (e->offset == 0 ? 1 : 0) : r)]);
        EXPECT_EQ(Trimmed(changed[static_cast<std::size_t>(r)]), text) << "line " << r + 1;
        ASSERT_NE(note, nullptr) << "line " << r + 1 << " not marked";
        EXPECT_EQ(note->changed, e->mark == Mark::Changed) << "line " << r + 1;
        EXPECT_EQ(note->off, e->mark == Mark::Off) << "line " << r + 1;
        EXPECT_EQ(note->moved, e->mark == Mark::Moved) << "line " << r + 1;
        if (e->mark == Mark::Changed) {
            RecordedCall passed = record.Calls()[static_cast<std::size_t>(r)];
            std::copy(note->passed, note->passed + note->count, passed.args);
            EXPECT_EQ(CallText(passed), Trimmed(unchanged[static_cast<std::size_t>(r)])) << "the original beside it";
        }
    }

    // The picture.
    if (c.probeLine.empty()) {
        EXPECT_TRUE(picture == unchangedPicture) << "nothing is drawn that the change could move";
    } else {
        ASSERT_TRUE(probe.has_value()) << "the probed part was not drawn";
        ASSERT_TRUE(probe->inside);
        const RGB now = PixelAt(*probe);
        const std::vector<std::uint8_t> changedPicture = picture;
        picture = unchangedPicture;
        const RGB before = PixelAt(*probe);
        picture = changedPicture;
        EXPECT_NE(now, before) << "at " << probe->x << ", " << probe->y;
        Dump(std::string(c.name) + "-changed");
    }

    // Undone: the very record and picture of the unchanged frame.
    changes.Clear();
    EXPECT_EQ(RecordedFrame(&changes), unchanged);
    EXPECT_TRUE(picture == unchangedPicture) << "undoing leaves a different picture";
    EXPECT_TRUE(changes.Notes().empty());
    ExpectCleanGLState();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examples, CallChangesCases,
    ::testing::Values(
        // 5.4: the scale in x from 1.9 to 3: the cube reaches further out.
        ChangeCase{"ScaleInX", ExampleItem::Fall1, 9, 1, 1, 2, 5, "glScalef(", 0, Op::Args, {3, 1.1, 1.1},
                   {{0, Mark::Changed, "glScalef(3.00, 1.10, 1.10)"}}, "DrawColorCube(", 0, {0.9, 0, 0}},
        // 5.7: the turn before the translation: the cube leaves its circle.
        ChangeCase{"TranslateAndRotateSwapped", ExampleItem::Fall2, 1, 20, 1, 2, 5, "glTranslatef(", 0, Op::Swap, {},
                   {{0, Mark::Moved, ""}, {1, Mark::Moved, ""}}, "DrawColorCube(", 0, {0, 0, 0}},
        // 5.22: the inner push and pop off. Nothing is drawn after the pair
        // closes, so the picture stays; the stacks stay balanced.
        ChangeCase{"SwingPushPopOff", ExampleItem::Fall31, 0, 0, 0, 2, 5, "glPushMatrix(", 2, Op::Off, {},
                   {{0, Mark::Off, ""}, {4, Mark::Off, ""}}, "", 0, {0, 0, 0}},
        // 5.25: a push and pop off: the next cube is moved on from the first.
        ChangeCase{"LatticePushPopOff", ExampleItem::Fall41, 0, 0, 0, 2, 5, "glPopMatrix(", 0, Op::Off, {},
                   {{-6, Mark::Off, ""}, {0, Mark::Off, ""}}, "glDrawElements(", 1, {0, 0, 0}},
        // 5.23: the earth's turn that carries the moon, fixed at 120 degrees.
        ChangeCase{"MoonOrbitFixed", ExampleItem::Fall32, 2, 0, 0, 2, 10, "glRotatef(", 2, Op::Args, {120, 0, 1, 0},
                   {{0, Mark::Changed, "glRotatef(120.00, 0.00, 1.00, 0.00)"}}, "glutSolidSphere(", 2, {0, 0, 0}},
        // 5.24: the shoulder at 60 degrees: the upper arm points elsewhere.
        ChangeCase{"ShoulderSet", ExampleItem::Fall33, 0, 0, 0, 2, 5, "glRotatef(", 4, Op::Args, {60, 1, 0, 0},
                   {{0, Mark::Changed, "glRotatef(60.00, 1.00, 0.00, 0.00)"}}, "gluCylinder(", 1, {0, 0, 0.9}},
        // 5.25: the lattice's turn off.
        ChangeCase{"LatticeTurnOff", ExampleItem::Fall41, 0, 0, 0, 2, 30, "glRotatef(", 0, Op::Off, {},
                   {{0, Mark::Off, ""}}, "glDrawElements(", 26, {0, 0, 0}},
        // 5.10: the first view's eye moved up: the top of the cube shows.
        ChangeCase{"EyeMoved", ExampleItem::Fall11, 0, 0, 0, 0, 0, "gluLookAt(", 1, Op::Args, {0, 5, 5, 0, 0, 0, 0, 1, 0},
                   {{0, Mark::Changed, "gluLookAt(0.00, 5.00, 5.00, 0.00, 0.00, 0.00, 0.00, 1.00, 0.00)"}},
                   "glutSolidCube(", 0, {0, 0.95, -0.95}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });
// clang-format on

// An animated argument stays at the value set while the example's own value
// goes on changing; the line notes what the example passes.
TEST_F(CallChangesTest, AnAnimatedArgumentStaysAtTheValueSet)
{
    Select(ExampleItem::Fall32);
    inputs.Value1 = 2;
    state::RadioGroup1Click(DemoState, 2);
    Tick();
    const std::vector<std::string> listing = RecordedFrame();
    const int row = RowOf(listing, "glRotatef(", 2);
    std::string why;
    ASSERT_TRUE(changes.SetArguments(changes.Layout(record), row, {120, 0, 1, 0}, why)) << why;
    double last = -1;
    for (int i = 0; i < 4; ++i) {
        state::Timer1Timer(DemoState);
        const std::vector<std::string> now = RecordedFrame(&changes);
        EXPECT_EQ(Trimmed(now[static_cast<std::size_t>(row)]), "glRotatef(120.00, 0.00, 1.00, 0.00)");
        const ChangeNote* note = changes.NoteAt(row);
        ASSERT_NE(note, nullptr);
        EXPECT_NE(note->passed[0], last) << "the example's own angle goes on";
        last = note->passed[0];
    }
    ExpectCleanGLState();
}

// Repeated swaps move a call further, and back; the order is undone when the
// call is back at its place.
TEST_F(CallChangesTest, SwapsMoveACallStepByStepAndBack)
{
    Select(ExampleItem::Fall33);
    const std::vector<std::string> unchanged = RecordedFrame();
    const int row = RowOf(unchanged, "glRotatef(", 0);  // then glScalef, glRotatef, glRotatef
    std::string why;
    ASSERT_TRUE(changes.Swap(changes.Layout(record), row, why)) << why;
    RecordedFrame(&changes);
    ASSERT_TRUE(changes.Swap(changes.Layout(record), row + 1, why)) << why;
    std::vector<std::string> moved = RecordedFrame(&changes);
    const auto at = [](const std::vector<std::string>& lines, int r) { return Trimmed(lines[static_cast<std::size_t>(r)]); };
    EXPECT_EQ(at(moved, row), at(unchanged, row + 1));
    EXPECT_EQ(at(moved, row + 1), at(unchanged, row + 2));
    EXPECT_EQ(at(moved, row + 2), at(unchanged, row));
    EXPECT_EQ(changes.OrdinalOfRow(row + 2), row);
    ASSERT_TRUE(changes.Swap(changes.Layout(record), row + 1, why)) << why;
    RecordedFrame(&changes);
    ASSERT_TRUE(changes.Swap(changes.Layout(record), row, why)) << why;
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(RecordedFrame(&changes), unchanged);
    ExpectCleanGLState();
}

// What cannot be changed is refused with the reason, and nothing changes.
TEST_F(CallChangesTest, RefusesWhatCannotBeChanged)
{
    Select(ExampleItem::Fall31);
    const std::vector<std::string> listing = RecordedFrame();
    const FrameLayout layout = changes.Layout(record);
    std::string why;
    EXPECT_FALSE(changes.SetArguments(layout, RowOf(listing, "glViewport(", 0), {0, 0, 10, 10}, why));
    EXPECT_EQ(why, "glViewport() cannot be changed");
    EXPECT_FALSE(changes.SetOff(layout, RowOf(listing, "DrawColorCube(", 0), true, why));
    EXPECT_EQ(why, "DrawColorCube() cannot be left out");
    EXPECT_FALSE(changes.SetArguments(layout, RowOf(listing, "glTranslatef(", 0), {1, 2}, why));
    EXPECT_EQ(why, "glTranslatef() takes 3 arguments, not 2");
    EXPECT_FALSE(changes.SetArguments(layout, RowOf(listing, "glPushMatrix(", 0), {}, why));
    EXPECT_EQ(why, "glPushMatrix() has no arguments");
    // A translation cannot move past the drawing after it, nor a push.
    EXPECT_FALSE(changes.Swap(layout, RowOf(listing, "glTranslatef(", 0), why));
    EXPECT_EQ(why, "DrawColorCube() cannot be moved");
    EXPECT_FALSE(changes.Swap(layout, RowOf(listing, "glPushMatrix(", 0), why));
    EXPECT_FALSE(changes.Swap(layout, static_cast<int>(listing.size()) - 1, why));
    EXPECT_FALSE(changes.SetOff(layout, static_cast<int>(listing.size()), true, why));
    EXPECT_TRUE(changes.Empty());
}
