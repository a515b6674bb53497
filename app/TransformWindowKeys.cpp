// The window Transformationen: its keys, and Ctrl with the wheel.
#include "TransformWindow.h"

#include <QKeyEvent>
#include <QWheelEvent>

void TransformWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes it; Ctrl with plus, minus and 0 zoom, as in every
    // reader program. The keys reach it from whichever of its parts has the
    // keyboard and does not use them itself.
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        hide();
        return;
    }
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key == Qt::Key_Plus || key == Qt::Key_Equal) return SetZoom(zoomStep + 1);
        if (key == Qt::Key_Minus) return SetZoom(zoomStep - 1);
        if (key == Qt::Key_0) return SetZoom(0);
    }
    QWidget::keyPressEvent(event);
}

bool TransformWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl and the wheel zoom, over the listing and over the details.
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            if (delta != 0) SetZoom(zoomStep + (delta > 0 ? 1 : -1));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
