/*
 * Works out the matrices of a frame from its calls alone and appends one line per call, with a
 * copy of what is in force there. Start must come first: it empties the stacks and puts the record
 * in ActiveCallRecord, where the wrappers find it. Add filters a call and hands it to Apply, which
 * changes the emulated stacks and stores the line; Finish fills in its copies.
 */
#include "CallRecord.h"

CallRecord* ActiveCallRecord = nullptr;

CallRecord::CallRecord() = default;

CallRecord::~CallRecord()
{
    // Leaves a record alone that was started later and has taken this one's place.
    if (ActiveCallRecord == this) ActiveCallRecord = nullptr;
}

void CallRecord::Start()
{
    calls.clear();
    // A fresh Stack holds one identity matrix, so back() has an element from the start.
    modelview = projection = texture = Stack{};
    mode = GL_MODELVIEW;
    for (int& v : viewport) v = 0;
    toolDepth = 0;
    openBlock = -1;
    ActiveCallRecord = this;
}

void CallRecord::Stop()
{
    if (ActiveCallRecord == this) ActiveCallRecord = nullptr;
}

CallRecord::Stack& CallRecord::Current()
{
    if (mode == GL_PROJECTION) return projection;
    if (mode == GL_TEXTURE) return texture;
    return modelview;
}

void CallRecord::Add(RecordedKind kind, const NotedValues& values, bool made)
{
    // Matrix calls pass even inside a tool, because the emulated stacks must follow them.
    if (RoleOf(kind) != CallRole::Matrix && toolDepth > 0) return;
    if (RoleOf(kind) == CallRole::State && openBlock >= 0) return;
    RecordedCall call;
    call.kind = kind;
    call.argCount = values.count;
    for (int i = 0; i < values.count; ++i) call.args[i] = values.values[i];
    if (values.text) call.text = values.text;
    Apply(call, made);
}

void CallRecord::AddVertex()
{
    // A tool's own vertices are not counted into a block that is open around it.
    if (openBlock >= 0 && toolDepth == 0) calls[static_cast<std::size_t>(openBlock)].args[1] += 1;
}

void CallRecord::EndBlock()
{
    if (toolDepth == 0) openBlock = -1;
}

// An empty result tells Apply to leave the top matrix alone.
std::optional<Matrix4> OwnMatrix(const RecordedCall& call)
{
    const double* a = call.args;
    using K = RecordedKind;
    switch (call.kind) {
    case K::LoadIdentity: return IdentityMatrix();
    case K::Translatef:
    case K::Translated: return TranslationMatrix(a[0], a[1], a[2]);
    case K::Rotatef:
    case K::Rotated: return RotationMatrix(a[0], a[1], a[2], a[3]);
    case K::Scalef:
    case K::Scaled: return ScalingMatrix(a[0], a[1], a[2]);
    case K::MultMatrixf:
    case K::MultMatrixd:
    case K::LoadMatrixf:
    case K::LoadMatrixd: {
        Matrix4 m;
        for (int i = 0; i < 16; ++i) m[static_cast<std::size_t>(i)] = a[i];
        return m;
    }
    case K::LookAt: return LookAtMatrix(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    case K::Perspective: return PerspectiveMatrix(a[0], a[1], a[2], a[3]);
    case K::Ortho: return OrthoMatrix(a[0], a[1], a[2], a[3], a[4], a[5]);
    case K::Frustum: return FrustumMatrix(a[0], a[1], a[2], a[3], a[4], a[5]);
    default: return std::nullopt;
    }
}

bool LoadsMatrix(RecordedKind kind)
{
    return kind == RecordedKind::LoadIdentity || kind == RecordedKind::LoadMatrixf ||
           kind == RecordedKind::LoadMatrixd;
}

// The stacks' limits of the usual implementations; a push beyond them, or a
// pop of the last matrix, is an error that changes nothing.
namespace {
constexpr std::size_t kStackLimit = 32;
}

void CallRecord::Apply(RecordedCall& call, bool made)
{
    const double* a = call.args;
    Stack& stack = Current();
    Matrix4& top = stack.matrices.back();
    // Each stack keeps its bottom matrix, hence the 3: sizes 3, 1 and 1 give depth 2.
    const auto depth = [this] {
        return static_cast<int>(modelview.matrices.size() + projection.matrices.size() + texture.matrices.size()) - 3;
    };
    call.depth = depth();
    // A call left out is listed where it stands and changes nothing.
    if (!made) {
        Finish(call);
        calls.push_back(std::move(call));
        return;
    }
    // Only the matrix and viewport calls change what is in force.
    if (const std::optional<Matrix4> own = OwnMatrix(call)) top = LoadsMatrix(call.kind) ? *own : MultiplyMatrices(top, *own);
    switch (call.kind) {
    case RecordedKind::MatrixMode: {
        const auto m = static_cast<GLenum>(a[0]);
        if (m == GL_MODELVIEW || m == GL_PROJECTION || m == GL_TEXTURE) mode = m;
        break;
    }
    case RecordedKind::PushMatrix:
        // push_back may move the matrices, after which top no longer refers to one; Finish
        // therefore reads the stacks anew.
        if (stack.matrices.size() < kStackLimit) stack.matrices.push_back(top);
        break;
    case RecordedKind::PopMatrix:
        if (stack.matrices.size() > 1) stack.matrices.pop_back();
        // Taken again after the pop, so that a glPopMatrix lines up with its glPushMatrix: push at
        // 0, the calls between at 1, pop at 0.
        call.depth = depth();
        break;
    case RecordedKind::Viewport:
        // Negative sizes are an error that leaves the viewport as it is.
        if (a[2] >= 0 && a[3] >= 0)
            for (int i = 0; i < 4; ++i) viewport[i] = static_cast<int>(a[i]);
        break;
    default: break;
    }
    Finish(call);
    calls.push_back(std::move(call));
    if (calls.back().kind == RecordedKind::BeginEnd) {
        calls.back().args[1] = 0;  // the vertices, counted up to glEnd
        calls.back().argCount = 2;
        // An index rather than a pointer, since calls moves its lines as it grows.
        openBlock = static_cast<long>(calls.size()) - 1;
    }
    // Comes after the line is stored; for a glBegin the vertex count is still 0 here.
    if (calls.back().Draws() && OnDraw) OnDraw(calls.back());
}

void CallRecord::Finish(RecordedCall& call)
{
    call.modelview = modelview.matrices.back();
    call.projection = projection.matrices.back();
    call.matrixMode = mode;
    for (int i = 0; i < 4; ++i) call.viewport[i] = viewport[i];
    // The wrappers update this state before they add the call, so a state call's line already
    // shows its effect.
    call.state = CurrentStateInForce;
}
