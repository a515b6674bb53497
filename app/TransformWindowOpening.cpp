// The window Transformationen: opened and closed.
#include "TransformWindow.h"

#include <QHideEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

void TransformWindow::Toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    // The widgets are made when the window is first opened: a program that
    // never opens it pays nothing for them.
    const bool first = !Calls;
    if (first) Build();
    show();
    // Placed again once the window manager has framed it, when its frame is
    // larger than the guessed one on a side or leaves the screen: the window
    // would reach beyond its room, over a part of the main window it leaves
    // free or beyond the screen's edge.
    if (first)
        QTimer::singleShot(300, this, [this] {
            if (!isVisible()) return;
            const QRect outer = frameGeometry(), inner = geometry();
            const PlaceFrame guessed;
            if (inner.left() - outer.left() > guessed.left || inner.top() - outer.top() > guessed.top ||
                outer.right() - inner.right() > guessed.right || outer.bottom() - inner.bottom() > guessed.bottom ||
                !screen()->availableGeometry().contains(outer))
                Place(true);
        });
    emit Opened();
}

bool TransformWindow::Showing() const { return Calls && isVisible(); }

void TransformWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimised by the window manager, it keeps the clock as it is.
    if (PauseButton && !event->spontaneous()) {
        SaveSettings();
        emit Closed();
    }
}
