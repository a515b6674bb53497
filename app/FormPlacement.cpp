// Where the main window stands: maximised on the work area, held to the
// screen when it is restored, and the parts of it the window
// "Transformationen" leaves free.
#include "WUERFELGEOMETRIK_U.h"

#include "app/NormalGeometry.h"

#include <QEvent>
#include <QFrame>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

void TForm1::ShowMaximisedOnWorkArea()
{
    // Without a window manager showMaximized alone leaves the size as it is.
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    showMaximized();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMaximised = change->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    restoring = wasMaximised && windowState() == Qt::WindowNoState;
    if (restoring) QTimer::singleShot(0, this, &TForm1::FitRestoredWindow);
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (restoring) FitRestoredWindow();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (restoring) FitRestoredWindow();
}

void TForm1::FitRestoredWindow()
{
    QScreen* s = screen();
    if (!restoring || !s || windowState() != Qt::WindowNoState) return;
    const QRect client = geometry(), outer = frameGeometry();
    // The frame is known once the window manager has put it around.
    if (outer == client) return;
    const PlaceFrame frame{client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                           outer.bottom() - client.bottom()};
    const QRect area = s->availableGeometry();
    const PlaceRect fitted = FitOnArea({client.x(), client.y(), client.width(), client.height()},
                                       {area.x(), area.y(), area.width(), area.height()}, frame);
    restoring = false;
    const QRect target(fitted.x, fitted.y, fitted.width, fitted.height);
    if (target != client) setGeometry(target);
}

std::vector<PlaceKeepFree> TForm1::PartsToKeepFree() const
{
    const auto global = [](const QWidget* w) {
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        return PlaceRect{at.x(), at.y(), w->width(), w->height()};
    };
    // The title bar with its buttons (the window manager's frame above the
    // client area), the menu bar with its captions, and the value panel,
    // which the teacher uses while reading the calls: always free. The
    // panels at the left are covered only when there is no room beside them.
    const QRect outer = frameGeometry(), inner = geometry();
    std::vector<PlaceKeepFree> parts{{{outer.x(), outer.y(), outer.width(), inner.y() - outer.y()}, true},
                                     {global(menuBar()), true}};
    for (const QWidget* panel : Panels()) parts.push_back({global(panel), panel == Panel2});
    return parts;
}
