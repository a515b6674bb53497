// Changes of a frame's calls named by the numbers of the listing's lines
// (ListedChangeText.h): made on the changes tried (CallChanges), as the
// snapshot tool makes its --change, --drop and --swap and the page the words
// of its address, and written again from the changes in force. Each line
// number counts by the frame with the changes before it made.
#pragma once

#include "render/record/CallChanges.h"
#include "render/record/ListedChangeText.h"

#include <vector>

// Makes the change on changes, by the lines of layout (the frame as the
// example makes it, CallChanges::Layout) with the changes so far: false,
// nothing changed and why said, when the line cannot take it.
bool MakeListedChange(CallChanges& changes, const FrameLayout& layout, const ListedChange& change,
                      ChangeRefusal& why);

// Listed changes that make the changes in force on layout's frame again from
// none: the arguments set and the calls left out, then the swaps that put
// the calls in their order. A change made for a call of another kind than
// layout has at its place (the example's frame has changed since) is left
// out: it is not in force.
std::vector<ListedChange> ListedChangesOf(const CallChanges& changes, const FrameLayout& layout);
