#pragma once

#include <string>

// The main window's caption: the program's name, and what is in force that changes the picture.
std::string WindowCaption(bool paused, bool changed);
