// The layout of the window's controls over the picture, and their font.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Places of the four moved controls, in client coordinates, for a window whose
// outer size (frame, title bar and menu bar included) is outer.
struct ControlLayout {
    QRect Panel1, Panel2, RadioGroup1, RadioGroup2;
};
ControlLayout ComputeLayout(QSize outer);

// "Arial" at a height of the given pixels, the font of the window and its controls.
QFont ArialPixels(int pixels);
