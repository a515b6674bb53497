#include "scenes/Scenes.h"

// Not drawn yet.
void DrawExample5_10(TDemoState&, const FrameInputs&) {}
void DrawExample5_19(TDemoState&, const FrameInputs&) {}
