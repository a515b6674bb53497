#include "scenes/Scenes.h"

// Not drawn yet.
void DrawExample5_4(TDemoState&, const FrameInputs&) {}
void DrawExample5_7(TDemoState&, const FrameInputs&) {}
