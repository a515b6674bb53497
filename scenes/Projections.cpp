#include "scenes/Scenes.h"

// Not drawn yet.
void DrawExample5_20(TDemoState&, const FrameInputs&) {}
void DrawExample5_21(TDemoState&, const FrameInputs&) {}
