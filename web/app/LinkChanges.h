// The changes of the calls an address names (aendern, aus, tauschen): the
// words of the table of link words (app/state/LinkWords.h) with the texts
// the recording reads and writes (render/record/ListedChangeText.h), as the
// snapshot tool reads its --change, --drop and --swap. Plain C++.
#pragma once

#include "app/state/LinkWords.h"
#include "render/record/ListedChangeText.h"

#include <string>
#include <vector>

struct LinkChangesRead {
    std::vector<ListedChange> changes;  // in the order given
    std::vector<std::string> shown;     // each one's word as given, for what is said of it
    std::vector<std::string> unread;    // the words whose text does not read
};

LinkChangesRead ReadLinkChanges(const std::vector<LinkChange>& words);

// The words of changes, for an address.
std::vector<LinkChange> LinkChangesOf(const std::vector<ListedChange>& changes);
