// The record of one frame's transformation and drawing calls, for the window
// "Transformationen" and the snapshot tool's --explain: every matrix call with
// its arguments, one line for each thing drawn, and at each line the
// modelview and projection matrices and the viewport then in force.
//
// The scenes call OpenGL, GLU and freeglut directly. The link of a program
// that records routes those calls through the wrappers of CallWrap.cpp,
// which pass each call on unchanged and, only while a record is active, add
// it here. The matrices are worked out from the recorded calls themselves
// (the matrix stacks are emulated), so recording never asks OpenGL anything
// and the frame's calls stay the same. The calls recorded are the rows of
// RecordedCalls.def; the listing's text is made in CallListing.h.
#pragma once

#include "render/record/Matrix4.h"
#include "render/record/StateInForce.h"

#include <GL/gl.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One kind for each row of the table.
enum class RecordedKind : std::uint8_t {
#define WG_CALL(function, kind, role, params, args, noted) kind,
#include "render/record/RecordedCalls.def"
};

// How many kinds there are.
inline constexpr int kRecordedKindCount = 0
#define WG_CALL(function, kind, role, params, args, noted) +1
#include "render/record/RecordedCalls.def"
    ;

// Matrix: a matrix or viewport call. Draw: a thing drawn. Tool: a drawing
// tool of the program's own, one line without the calls made inside it.
// State: a call that sets state which carries over, or clears the picture.
enum class CallRole : std::uint8_t { Matrix, Draw, Tool, State };

constexpr CallRole RoleOf(RecordedKind kind)
{
    constexpr CallRole kRoles[] = {
#define WG_CALL(function, kind, role, params, args, noted) CallRole::role,
#include "render/record/RecordedCalls.def"
    };
    return kRoles[static_cast<int>(kind)];
}

// The function's name, as the frame calls it ("glTranslatef").
constexpr const char* FunctionName(RecordedKind kind)
{
    constexpr const char* kNames[] = {
#define WG_CALL(function, kind, role, params, args, noted) #function,
#include "render/record/RecordedCalls.def"
    };
    return kNames[static_cast<int>(kind)];
}

// The 16 values of a matrix passed by address, as a call's noted values.
// (A constructor rather than an aggregate: clang 14, the browser edition's
// compiler, neither deduces an aggregate's type nor builds one from parentheses.)
template <class T>
struct Matrix16 {
    explicit Matrix16(const T* values) : m(values) {}
    const T* m;
};

// The values of a vector parameter of glLightfv, glMaterialfv or a colour,
// as many as its name (pname) has: four for colours and positions, three
// for a direction, one for the others.
struct ParamVector {
    ParamVector(GLenum pname, const GLfloat* values) : v(values), count(ParamCount(pname)) {}
    static int ParamCount(GLenum pname)
    {
        switch (pname) {
        case GL_AMBIENT:
        case GL_DIFFUSE:
        case GL_SPECULAR:
        case GL_EMISSION:
        case GL_POSITION:
        case GL_AMBIENT_AND_DIFFUSE:
        case GL_CURRENT_COLOR: return 4;
        case GL_SPOT_DIRECTION: return 3;
        default: return 1;
        }
    }
    const GLfloat* v;
    int count;
};

// What the record keeps of a call's arguments: the numbers (enums and counts
// as numbers) in their order, and the string of a text.
struct NotedValues {
    template <class... A>
    explicit NotedValues(A... a)
    {
        (Add(a), ...);
    }
    void Add(double v)
    {
        if (count < 16) values[count++] = v;
    }
    void Add(const char* t) { text = t; }
    template <class T>
    void Add(Matrix16<T> m)
    {
        for (int i = 0; i < 16; ++i) Add(static_cast<double>(m.m[i]));
    }
    void Add(ParamVector p)
    {
        for (int i = 0; i < p.count; ++i) Add(static_cast<double>(p.v[i]));
    }

    double values[16] = {};
    int count = 0;
    const char* text = nullptr;
};

struct RecordedCall {
    RecordedKind kind{};
    int depth = 0;  // pushes not yet popped before this call (the indentation)
    int argCount = 0;
    double args[16] = {};  // the arguments as passed; enums and counts as numbers
    std::string text;      // the string of a text (8-bit, as passed)
    // In force at this line: for a matrix call after it, for a drawing while it draws.
    Matrix4 modelview{};
    Matrix4 projection{};
    GLenum matrixMode = GL_MODELVIEW;
    int viewport[4] = {0, 0, 0, 0};
    // The state in force at this line: for a state call after it.
    StateInForce state;

    bool Draws() const { return RoleOf(kind) == CallRole::Draw || RoleOf(kind) == CallRole::Tool; }
    bool SetsState() const { return RoleOf(kind) == CallRole::State; }
};

// The matrix a matrix call multiplies the current matrix by, or loads:
// translate, rotate, scale, gluLookAt, gluPerspective, glOrtho, glFrustum,
// glMultMatrix, glLoadMatrix, glLoadIdentity. Nothing for the other calls.
std::optional<Matrix4> OwnMatrix(const RecordedCall& call);
// Whether the call loads its own matrix rather than multiplying by it.
bool LoadsMatrix(RecordedKind kind);

class CallRecord {
public:
    CallRecord();
    ~CallRecord();
    CallRecord(const CallRecord&) = delete;
    CallRecord& operator=(const CallRecord&) = delete;

    // Starts a fresh record of the calls that follow (matrices at identity,
    // modelview mode, an empty viewport); it becomes the active record.
    void Start();
    // Ends the recording; the calls stay until the next Start.
    void Stop();

    const std::vector<RecordedCall>& Calls() const { return calls; }

    // Runs at each drawing line just before the drawing call goes to OpenGL,
    // with that line's record (for tests that compare with OpenGL's state).
    std::function<void(const RecordedCall&)> OnDraw;

    // Used by the wrappers while this record is active: a call of the table
    // (made false: a call a change leaves out, listed but not in force); a
    // vertex of the open glBegin block, and its glEnd.
    void Add(RecordedKind kind, const NotedValues& values, bool made = true);
    void AddVertex();
    void EndBlock();
    // Calls of the drawing tools made inside another tool's drawing (the
    // colour cube's faces, the letters of a text) are not lines of their own,
    // nor are the state calls a tool makes inside or a glBegin block holds
    // (the colours of its vertices).
    void EnterTool() { ++toolDepth; }
    void LeaveTool() { --toolDepth; }

private:
    struct Stack {
        std::vector<Matrix4> matrices{IdentityMatrix()};
    };
    Stack& Current();
    void Apply(RecordedCall& call, bool made);
    void Finish(RecordedCall& call);

    std::vector<RecordedCall> calls;
    Stack modelview, projection, texture;
    GLenum mode = GL_MODELVIEW;
    int viewport[4] = {0, 0, 0, 0};
    int toolDepth = 0;
    long openBlock = -1;  // the glBegin line whose vertices are being counted
};

// The record the wrappers write to; null while nothing is recorded.
extern CallRecord* ActiveCallRecord;

// Records the calls of the frame drawn while it lives into record, or
// nothing when record is null: the window and the snapshot tool put one
// around a frame they list.
class RecordThisFrame {
public:
    explicit RecordThisFrame(CallRecord* record) : record(record)
    {
        if (record) record->Start();
    }
    ~RecordThisFrame()
    {
        if (record) record->Stop();
    }
    RecordThisFrame(const RecordThisFrame&) = delete;
    RecordThisFrame& operator=(const RecordThisFrame&) = delete;

private:
    CallRecord* record;
};
