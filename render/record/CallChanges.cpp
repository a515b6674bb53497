/*
 * Keeps edits to the matrix calls of one frame and applies them while the frame is drawn again.
 * Two maps hold them: calls, by a call's ordinal in the example's own order, and order, from a
 * record row to the ordinal made there. The edits check a row against a FrameLayout and write the
 * maps only when nothing is refused. In a frame, StartFrame resets the working state, Take passes
 * a call by, makes it or holds it, and EndFrame makes what is still held.
 */
#include "CallChanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

CallChanges* ActiveCallChanges = nullptr;

bool Changeable(RecordedKind kind)
{
    using K = RecordedKind;
    switch (kind) {
    case K::LoadIdentity:
    case K::PushMatrix:
    case K::PopMatrix:
    case K::Translatef:
    case K::Translated:
    case K::Rotatef:
    case K::Rotated:
    case K::Scalef:
    case K::Scaled:
    case K::LookAt:
    case K::Perspective:
    case K::Ortho:
    case K::Frustum: return true;
    default: return false;
    }
}

bool Movable(RecordedKind kind)
{
    return Changeable(kind) && kind != RecordedKind::PushMatrix && kind != RecordedKind::PopMatrix;
}

int ArgumentCount(RecordedKind kind)
{
    using K = RecordedKind;
    switch (kind) {
    case K::Translatef:
    case K::Translated:
    case K::Scalef:
    case K::Scaled: return 3;
    case K::Rotatef:
    case K::Rotated:
    case K::Perspective: return 4;
    case K::Ortho:
    case K::Frustum: return 6;
    case K::LookAt: return 9;
    default: return 0;
    }
}

namespace {

// The refusal of row's call for reason.
ChangeRefusal Refused(ChangeRefusal::Reason reason, int row, RecordedKind kind)
{
    ChangeRefusal r;
    r.reason = reason;
    r.row = row;
    r.kind = kind;
    return r;
}

// Whether row is a line of the layout; why says it is none when not.
bool IsLine(const FrameLayout& layout, int row, ChangeRefusal& why)
{
    if (row >= 0 && row < static_cast<int>(layout.size())) return true;
    why = Refused(ChangeRefusal::NoSuchLine, row, {});
    why.lines = static_cast<int>(layout.size());
    return false;
}

// The largest number a call's parameters hold: a float's for the calls that
// take floats (a larger one would reach OpenGL as infinity).
double Limit(RecordedKind kind)
{
    using K = RecordedKind;
    const bool floats = kind == K::Translatef || kind == K::Rotatef || kind == K::Scalef;
    return floats ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
}

// The partner of the push or pop at ordinal k: the pop that closes the push,
// or the push the pop closes, in the same matrix mode; -1 if there is none.
int Partner(const FrameLayout& layout, int k)
{
    const RecordedKind kind = layout[static_cast<std::size_t>(k)].kind;
    const GLenum mode = layout[static_cast<std::size_t>(k)].mode;
    const bool forward = kind == RecordedKind::PushMatrix;
    const RecordedKind opener = forward ? RecordedKind::PushMatrix : RecordedKind::PopMatrix;
    // Counts the further calls of the starting kind, whose partners must be passed first. With
    // push, push, pop, pop at ordinals 0 to 3 and k = 0, the push at 1 makes inner 1, the pop at 2
    // takes it back to 0 and the pop at 3 is returned. From a pop the same search runs upwards.
    int inner = 0;
    const int n = static_cast<int>(layout.size());
    for (int i = forward ? k + 1 : k - 1; i >= 0 && i < n; i += forward ? 1 : -1) {
        const LayoutLine& line = layout[static_cast<std::size_t>(i)];
        if (line.mode != mode || !(line.kind == RecordedKind::PushMatrix || line.kind == RecordedKind::PopMatrix))
            continue;
        if (line.kind == opener)
            ++inner;
        else if (inner-- == 0)
            return i;
    }
    return -1;
}

}  // namespace

void CallChanges::Clear()
{
    calls.clear();
    order.clear();
    notes.clear();
}

int CallChanges::OrdinalOfRow(int row) const
{
    const auto at = order.find(row);
    return at == order.end() ? row : at->second;
}

// Undoes the order: with 3 and 4 exchanged, row 3 goes to slot 4 and row 4 to slot 3. The mode can
// travel with the line because a call that sets it is not Movable, so no move crosses one.
FrameLayout CallChanges::Layout(const CallRecord& shown) const
{
    const std::vector<RecordedCall>& lines = shown.Calls();
    FrameLayout layout(lines.size());
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const auto k = static_cast<std::size_t>(OrdinalOfRow(static_cast<int>(row)));
        // An order made on a longer frame can name an ordinal past this one's end; without the
        // test the write would leave the vector.
        if (k < layout.size()) layout[k] = {lines[row].kind, lines[row].matrixMode};
    }
    return layout;
}

