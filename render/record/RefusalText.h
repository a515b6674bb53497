// What a refused change of the calls says (CallChanges.h): in German for the
// window "Transformationen", in English for the snapshot tool, the same
// reason in both. A line is named by its number in the listing
// (ListingNumber), with its call: "line 21: DrawColorCube() cannot be
// moved", "Zeile 21: DrawColorCube() – nicht über diesen Aufruf
// verschiebbar". UTF-8.
#pragma once

#include "render/record/CallChanges.h"

#include <string>

// The snapshot tool's words: every reason with the line it is about.
std::string EnglishText(const ChangeRefusal& why);

// The window's words. A reason about the arguments typed into a line ("3
// Zahlen erwartet, nicht 2", "„abc“ ist keine Zahl", "Zahl 2 zu groß") is
// shown at that line and does not name it; every other reason names its
// line, which may be the neighbour that blocks a move.
std::string GermanText(const ChangeRefusal& why);
