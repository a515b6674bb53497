// The link-time wrappers of the calls of RecordedCalls.def. A program that
// records is linked with --wrap=NAME for each row (CMakeLists.txt reads them
// from the table): its calls of NAME reach __wrap_NAME here, which passes the
// call on to the real NAME (__real_NAME). While no record is active that is
// all they do, after one test of a pointer; while one is, Pass adds the call
// to the record first, or lets the changes in force make it
// (CallChanges.h). Pass is the one place a call goes through on its way to
// OpenGL. OpenGL, GLU and freeglut themselves are not affected, so the
// calls that gluLookAt or glutSolidCube make inside their libraries are not
// recorded. The state calls that change the state in force (StateInForce.h)
// keep it always, recorded or not: a few stores, before the test.
#include "render/record/CallChanges.h"
#include "render/record/CallRecord.h"

#include "gltools/GLTools.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <type_traits>

namespace {

// A call of the table while a record is active: added, then made. The calls
// a drawing tool makes inside are no lines of their own.
template <class Call>
void Pass(CallRecord& record, RecordedKind kind, const NotedValues& noted, Call call)
{
    // Changes tried on the frame (CallChanges.h) take over the calls they concern.
    if (ActiveCallChanges && ActiveCallChanges->Take(record, kind, noted)) [[unlikely]]
        return;
    record.Add(kind, noted);
    if (RoleOf(kind) != CallRole::Tool) {
        call();
        return;
    }
    record.EnterTool();
    call();
    record.LeaveTool();
}

// The state in force follows the calls that change it; the other calls keep
// nothing (and cost nothing here).
template <RecordedKind kind, class... A>
inline void KeepInForce([[maybe_unused]] A... a)
{
    if constexpr (kind == RecordedKind::Enable)
        CurrentStateInForce.Switch(a..., true);
    else if constexpr (kind == RecordedKind::Disable)
        CurrentStateInForce.Switch(a..., false);
    else if constexpr (kind == RecordedKind::LineWidth)
        CurrentStateInForce.LineWidth(a...);
    else if constexpr (kind == RecordedKind::PointSize)
        CurrentStateInForce.PointSize(a...);
    else if constexpr (kind == RecordedKind::PolygonMode)
        CurrentStateInForce.PolygonMode(a...);
}

enum class BlockRole { Vertex, End };

// A vertex counts into the open glBegin line before it is made; glEnd closes
// that line once it is made.
template <BlockRole role, class Call>
void PassBlock(CallRecord& record, Call call)
{
    if constexpr (role == BlockRole::Vertex) record.AddVertex();
    call();
    if constexpr (role == BlockRole::End) record.EndBlock();
}

}  // namespace

// Each row's parameters are those of its declaration in the library's header
// (or the program's own, for the tools): a row that differs fails here.
#define WG_CALL(function, kind, role, params, args, noted) \
    static_assert(std::is_same_v<decltype(function), void params>, #function ": parameters differ from its header");
#define WG_BLOCK(function, role, params, args) \
    static_assert(std::is_same_v<decltype(function), void params>, #function ": parameters differ from its header");
#include "render/record/RecordedCalls.def"

// A wrapper: `kept` first, always; then with no record active the call goes
// straight on; with one, the statement `recorded` sees the record as r.
#define WG_WRAPPER(function, params, args, kept, recorded) \
    void __real_##function params;                         \
    void __wrap_##function params                          \
    {                                                      \
        kept;                                              \
        CallRecord* r = ActiveCallRecord;                  \
        if (r == nullptr) [[likely]]                       \
            return __real_##function args;                 \
        recorded;                                          \
    }

extern "C" {

#define WG_CALL(function, kind, role, params, args, noted)            \
    WG_WRAPPER(function, params, args, KeepInForce<RecordedKind::kind> args, \
               Pass(*r, RecordedKind::kind, NotedValues noted, [&] { __real_##function args; }))
#define WG_BLOCK(function, role, params, args) \
    WG_WRAPPER(function, params, args, (void)0, PassBlock<BlockRole::role>(*r, [&] { __real_##function args; }))
#include "render/record/RecordedCalls.def"

}  // extern "C"

// A changeable call made as a change wants it, past its wrapper.
void MakeMatrixCall(RecordedKind kind, const double* a)
{
    const auto f = [a](int i) { return static_cast<GLfloat>(a[i]); };
    using K = RecordedKind;
    switch (kind) {
    case K::LoadIdentity: __real_glLoadIdentity(); break;
    case K::PushMatrix: __real_glPushMatrix(); break;
    case K::PopMatrix: __real_glPopMatrix(); break;
    case K::Translatef: __real_glTranslatef(f(0), f(1), f(2)); break;
    case K::Translated: __real_glTranslated(a[0], a[1], a[2]); break;
    case K::Rotatef: __real_glRotatef(f(0), f(1), f(2), f(3)); break;
    case K::Rotated: __real_glRotated(a[0], a[1], a[2], a[3]); break;
    case K::Scalef: __real_glScalef(f(0), f(1), f(2)); break;
    case K::Scaled: __real_glScaled(a[0], a[1], a[2]); break;
    case K::LookAt: __real_gluLookAt(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
    case K::Perspective: __real_gluPerspective(a[0], a[1], a[2], a[3]); break;
    case K::Ortho: __real_glOrtho(a[0], a[1], a[2], a[3], a[4], a[5]); break;
    case K::Frustum: __real_glFrustum(a[0], a[1], a[2], a[3], a[4], a[5]); break;
    default: break;
    }
}
