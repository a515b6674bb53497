#include "scenes/Scenes.h"

// Not drawn yet.
void DrawExample5_25(TDemoState&, const FrameInputs&) {}
