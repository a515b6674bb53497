// Changes tried on a frame's matrix calls (the window "Transformationen" and
// the snapshot tool): across the examples, the record of the changed frame
// shows exactly the changed calls and nothing else changed, the matrices at
// every drawing line are what OpenGL holds, the picture differs where the
// changed part is drawn (probed at a point of that part, projected with
// OpenGL's own matrices), and undoing gives back the very picture and record.
#include "support/GLFixture.h"
#include "support/TextLines.h"

#include "render/record/CallChanges.h"
#include "render/record/CallListing.h"
#include "render/record/CallRecord.h"
#include "render/record/RefusalText.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace testmath;

namespace {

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
        return TextLines(ListingText(record));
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

    bool Apply(const ChangeCase& c, int row, ChangeRefusal& why)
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
    ChangeRefusal why;
    ASSERT_TRUE(Apply(c, row, why)) << EnglishText(why);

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
    ChangeRefusal why;
    ASSERT_TRUE(changes.SetArguments(changes.Layout(record), row, {120, 0, 1, 0}, why)) << EnglishText(why);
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
    ChangeRefusal why;
    ASSERT_TRUE(changes.Swap(changes.Layout(record), row, why)) << EnglishText(why);
    RecordedFrame(&changes);
    ASSERT_TRUE(changes.Swap(changes.Layout(record), row + 1, why)) << EnglishText(why);
    std::vector<std::string> moved = RecordedFrame(&changes);
    const auto at = [](const std::vector<std::string>& lines, int r) { return Trimmed(lines[static_cast<std::size_t>(r)]); };
    EXPECT_EQ(at(moved, row), at(unchanged, row + 1));
    EXPECT_EQ(at(moved, row + 1), at(unchanged, row + 2));
    EXPECT_EQ(at(moved, row + 2), at(unchanged, row));
    EXPECT_EQ(changes.OrdinalOfRow(row + 2), row);
    ASSERT_TRUE(changes.Swap(changes.Layout(record), row + 1, why)) << EnglishText(why);
    RecordedFrame(&changes);
    ASSERT_TRUE(changes.Swap(changes.Layout(record), row, why)) << EnglishText(why);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(RecordedFrame(&changes), unchanged);
    ExpectCleanGLState();
}

