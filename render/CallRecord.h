// The record of one frame's transformation and drawing calls, for the window
// "Transformationen" and the snapshot tool's --explain: every matrix call with
// its arguments, one line for each thing drawn, and at each line the
// modelview and projection matrices and the viewport then in force.
//
// The scenes call OpenGL, GLU and freeglut directly. The link replaces those
// calls by the wrappers of CallWrap.cpp, which pass each call on unchanged
// and, only while a record is active, note it here. The matrices are worked
// out from the noted calls themselves (the matrix stacks are emulated), so
// recording never asks OpenGL anything and the frame's calls stay the same.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A 4 x 4 matrix in OpenGL's order: element (row r, column c) is m[c * 4 + r].
using Matrix4 = std::array<double, 16>;

Matrix4 IdentityMatrix();
// a * b
Matrix4 MultiplyMatrices(const Matrix4& a, const Matrix4& b);

// The matrices of the calls, as OpenGL and GLU build them.
Matrix4 TranslationMatrix(double x, double y, double z);
Matrix4 RotationMatrix(double angleDegrees, double x, double y, double z);
Matrix4 ScalingMatrix(double x, double y, double z);
Matrix4 OrthoMatrix(double left, double right, double bottom, double top, double zNear, double zFar);
Matrix4 FrustumMatrix(double left, double right, double bottom, double top, double zNear, double zFar);
// Identity where GLU leaves the matrix unchanged (no depth range, no angle, aspect 0).
Matrix4 PerspectiveMatrix(double fovyDegrees, double aspect, double zNear, double zFar);
Matrix4 LookAtMatrix(double eyeX, double eyeY, double eyeZ, double centerX, double centerY, double centerZ, double upX,
                     double upY, double upZ);

// clang-format off
enum class RecordedKind : std::uint8_t {
    // Matrix and viewport calls.
    MatrixMode, LoadIdentity, PushMatrix, PopMatrix,
    Translatef, Translated, Rotatef, Rotated, Scalef, Scaled,
    MultMatrixf, MultMatrixd, LoadMatrixf, LoadMatrixd,
    LookAt, Perspective, Ortho, Frustum, Viewport,
    // Things drawn.
    BeginEnd, DrawArrays, DrawElements,
    SolidCube, SolidSphere, QuadricSphere, Cylinder, Disk, PartialDisk,
    Text, Axes, ColorCube,
};
// clang-format on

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

    bool Draws() const { return kind >= RecordedKind::BeginEnd; }
    // The call as the frame made it, e.g. "glScalef(1.90, 1.10, 1.10)"
    // (numbers to two decimals), UTF-8.
    std::string Call() const;
    // What a drawing line draws, in German ("Farbwürfel"); empty for matrix calls.
    std::string Note() const;
    // The listing's line: indentation, call and note.
    std::string Line() const;
};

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
    bool Recording() const;

    const std::vector<RecordedCall>& Calls() const { return calls; }
    // All lines, one per call, each ended by a newline; UTF-8.
    std::string Listing() const;

    // Runs at each drawing line just before the drawing call goes to OpenGL,
    // with that line's record (for tests that compare with OpenGL's state).
    std::function<void(const RecordedCall&)> OnDraw;

    // Used by the wrappers of the active record.
    void Note(RecordedKind kind, std::initializer_list<double> args, const char* text = nullptr);
    void NoteMatrix(RecordedKind kind, const GLfloat* m);
    void NoteMatrix(RecordedKind kind, const GLdouble* m);
    void NoteVertex();
    void NoteEnd();
    // Calls of the drawing tools made inside another tool's drawing (the
    // colour cube's faces, the letters of a text) are not lines of their own.
    void EnterTool() { ++toolDepth; }
    void LeaveTool() { --toolDepth; }

private:
    struct Stack {
        std::vector<Matrix4> matrices{IdentityMatrix()};
    };
    Stack& Current();
    void Apply(RecordedCall& call);
    void Finish(RecordedCall& call);

    std::vector<RecordedCall> calls;
    Stack modelview, projection, texture;
    GLenum mode = GL_MODELVIEW;
    int viewport[4] = {0, 0, 0, 0};
    int pushes = 0;
    int toolDepth = 0;
    long openBlock = -1;  // the glBegin line whose vertices are being counted
};

// The record the wrappers write to; null while nothing is recorded.
extern CallRecord* ActiveCallRecord;