bool CallChanges::SetArguments(const FrameLayout& layout, int row, const std::vector<double>& args, ChangeRefusal& why)
{
    if (!IsLine(layout, row, why)) return false;
    const int k = OrdinalOfRow(row);
    const RecordedKind kind = layout[static_cast<std::size_t>(k)].kind;
    const int n = ArgumentCount(kind);
    if (!Changeable(kind) || n == 0) {
        why = Refused(Changeable(kind) ? ChangeRefusal::NoArguments : ChangeRefusal::CannotChange, row, kind);
        return false;
    }
    if (static_cast<int>(args.size()) != n) {
        why = Refused(ChangeRefusal::ArgumentCount, row, kind);
        why.expected = n;
        why.given = static_cast<int>(args.size());
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const double v = args[static_cast<std::size_t>(i)];
        // NaN needs its own test because it compares false with any limit; infinity is caught by
        // the second. 1e39 is refused for Translatef but taken for Translated.
        if (std::isnan(v) || std::fabs(v) > Limit(kind)) {
            why = Refused(std::isnan(v) ? ChangeRefusal::NotANumber : ChangeRefusal::TooLarge, row, kind);
            why.argument = i;
            why.limit = Limit(kind);
            if (std::isnan(v)) why.typed = "nan";
            return false;
        }
    }
    // Nothing is stored before this point, so a refusal leaves the changes as they were. An entry
    // already here keeps its off mark.
    Change& c = calls[k];
    c.kind = kind;
    c.hasArgs = true;
    c.count = n;
    std::copy(args.begin(), args.end(), c.args);
    return true;
}

bool CallChanges::SetOff(const FrameLayout& layout, int row, bool off, ChangeRefusal& why)
{
    if (!IsLine(layout, row, why)) return false;
    int k = OrdinalOfRow(row);
    const RecordedKind kind = layout[static_cast<std::size_t>(k)].kind;
    if (!Changeable(kind)) {
        why = Refused(ChangeRefusal::CannotLeaveOut, row, kind);
        return false;
    }
    if (kind == RecordedKind::PopMatrix || kind == RecordedKind::PushMatrix) {
        const int partner = Partner(layout, k);
        if (partner < 0) {
            why = Refused(ChangeRefusal::NoPartner, row, kind);
            return false;
        }
        // The pair is kept at its push.
        k = std::min(k, partner);
    }
    Change& c = calls[k];
    c.kind = layout[static_cast<std::size_t>(k)].kind;
    c.off = off;
    // An entry that says nothing any more is removed, also one just created by switching on a call
    // that was not off; otherwise Empty would go on reporting changes.
    if (!c.off && !c.hasArgs) calls.erase(k);
    return true;
}

bool CallChanges::Move(const FrameLayout& layout, int row, bool up, ChangeRefusal& why)
{
    if (!IsLine(layout, row, why)) return false;
    const int other = up ? row - 1 : row + 1;
    if (other < 0 || other >= static_cast<int>(layout.size())) {
        why = Refused(ChangeRefusal::NoNeighbour, row, layout[static_cast<std::size_t>(OrdinalOfRow(row))].kind);
        why.up = up;
        return false;
    }
    for (const int r : {row, other}) {
        const RecordedKind kind = layout[static_cast<std::size_t>(OrdinalOfRow(r))].kind;
        if (!Movable(kind)) {
            why = Refused(ChangeRefusal::CannotMove, r, kind);
            why.neighbour = r == other;
            return false;
        }
    }
    const int upper = std::min(row, other);
    // Both ordinals are read before either is written. From an unchanged order, moving row 3 down
    // gives 3 -> 4 and 4 -> 3; a second exchange gives 3 -> 3 and 4 -> 4, which are erased. As
    // entries change only by exchange, the rows in order and the ordinals they map to are the same
    // set, which Take relies on.
    const int a = OrdinalOfRow(upper), b = OrdinalOfRow(upper + 1);
    order[upper] = b;
    order[upper + 1] = a;
    for (const int r : {upper, upper + 1})
        if (order[r] == r) order.erase(r);
    return true;
}

std::vector<CallChanges::Made> CallChanges::MadeCalls() const
{
    std::vector<Made> made;
    for (const auto& [ordinal, c] : calls)
        made.push_back({ordinal, c.kind, c.off, c.hasArgs ? std::vector<double>(c.args, c.args + c.count) : std::vector<double>()});
    return made;
}

const ChangeNote* CallChanges::NoteAt(int row) const
{
    for (const ChangeNote& n : notes)
        if (n.row == row) return &n;
    return nullptr;
}

const CallChanges::Change* CallChanges::Find(int ordinal, RecordedKind kind) const
{
    const auto at = calls.find(ordinal);
    return at != calls.end() && at->second.kind == kind ? &at->second : nullptr;
}

void CallChanges::StartFrame()
{
    held.clear();
    openPushes.clear();
    mode = GL_MODELVIEW;
    notes.clear();
}

