// The main window's caption: the program's name, and after it what the user
// should know at a glance: that the calls were changed in the window
// "Transformationen", and that its clock is held.
#pragma once

#include <string>

// "Projekt WUERFELGEOMETRIK", then " – verändert" when changed, then
// " – angehalten" when paused. UTF-8.
std::string WindowCaption(bool paused, bool changed);
