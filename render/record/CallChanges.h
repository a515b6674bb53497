// Changes tried on the matrix calls of one example's frame: a call made with
// other arguments, a call left out (a push or pop with its partner), two
// neighbouring calls made in the other order. The window "Transformationen"
// and the snapshot tool set them; the wrappers (CallWrap.cpp) apply them to
// the frames drawn while a record is active and a ChangeThisFrame lives.
//
// A change belongs to a place in the frame: the ordinal of the call among the
// record's lines as the example makes them (line 1 is ordinal 0). It stays
// there from frame to frame while the numbers the example passes change, and
// applies only while the call at that place is of the kind it was made for.
// The lines of a record made with changes in force are the calls as made, in
// the order made; ChangeNote tells for each changed line what the example
// itself passed.
#pragma once

#include "render/record/CallRecord.h"

#include <GL/gl.h>

#include <map>
#include <string>
#include <vector>

// The calls that can be changed: translations, rotations, scales,
// glLoadIdentity, push and pop, gluLookAt, gluPerspective, glOrtho and
// glFrustum. Everything else (the matrix mode, the viewport, loaded and
// multiplied matrices, all that is drawn) stays as the example makes it.
bool Changeable(RecordedKind kind);
// Changeable calls that can move past a neighbour: all but push and pop,
// which make the levels the others are moved within.
bool Movable(RecordedKind kind);
// The number of arguments a changeable call takes (0 for glLoadIdentity,
// push and pop).
int ArgumentCount(RecordedKind kind);

// What the changes made of one line of a record.
struct ChangeNote {
    int row = 0;           // the line in the record (0-based)
    int ordinal = 0;       // the call's place in the frame as the example makes it
    bool changed = false;  // made with the arguments set; passed holds the example's
    bool off = false;      // left out
    bool moved = false;    // made at another place than the example makes it
    int count = 0;
    double passed[16] = {};
};

// Why an edit was refused, and the line it is about: the line edited, or
// the neighbour a call cannot move past. RefusalText.h puts it in words.
struct ChangeRefusal {
    enum Reason {
        NoSuchLine,      // before the first line or past the last
        NoNeighbour,     // a move up from the first line or down from the last
        CannotChange,    // no call whose arguments can change (a drawing, the viewport, ...)
        NoArguments,     // glLoadIdentity, glPushMatrix and glPopMatrix take none
        ArgumentCount,   // not as many numbers as the call takes
        NotANumber,      // a typed argument that is no number, or none between two commas
        TooLarge,        // a number beyond what the call takes
        CannotLeaveOut,  // no call that can be left out
        NoPartner,       // a push or pop whose partner is not in the frame
        CannotMove,      // a call that cannot move, or that the call moved cannot pass
    } reason = NoSuchLine;
    int row = -1;            // the line it is about (0-based, as the record lists it)
    RecordedKind kind{};     // the call on that line
    int lines = 0;           // NoSuchLine: how many lines there are (0: not known)
    int expected = 0;        // ArgumentCount: the numbers the call takes
    int given = 0;           // ArgumentCount: the numbers given
    int argument = -1;       // NotANumber, TooLarge: which argument (0-based)
    std::string typed;       // NotANumber, TooLarge: the text typed for it, if it was typed
    double limit = 0;        // TooLarge: the largest number the call takes
    bool neighbour = false;  // CannotMove: the line is the neighbour of the call moved
    bool up = false;         // NoNeighbour: the move was upwards
};

// A line of the frame as the example makes it: what edits are checked against.
struct LayoutLine {
    RecordedKind kind{};
    GLenum mode = GL_MODELVIEW;  // the matrix mode in force at the line
};
using FrameLayout = std::vector<LayoutLine>;

class CallChanges {
public:
    // The example the changes belong to, as the caller numbers examples.
    int Example = 0;

    bool Empty() const { return calls.empty() && order.empty(); }
    // Undoes every change.
    void Clear();
    // The changes belong to the example they were made on: shown another,
    // they are undone. True when there were changes to undo.
    bool KeepFor(int example)
    {
        if (Empty() || Example == example) return false;
        Clear();
        return true;
    }

    // The frame's lines as the example makes them, from a record made with
    // these changes in force (or with none).
    FrameLayout Layout(const CallRecord& shown) const;

