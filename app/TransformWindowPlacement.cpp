// The window Transformationen: where it stands, and what it keeps for the
// next run (its place, its zoom, the choice of screen).
#include "TransformWindow.h"

#include "app/MatrixView.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include <vector>

QSettings TransformWindow::Settings()
{
    return QSettings(QStringLiteral("wuerfelgeometrik"), QStringLiteral("wuerfelgeometrik"));
}

QRect TransformWindow::Placement(bool framed, bool kept) const
{
    // Until the window manager has framed the window its frame is guessed;
    // once it has, the place is worked out again with the frame it has.
    PlaceFrame frame;
    if (framed) {
        const QRect outer = frameGeometry(), inner = geometry();
        frame = {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                 outer.bottom() - inner.bottom()};
    }
    std::vector<PlaceScreen> screens;
    int main = 0;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (QScreen* s : all) {
        const QRect a = s->availableGeometry();
        if (s == parentWidget()->screen()) main = static_cast<int>(screens.size());
        screens.push_back({{a.x(), a.y(), a.width(), a.height()}, s->devicePixelRatio()});
    }
    PlaceWish wish;
    if (KeepFree) wish.keepFree = KeepFree();
    wish.width = MatrixWidth();
    // The buttons, a dozen lines of the listing and a matrix of the details
    // at the normal size; the zoom wants more.
    wish.height = 400 * FontPixels(zoomStep) / kFontPixels;
    wish.otherScreen = OtherScreen->isChecked();
    const QRect keptPlace = Settings().value(QStringLiteral("Transformationen/geometry")).toRect();
    const PlaceRect r = kept && keptPlace.isValid()
                            ? KeptPlacement({keptPlace.x(), keptPlace.y(), keptPlace.width(), keptPlace.height()},
                                            screens, main, frame, wish)
                            : FirstPlacement(screens, main, frame, wish);
    return {r.x, r.y, r.width, r.height};
}

void TransformWindow::Place(bool framed, bool kept)
{
    const QRect r = Placement(framed, kept);
    if (r != geometry()) setGeometry(r);
}

int TransformWindow::MatrixWidth() const
{
    // A matrix, the margins of the details' column, the scroll area's frame
    // and its scroll bar, and the window's own margins.
    const QMargins column = Details->widget()->layout()->contentsMargins();
    const QMargins all = layout()->contentsMargins();
    return Modelview->minimumWidth() + column.left() + column.right() + 2 * Details->frameWidth() +
           Details->verticalScrollBar()->sizeHint().width() + all.left() + all.right();
}

void TransformWindow::ShowScreenChoice()
{
    if (OtherScreen) OtherScreen->setVisible(QGuiApplication::screens().size() > 1);
}

void TransformWindow::SaveSettings() const
{
    QSettings s = Settings();
    s.setValue(QStringLiteral("Transformationen/geometry"), geometry());
    s.setValue(QStringLiteral("Transformationen/zoom"), zoomStep);
}
