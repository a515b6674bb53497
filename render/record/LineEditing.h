// What an edit of a line of the listing ("Ausprobieren" in the window
// "Transformationen" and in the page's listing) starts from: the arguments
// as the line's editor opens them, the argument under a column of the line,
// and what a number dragged sideways becomes. UTF-8.
#pragma once

#include "render/record/CallRecord.h"

#include <string>
#include <vector>

// The arguments of a changeable call as its editor opens them, two
// decimals each, parted by commas: "3.00, 1.10, 1.10" (empty for a call
// that takes none).
std::string ArgumentsText(const RecordedCall& call);

// The argument (0-based) that the character at column (counted in
// characters, not bytes) of a listing line belongs to: the parts between
// the line's first parentheses, parted by commas; -1 outside the arguments
// and on a comma or a space between them.
int ArgumentAtColumn(const std::string& line, int column);

// How much a number changes per pixel of a sideways drag: a degree for an
// angle (a rotation's, the field of view), a hundredth for the others.
double DragStep(RecordedKind kind, int argument);

// A call's arguments after a sideways drag of dx pixels on one of them,
// from the arguments it had when the drag began: that number moved by dx
// steps of its kind and kept to two decimals, the others as they were.
std::vector<double> DraggedArguments(RecordedKind kind, std::vector<double> start, int argument, int dx);
