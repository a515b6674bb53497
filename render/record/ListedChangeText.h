// The text of a change of a frame's calls named by the number of a line of
// its listing, as the snapshot tool's --change, --drop and --swap and the
// words aendern, aus and tauschen of the page's address give it:
// "20:3,1.1,1.1" (the call on line 20 made with these arguments), "21"
// (left out), "19" (swapped with line 20). ListedChanges.h makes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ListedChange {
    enum Kind { Change, Drop, Swap } kind = Change;
    int line = 0;              // the line's number in the listing (1 is the first)
    std::vector<double> args;  // Change: the arguments
    bool operator==(const ListedChange&) const = default;
};

// How the text of a change reads.
enum class ListedText {
    Read,
    Malformed,       // no "LINE:ARGS" (Change), or arguments that are no numbers
    LineMalformed,   // a line that is no whole number
    LineOutOfRange,  // a whole number beyond 32 bits
};

// Reads "LINE:ARGS" for a Change, "LINE" for a Drop or Swap: the line a
// whole number with an optional sign, the arguments numbers with a decimal
// point whatever the locale (TypedArguments.h), separated by commas, at
// least one. A line before the first reads; making the change refuses it.
// Leaves change as it was unless the text reads.
ListedText ReadListedChange(ListedChange::Kind kind, std::string_view text, ListedChange& change);

// The text a change reads from: "20:3,1.1,1.1", "21". Each number is written
// as the shortest text that reads as the same double.
std::string ListedChangeText(const ListedChange& change);
std::string NumberText(double value);
