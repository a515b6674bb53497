// What a refused change of the calls says (CallChanges.h): in the program's language
// for the window "Transformationen", in English for the snapshot tool, the same
// reason in both. A line is named by its number in the listing
// (ListingNumber), with its call: "line 21: DrawColorCube() cannot be
// moved", "Zeile 21: DrawColorCube() – nicht über diesen Aufruf
// verschiebbar". UTF-8.
#pragma once

#include "app/state/texts/Language.h"
#include "render/record/CallChanges.h"

#include <string>

// The snapshot tool's words: every reason with the line it is about.
std::string EnglishText(const ChangeRefusal& why);

// The window's words, in the program's language (or the one given). A reason about the arguments typed into a line ("3
// Zahlen erwartet, nicht 2", "„abc“ ist keine Zahl", "Zahl 2 zu groß") is
// shown at that line and does not name it; every other reason names its
// line, which may be the neighbour that blocks a move.
std::string WindowText(const ChangeRefusal& why);
std::string WindowText(const ChangeRefusal& why, Language language);
// The window's words in German, whatever the program's language.
std::string GermanText(const ChangeRefusal& why);