// What cannot be changed is refused with the reason and the line it is
// about, by the number the listing prints for that line (the line edited, or
// the neighbour that blocks a move), and nothing changes. 5.22: its second
// gluLookAt is followed by a push, its first translation by the cube.
TEST_F(CallChangesTest, RefusesWhatCannotBeChangedNamingTheLine)
{
    Select(ExampleItem::Fall31);
    const std::vector<std::string> listing = RecordedFrame();
    const FrameLayout layout = changes.Layout(record);
    const int last = static_cast<int>(listing.size()) - 1;
    // The number the listing prints in front of a row's line.
    const auto printed = [&](int row) { return std::stoi(listing.at(static_cast<std::size_t>(row))); };
    enum class Edit { Args, Off, Up, Down };
    struct Refusal {
        const char* what;
        Edit edit;
        int row;                   // the line edited
        std::vector<double> args;  // Args
        ChangeRefusal::Reason reason;
        int named;                    // the line the refusal names
        std::string english, german;  // after "line N: " and "Zeile N: "
    };
    const int viewport = RowOf(listing, "glViewport(", 0), cube = RowOf(listing, "DrawColorCube(", 0);
    const int translate = RowOf(listing, "glTranslatef(", 0), push = RowOf(listing, "glPushMatrix(", 0);
    const int lookAt = RowOf(listing, "gluLookAt(", 1);
    ASSERT_EQ(cube, translate + 1);
    ASSERT_EQ(Trimmed(listing.at(static_cast<std::size_t>(lookAt + 1))), "glPushMatrix()");
    ASSERT_EQ(Trimmed(listing.at(static_cast<std::size_t>(translate - 1))), "glPushMatrix()");
    // clang-format off
    const std::vector<Refusal> refusals = {
        {"viewport", Edit::Args, viewport, {0, 0, 10, 10}, ChangeRefusal::CannotChange, viewport,
         "glViewport() cannot be changed", "glViewport() – Argumente nicht änderbar"},
        {"drawing off", Edit::Off, cube, {}, ChangeRefusal::CannotLeaveOut, cube, "DrawColorCube() cannot be left out",
         "DrawColorCube() – nicht ausschaltbar"},
        {"two numbers for three", Edit::Args, translate, {1, 2}, ChangeRefusal::ArgumentCount, translate,
         "glTranslatef() takes 3 arguments, not 2", ""},
        {"four numbers for three", Edit::Args, translate, {1, 2, 3, 4}, ChangeRefusal::ArgumentCount, translate,
         "glTranslatef() takes 3 arguments, not 4", ""},
        {"no arguments", Edit::Args, push, {}, ChangeRefusal::NoArguments, push, "glPushMatrix() has no arguments",
         "glPushMatrix() – hat keine Argumente"},
        {"beyond a float", Edit::Args, translate, {1, 4e38, 0}, ChangeRefusal::TooLarge, translate,
         "glTranslatef() argument 2 is too large (at most 3.4e+38)", ""},
        {"not a number", Edit::Args, translate, {1, 0, std::nan("")}, ChangeRefusal::NotANumber, translate,
         "glTranslatef() argument 3 'nan' is not a number", ""},
        {"down past the cube", Edit::Down, translate, {}, ChangeRefusal::CannotMove, cube,
         "DrawColorCube() cannot be moved", "DrawColorCube() – nicht über diesen Aufruf verschiebbar"},
        {"down past a push", Edit::Down, lookAt, {}, ChangeRefusal::CannotMove, lookAt + 1,
         "glPushMatrix() cannot be moved", "glPushMatrix() – nicht über diesen Aufruf verschiebbar"},
        {"up past a push", Edit::Up, translate, {}, ChangeRefusal::CannotMove, translate - 1,
         "glPushMatrix() cannot be moved", "glPushMatrix() – nicht über diesen Aufruf verschiebbar"},
        {"the cube itself", Edit::Up, cube, {}, ChangeRefusal::CannotMove, cube, "DrawColorCube() cannot be moved",
         "DrawColorCube() – nicht verschiebbar"},
        {"a push itself", Edit::Down, push, {}, ChangeRefusal::CannotMove, push, "glPushMatrix() cannot be moved",
         "glPushMatrix() – nicht verschiebbar"},
        {"down from the last", Edit::Down, last, {}, ChangeRefusal::NoNeighbour, last, "no line after it to swap with",
         "glPopMatrix() – keine Zeile darunter"},
        {"up from the first", Edit::Up, 0, {}, ChangeRefusal::NoNeighbour, 0, "no line before it to swap with",
         "glClearColor() – keine Zeile darüber"},
    };
    // clang-format on
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        ChangeRefusal why;
        const bool made = r.edit == Edit::Args  ? changes.SetArguments(layout, r.row, r.args, why)
                          : r.edit == Edit::Off ? changes.SetOff(layout, r.row, true, why)
                                                : changes.Move(layout, r.row, r.edit == Edit::Up, why);
        EXPECT_FALSE(made);
        EXPECT_EQ(why.reason, r.reason);
        EXPECT_EQ(why.row, r.named);
        const std::string number = std::to_string(printed(r.named));
        EXPECT_EQ(EnglishText(why), "line " + number + ": " + r.english);
        if (!r.german.empty()) {
            EXPECT_EQ(GermanText(why), "Zeile " + number + ": " + r.german);
        }
    }
    // The German reasons about typed arguments go beside their line: no number.
    ChangeRefusal why;
    ASSERT_FALSE(changes.SetArguments(layout, translate, {1, 2}, why));
    EXPECT_EQ(GermanText(why), "3 Zahlen erwartet, nicht 2");
    ASSERT_FALSE(changes.SetArguments(layout, translate, {}, why));
    EXPECT_EQ(GermanText(why), "3 Zahlen erwartet");
    ASSERT_FALSE(changes.SetArguments(layout, translate, {1, -1e39, 0}, why));
    EXPECT_EQ(GermanText(why), "Zahl 2 zu groß (höchstens 3.4e+38)");
    // Lines that are none: before the first, past the last.
    ASSERT_FALSE(changes.SetOff(layout, -1, true, why));
    EXPECT_EQ(EnglishText(why), "line 0 does not exist (lines start at 1)");
    EXPECT_EQ(GermanText(why), "Zeile 0 gibt es nicht (die Zeilen beginnen bei 1)");
    ASSERT_FALSE(changes.Swap(layout, last + 1, why));
    const std::string count = std::to_string(listing.size());
    EXPECT_EQ(EnglishText(why),
              "line " + std::to_string(printed(last) + 1) + " does not exist (the listing has " + count + " lines)");
    EXPECT_EQ(GermanText(why),
              "Zeile " + std::to_string(printed(last) + 1) + " gibt es nicht (die Liste hat " + count + " Zeilen)");
    EXPECT_TRUE(changes.Empty());

    // A double takes what a float cannot: gluLookAt far away is no refusal.
    const int firstLookAt = RowOf(listing, "gluLookAt(", 0);
    EXPECT_TRUE(changes.SetArguments(layout, firstLookAt, {1e39, 0, 0, 0, 0, 0, 0, 1, 0}, why)) << EnglishText(why);
}