    // The edits, by line (row) of the record as it is made with the changes
    // so far. Each returns false, changes nothing and says in `why` what is
    // wrong with which line when the line cannot take it.
    // New arguments for the call at row: as many as it takes, each within
    // what its parameters hold (a float's range for glTranslatef and the
    // other calls that take floats).
    bool SetArguments(const FrameLayout& layout, int row, const std::vector<double>& args, ChangeRefusal& why);
    // Leaves the call at row out (off) or makes it again; a push or pop
    // together with its partner.
    bool SetOff(const FrameLayout& layout, int row, bool off, ChangeRefusal& why);
    // Moves the call at row past its neighbour, the one above it (up) or
    // below it: the two calls made in the other order. Refused for the call
    // at row first, then for the neighbour that blocks it.
    bool Move(const FrameLayout& layout, int row, bool up, ChangeRefusal& why);
    // Makes the calls at row and row + 1 in the other order: the call at row
    // moved down.
    bool Swap(const FrameLayout& layout, int row, ChangeRefusal& why) { return Move(layout, row, false, why); }

    // The place in the frame of the call made at row.
    int OrdinalOfRow(int row) const;
    // The calls changed, by their place in the frame: left out (a push or
    // pop pair at its push) or made with the arguments set (none: not set).
    // With OrdinalOfRow it says everything the changes hold (ListedChanges.h
    // writes it as listed changes again).
    struct Made {
        int ordinal = 0;
        RecordedKind kind{};
        bool off = false;
        std::vector<double> args;
    };
    std::vector<Made> MadeCalls() const;
    // What the changes made of the record's line row in the frame drawn last
    // with them; null where they made nothing of it.
    const ChangeNote* NoteAt(int row) const;
    const std::vector<ChangeNote>& Notes() const { return notes; }

    // Used while a frame is drawn with the changes in force (ChangeThisFrame
    // and the wrappers).
    void StartFrame();
    void EndFrame(CallRecord& record);
    // A call of the table on its way to OpenGL: false when the changes have
    // nothing to do with it (the caller records and makes it as usual); true
    // when they took it over: made with other arguments, left out, or held
    // back to be made in another order.
    bool Take(CallRecord& record, RecordedKind kind, const NotedValues& noted);

private:
    struct Change {
        RecordedKind kind{};
        bool off = false;
        bool hasArgs = false;
        int count = 0;
        double args[16] = {};
    };
    // A call on its way: as passed, and as it is to be made.
    struct Pending {
        ChangeNote note;
        RecordedKind kind{};
        NotedValues made;
    };
    // A push left out: its pop is left out too, found by the pushes and pops
    // made in its matrix mode since.
    struct OpenPush {
        GLenum mode;
        int inner;
    };

    const Change* Find(int ordinal, RecordedKind kind) const;
    void Emit(CallRecord& record, Pending& p);
    void Release(CallRecord& record);
    void Flush(CallRecord& record);
    bool PopLeftOut(RecordedKind kind, bool pushOff);

    std::map<int, Change> calls;  // by ordinal
    std::map<int, int> order;     // row -> ordinal where the order differs

    // The frame being drawn.
    std::vector<Pending> held;
    std::vector<OpenPush> openPushes;
    GLenum mode = GL_MODELVIEW;
    std::vector<ChangeNote> notes;
};

// The changes the wrappers apply; null while none are in force.
extern CallChanges* ActiveCallChanges;

// Makes a changeable call with the given arguments (CallWrap.cpp: the real
// function, past the wrapper).
void MakeMatrixCall(RecordedKind kind, const double* args);

// The frame drawn while it lives is drawn with the changes in force, when
// there are any and the frame is recorded (record not null): the window and
// the snapshot tool put one inside their RecordThisFrame. The notes of the
// frame before are dropped in any case.
class ChangeThisFrame {
public:
    ChangeThisFrame(CallRecord* record, CallChanges* changes);
    ~ChangeThisFrame();
    ChangeThisFrame(const ChangeThisFrame&) = delete;
    ChangeThisFrame& operator=(const ChangeThisFrame&) = delete;

private:
    CallRecord* record = nullptr;
    CallChanges* changes = nullptr;
};
