// The window Transformationen: the zoom of its listing and details.
#include "TransformWindow.h"

#include "app/MatrixView.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

void TransformWindow::SetZoom(int step)
{
    const int wanted = std::clamp(step, kZoomMin, kZoomMax);
    // At either end of the range a further step clamps to the current one and stops here, without
    // new fonts or a write to the settings. Before Build has made the widgets Calls is null, and
    // the step is dropped.
    if (wanted == zoomStep || !Calls) return;
    zoomStep = wanted;
    ApplyZoom();
    SaveSettings();
}

// Placement scales the window's wanted height by this too.
int TransformWindow::FontPixels(int step) { return ListingFontPixels(step); }

void TransformWindow::ApplyZoom()
{
    const int pixels = FontPixels(zoomStep);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(pixels);
    QFont plain = font();
    plain.setPixelSize(pixels);
    Calls->setFont(fixed);
    for (MatrixView* m : {Before, Own, After, Modelview, Projection}) m->SetCellFont(fixed);
    Details->widget()->setFont(plain);
    Viewport->setFont(fixed);
    StateText->setFont(fixed);
    if (shown) ShowCalls();
    // The chosen line stays in view at the new size.
    const int row = SelectedRow();
    // A negative row means no line to show, and the view stays put.
    if (QListWidgetItem* selected = row >= 0 ? Calls->item(row) : nullptr) Calls->scrollToItem(selected);
}
