#include "scenes/Scenes.h"

// Not drawn yet.
void DrawExample5_24(TDemoState&, const FrameInputs&) {}
