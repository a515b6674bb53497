// The main window's clock: its ticks, the pause and the single step, and
// the caption that shows a held clock and changes in force.
#include "WUERFELGEOMETRIK_U.h"

#include "app/TransformWindow.h"
#include "app/state/Caption.h"

#include <QTimer>

void TForm1::Timer1Timer()
{
    // Paused, the clock stands and the picture stays as it is.
    if (!state::TimerTick(DemoState, Pause)) return;
    ++ticksSinceOpened;
    FormPaint();
}

void TForm1::PauseClick()
{
    Pause.Paused = !Pause.Paused;
    Transforms->ShowPaused(Pause.Paused);
    ShowCaption();
}

void TForm1::DrawHeldChange()
{
    if (Pause.Paused) heldFrame->start();
}

void TForm1::ShowCaption() { setWindowTitle(QString::fromStdString(WindowCaption(Pause.Paused, !Changes.Empty()))); }

void TForm1::StepClick()
{
    // One tick of the clock and its frame, as the timer makes them.
    state::SingleStep(DemoState);
    ++ticksSinceOpened;
    FormPaint();
}
