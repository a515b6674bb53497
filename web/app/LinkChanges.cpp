/*
 * Translates between an address's change words and the recording's listed changes, in both
 * directions, by a shared index into two parallel arrays.
 */
#include "LinkChanges.h"

namespace {

// The words and the recording's kinds, in the same order.
constexpr LinkWord kChangeWords[] = {LinkWord::Change, LinkWord::Drop, LinkWord::Swap};
// Index k pairs the arrays: LinkWord::Drop at 1 is read as ListedChange::Drop. An entry added to
// one needs its partner in the other.
constexpr ListedChange::Kind kChangeKinds[] = {ListedChange::Change, ListedChange::Drop, ListedChange::Swap};

}  // namespace

LinkChangesRead ReadLinkChanges(const std::vector<LinkChange>& words)
{
    LinkChangesRead read;
    for (const LinkChange& w : words) {
        const std::string shown = ShownWord(LinkWordOf(w.word).name, w.text);
        ListedChange c;
        bool known = false;
        for (std::size_t k = 0; k < std::size(kChangeWords); ++k)
            if (w.word == kChangeWords[k]) known = ReadListedChange(kChangeKinds[k], w.text, c) == ListedText::Read;
        // Unknown words and unreadable texts both end here, skipping changes and shown together,
        // so index i means the same change in both.
        if (!known) {
            read.unread.push_back(shown);
            continue;
        }
        read.changes.push_back(std::move(c));
        read.shown.push_back(shown);
    }
    return read;
}

std::vector<LinkChange> LinkChangesOf(const std::vector<ListedChange>& changes)
{
    std::vector<LinkChange> words;
    for (const ListedChange& c : changes)
        for (std::size_t k = 0; k < std::size(kChangeKinds); ++k)
            if (c.kind == kChangeKinds[k]) words.push_back({kChangeWords[k], ListedChangeText(c)});
    return words;
}
