// What the window layer hands to a frame, and the menu's way of choosing an
// example for the programs that draw frames without the window. Plain C++.
#pragma once

#include "app/state/DemoState.h"

#include <cstdint>

struct FrameInputs {
    int ClientWidth = 0;  // client area of the window, device pixels
    int ClientHeight = 0;
    int OuterWidth = 0;  // outer width of the main window (frame included), logical pixels
    // Readings of the spin fields SpinEdit1, Wert1, Wert2, Wert3.
    std::int32_t Speed = 1;
    std::int32_t Value1 = 0, Value2 = 0, Value3 = 0;
    // Device pixels per logical pixel of the window (2 on a typical
    // high-resolution screen): scales the fixed pixel sizes of the picture.
    double PixelRatio = 1.0;
};

// The value fields' readings once a menu has reset them to v (for the
// programs that draw frames without the window's fields).
void TakeValues(FrameInputs& in, const ValueReset& v);

// What choosing an example from its menu does, for the programs that draw
// frames without the window: the menu resets the value fields (their
// readings in `in`), then the item selects the example.
void ChooseExample(TDemoState& s, FrameInputs& in, ExampleItem item);
