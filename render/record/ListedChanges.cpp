#include "ListedChanges.h"

#include "render/record/ListingNumber.h"

#include <utility>

bool MakeListedChange(CallChanges& changes, const FrameLayout& layout, const ListedChange& change,
                      ChangeRefusal& why)
{
    const int row = ListingRow(change.line);
    switch (change.kind) {
    case ListedChange::Change: return changes.SetArguments(layout, row, change.args, why);
    case ListedChange::Drop: return changes.SetOff(layout, row, true, why);
    case ListedChange::Swap: return changes.Swap(layout, row, why);
    }
    return false;
}

std::vector<ListedChange> ListedChangesOf(const CallChanges& changes, const FrameLayout& layout)
{
    std::vector<ListedChange> listed;
    const int lines = static_cast<int>(layout.size());
    for (const CallChanges::Made& m : changes.MadeCalls()) {
        if (m.ordinal >= lines || layout[static_cast<std::size_t>(m.ordinal)].kind != m.kind) continue;
        // Before any swap each call is on the line of its place.
        const int line = ListingNumber(m.ordinal);
        if (!m.args.empty()) listed.push_back({ListedChange::Change, line, m.args});
        if (m.off) listed.push_back({ListedChange::Drop, line, {}});
    }
    // The order: row by row from the top, the call wanted there is swapped
    // up from where it is now, one line at a time. A call only ever moves
    // within the calls it was moved among, so each swap is one the changes
    // made themselves could.
    std::vector<int> now(static_cast<std::size_t>(lines));
    for (int r = 0; r < lines; ++r) now[static_cast<std::size_t>(r)] = r;
    for (int r = 0; r < lines; ++r) {
        const int wanted = changes.OrdinalOfRow(r);
        int at = r;
        while (at < lines && now[static_cast<std::size_t>(at)] != wanted) ++at;
        for (; at > r && at < lines; --at) {
            std::swap(now[static_cast<std::size_t>(at)], now[static_cast<std::size_t>(at - 1)]);
            listed.push_back({ListedChange::Swap, ListingNumber(at - 1), {}});
        }
    }
    return listed;
}
