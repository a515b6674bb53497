// The main window's frames: each drawn into the picture, recorded and shown
// in the window "Transformationen" while it is open, with the changes tried
// there in force.
#include "WUERFELGEOMETRIK_U.h"

#include "app/GLPicture.h"
#include "app/ListingEditor.h"
#include "app/SpinEdit.h"
#include "app/TransformWindow.h"
#include "app/WindowSurface.h"
#include "render/Frame.h"

#include <QOpenGLContext>

void TForm1::FormPaint()
{
    if (!RenderContext) return;
    if (QOpenGLContext::currentContext() != RenderContext) RenderContext->makeCurrent(DeviceContext);
    FrameInputs in;
    const QSize pixels = DeviceContext->PixelSize();
    in.ClientWidth = pixels.width();
    in.ClientHeight = pixels.height();
    in.OuterWidth = frameGeometry().width();
    in.PixelRatio = DeviceContext->devicePixelRatio();
    PlaceControlsForRatio(in.PixelRatio);
    in.Speed = SpinEdit1->Value();
    in.Value1 = Wert1->Value();
    in.Value2 = Wert2->Value();
    in.Value3 = Wert3->Value();
    WindowSurface surface(RenderContext, DeviceContext);
    // While the window "Transformationen" is open, each frame's calls are
    // recorded and shown there.
    const bool listed = Transforms->Showing();
    // The changes tried belong to the example they were tried on.
    if (Changes.KeepFor(DemoState.CurrentExample)) ShowCaption();
    {
        const RecordThisFrame recording(listed ? &Record : nullptr);
        const ChangeThisFrame changing(listed ? &Record : nullptr, &Changes);
        ::FormPaint(DemoState, in, surface);
    }
    if (listed) Transforms->ShowRecord(Record, &Changes);
}

bool TForm1::EditCalls(const ListingEdit& e, ChangeRefusal& why)
{
    if (Changes.Empty()) Changes.Example = DemoState.CurrentExample;
    const FrameLayout layout = Changes.Layout(Record);
    bool made = true;
    switch (e.kind) {
    case ListingEdit::Arguments: made = Changes.SetArguments(layout, e.row, e.args, why); break;
    case ListingEdit::Off: made = Changes.SetOff(layout, e.row, e.off, why); break;
    case ListingEdit::Move: made = Changes.Move(layout, e.row, e.up, why); break;
    case ListingEdit::Reset: Changes.Clear(); break;
    }
    if (!made) return false;
    ShowCaption();
    FormPaint();
    return true;
}

void TForm1::UndoChanges()
{
    if (Changes.Empty()) return;
    Changes.Clear();
    ShowCaption();
}