// A call is still held here when the frame ended before the call that should precede it; without
// the flush it would not reach OpenGL.
void CallChanges::EndFrame(CallRecord& record) { Flush(record); }

// Tells whether this pop closes a push left out, and keeps the count that decides it, so it must
// see the pushes and pops in order. Take push (off), push, pop, pop: the first opens an entry with
// inner 0, the second makes it 1, the third takes it back to 0, and the fourth finds 0, drops the
// entry and is left out.
bool CallChanges::PopLeftOut(RecordedKind kind, bool pushOff)
{
    if (kind == RecordedKind::PushMatrix && pushOff) {
        openPushes.push_back({mode, 0});
        return false;
    }
    auto innermost =
        std::find_if(openPushes.rbegin(), openPushes.rend(), [this](const OpenPush& p) { return p.mode == mode; });
    if (innermost == openPushes.rend()) return false;
    if (kind == RecordedKind::PushMatrix) {
        ++innermost->inner;
        return false;
    }
    if (innermost->inner > 0) {
        --innermost->inner;
        return false;
    }
    openPushes.erase(std::next(innermost).base());
    return true;
}

bool CallChanges::Take(CallRecord& record, RecordedKind kind, const NotedValues& noted)
{
    if (!Changeable(kind)) {
        // Whatever waits for its turn goes first, in the example's order:
        // the frame is not the one the order was changed on.
        Flush(record);
        if (kind == RecordedKind::MatrixMode && noted.count > 0) {
            const auto m = static_cast<GLenum>(noted.values[0]);
            if (m == GL_MODELVIEW || m == GL_PROJECTION || m == GL_TEXTURE) mode = m;
        }
        return false;
    }
    Pending p;
    p.kind = kind;
    // Each earlier call is either in the record or in held, so the two sizes add up to the calls
    // the example has made: with 5 lines and 1 held, this is ordinal 6.
    p.note.ordinal = static_cast<int>(record.Calls().size() + held.size());
    p.made = noted;
    if (const Change* c = Find(p.note.ordinal, kind)) {
        p.note.off = c->off;
        if (c->hasArgs) {
            p.note.changed = true;
            p.note.count = noted.count;
            std::copy(noted.values, noted.values + noted.count, p.note.passed);
            p.made = NotedValues();
            for (int i = 0; i < c->count; ++i) p.made.Add(c->args[i]);
        }
    }
    if ((kind == RecordedKind::PushMatrix || kind == RecordedKind::PopMatrix) && PopLeftOut(kind, p.note.off))
        p.note.off = true;
    // The keys of order are rows, yet an ordinal can be looked up among them, because Move keeps
    // both the same set.
    if (Movable(kind) && order.count(p.note.ordinal)) {
        held.push_back(p);
        Release(record);
        return true;
    }
    Flush(record);
    if (!p.note.off && !p.note.changed) return false;
    Emit(record, p);
    return true;
}

void CallChanges::Emit(CallRecord& record, Pending& p)
{
    p.note.row = static_cast<int>(record.Calls().size());
    p.note.moved = p.note.row != p.note.ordinal;
    // A call left out still gets its line, since Take and Release count lines to know their place;
    // only MakeMatrixCall is skipped.
    if (p.note.off) {
        record.Add(p.kind, p.made, false);
    } else {
        record.Add(p.kind, p.made);
        MakeMatrixCall(p.kind, p.made.values);
    }
    if (p.note.off || p.note.changed || p.note.moved) notes.push_back(p.note);
}

// Makes held calls as long as the one due at the next row is there. With 3 -> 4 and 4 -> 3,
// ordinal 3 arrives and waits, because row 3 wants 4. When 4 arrives it is made at row 3; row 4
// then wants 3, which follows at once.
void CallChanges::Release(CallRecord& record)
{
    for (;;) {
        const int wanted = OrdinalOfRow(static_cast<int>(record.Calls().size()));
        const auto at =
            std::find_if(held.begin(), held.end(), [wanted](const Pending& p) { return p.note.ordinal == wanted; });
        if (at == held.end()) return;
        Pending p = *at;
        held.erase(at);
        Emit(record, p);
    }
}

void CallChanges::Flush(CallRecord& record)
{
    if (held.empty()) return;
    std::vector<Pending> waiting;
    waiting.swap(held);
    for (Pending& p : waiting) Emit(record, p);
}

ChangeThisFrame::ChangeThisFrame(CallRecord* r, CallChanges* c)
{
    if (!r || !c) return;
    // A frame without changes notes none either.
    c->StartFrame();
    if (c->Empty()) return;
    record = r;
    changes = c;
    ActiveCallChanges = changes;
}

ChangeThisFrame::~ChangeThisFrame()
{
    if (!changes) return;
    changes->EndFrame(*record);
    ActiveCallChanges = nullptr;
}
