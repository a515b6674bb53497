#include "scenes/Scenes.h"

// Not drawn yet.
void DrawExample5_22(TDemoState&, const FrameInputs&) {}
void DrawExample5_23(TDemoState&, const FrameInputs&) {}
