// Whether the window's layout of the panels (ControlLayout.h) serves a page
// of a size, and where the button stands that opens the controls folded
// away when it does not. Plain ints in logical pixels, client coordinates.
#pragma once

#include "app/state/ControlLayout.h"

#include <span>

// The least height of a control for a finger on a touch screen, in CSS
// pixels: PanelsFit's minTarget there.
inline constexpr int kTouchTarget = 24;

// The panels in the order the folded controls stand in, one below the other.
inline constexpr Panel kFoldOrder[] = {Panel::Panel1, Panel::RadioGroup1, Panel::RadioGroup2, Panel::Panel2};

// The height of the smallest control a user works in the window's layout:
// a check box's row, a radio item's row, a spin field's step button (the
// two share the field's height).
int SmallestTarget();

// Whether the window's layout (LayoutPanels) fits a page whose outer size is
// outerWidth x outerHeight, its client area starting clientTop below its
// top: every panel inside the client area, no two over each other, none
// over any of keepClear (the texts the picture draws), and, for a
// finger (minTarget > 0), no control a user works lower than minTarget.
bool PanelsFit(int outerWidth, int outerHeight, int clientTop, std::span<const PanelRect> keepClear, int minTarget);

// The button that opens the folded controls: at the first corner of the
// client area (bottom left, bottom right, top right), kFoldMargin
// from its edges, where it leaves every one of keepClear free; bottom left when none does.
inline constexpr int kFoldMargin = 8;
PanelRect FoldButtonPlace(int clientWidth, int clientHeight, int buttonWidth, int buttonHeight,
                          std::span<const PanelRect> keepClear);
