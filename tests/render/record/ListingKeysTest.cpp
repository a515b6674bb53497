// The listing's keys, the same rule for the window Transformationen and the
// page: which key with which modifiers switches off, moves or edits a line.
#include "render/record/ListingKeys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    ListingKeyPress Press;
    ListingKeyAction Action;
};

using K = ListingKey;
using A = ListingKeyAction;

// Press: key, Alt, Ctrl, Shift, Meta.
const KeyCase kCases[] = {
    {{K::Delete}, A::SwitchOff},
    {{K::Delete, true}, A::None},
    {{K::Delete, false, false, true}, A::None},
    {{K::Enter}, A::Edit},
    {{K::Enter, false, true}, A::None},
    {{K::Enter, false, false, false, true}, A::None},
    {{K::Up, true}, A::MoveUp},
    {{K::Down, true}, A::MoveDown},
    // Up and Down alone move the selection, not the call.
    {{K::Up}, A::None},
    {{K::Down}, A::None},
    {{K::Up, true, true}, A::None},
    {{K::Down, true, false, true}, A::None},
    {{K::Up, true, false, false, true}, A::None},
    {{K::Other}, A::None},
    {{K::Other, true}, A::None},
};

}  // namespace

TEST(ListingKeys, EachKeyWithItsModifiersDoesItsOneThing)
{
    for (const KeyCase& c : kCases) {
        const ListingKeyPress& p = c.Press;
        EXPECT_EQ(ListingKeyActionFor(p), c.Action)
            << "key " << static_cast<int>(p.Key) << " alt " << p.Alt << " ctrl " << p.Ctrl << " shift " << p.Shift
            << " meta " << p.Meta;
    }
}
