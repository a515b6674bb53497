// The page's ring of Tab stops: the eight controls in their own cycle's
// order between the menu bar and the listing, the stops not present passed
// over, the ring's ends joined, and from no stop.
#include "app/state/PageFocusRing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using P = PageStop;

// Packs stops into the mask NextPageStop takes: the bit at a stop's enum value says that the stop
// is present. An empty list gives 0, and a stop named twice still sets one bit.
PageStops Set(std::initializer_list<P> stops)
{
    PageStops s = 0;
    for (P p : stops) s |= 1u << static_cast<int>(p);
    return s;
}

// Sets the low kPageStopCount bits, one for each stop: with the 21 names listed in the Names test
// that is 0x1FFFFF. The shift needs the count to stay below the width of unsigned.
constexpr PageStops kAll = (1u << kPageStopCount) - 1;

// The page as it starts: the menu bar and the eight.
const PageStops kStart = Set({P::MenuBar, P::RadioGroup1, P::RadioGroup2, P::SpinEdit1, P::CheckBox1, P::CheckBox2,
                              P::Wert1, P::Wert2, P::Wert3});

// Feeds each result back in as the next start, so the list holds the stops reached and not the one
// it set out from. The start is taken by value, and the caller's own position stays where it was.
std::vector<int> Walk(int from, bool forward, PageStops present, int steps)
{
    std::vector<int> seen;
    for (int i = 0; i < steps; ++i) seen.push_back(from = NextPageStop(from, forward, present));
    return seen;
}

TEST(PageFocusRing, TheEightInTheirCycleBetweenTheMenuBarAndTheRest)
{
    // From the menu bar Tab goes to the fold's button, then walks the eight as their cycle does from none.
    EXPECT_EQ(NextPageStop(static_cast<int>(P::MenuBar), true, kAll), static_cast<int>(P::FoldButton));
    // The fold's button is no control, so the eight's own cycle is entered from no stop while the
    // page's ring is entered from that button.
    int control = kNoStop;
    int at = static_cast<int>(P::FoldButton);
    for (std::size_t i = 0; i < kFocusStopCount; ++i) {
        at = NextPageStop(at, true, kAll);
        const FocusStop expected = NextFocusStop(control, true);
        // Both positions move on together, so after one mismatch the later comparisons would mean
        // nothing; hence ASSERT, which ends the test here.
        ASSERT_EQ(ControlOf(static_cast<P>(at)), expected) << "stop " << i;
        control = static_cast<int>(expected);
    }
    // After the last of the eight: the listing's list, its matrices, its buttons, the note, the restart, the
    // menu bar.
    std::vector<int> expected;
    for (P p : {P::Calls, P::Matrices, P::Pause, P::Step, P::ResetChanges, P::ShowState, P::ZoomOut, P::ZoomIn,
                P::CopyListing, P::NoteClose, P::Restart, P::MenuBar})
        expected.push_back(static_cast<int>(p));
    // Twelve steps, one for each expected stop; the last goes from the restart round the ring's
    // end to the menu bar.
    EXPECT_EQ(Walk(at, true, kAll, 12), expected);
}

TEST(PageFocusRing, StopsNotPresentArePassedOver)
{
    struct Case {
        const char* what;
        P from;
        bool forward;
        PageStops present;
        P to;
    };
    // Each row takes one step. The start need not be in the mask: Wert2 without its own bit still
    // leads on to Wert3. If the start is the one stop present, the search comes round to it and
    // returns it.
    const Case cases[] = {
        {"last control to the menu bar", P::Wert3, true, kStart, P::MenuBar},
        {"menu bar back to the last control", P::MenuBar, false, kStart, P::Wert3},
        {"menu bar on to the first control", P::MenuBar, true, kStart, P::RadioGroup1},
        {"the fold's button between the menu bar and the controls", P::MenuBar, true, kStart | Set({P::FoldButton}),
         P::FoldButton},
        {"the fold's button back to the menu bar", P::FoldButton, false, kStart | Set({P::FoldButton}), P::MenuBar},
        {"a hidden check box passed", P::CheckBox1, true, kStart & ~Set({P::CheckBox2}), P::Wert1},
        {"the listing after the controls", P::Wert3, true, kStart | Set({P::Calls, P::CopyListing}), P::Calls},
        {"covered controls passed", P::SpinEdit1, true, Set({P::MenuBar, P::SpinEdit1, P::Calls}), P::Calls},
        {"the listing's last button back", P::MenuBar, false, kStart | Set({P::Calls, P::CopyListing}),
         P::CopyListing},
        {"ended: the menu bar and the restart", P::MenuBar, true, Set({P::MenuBar, P::Restart}), P::Restart},
        {"ended: round the end", P::Restart, true, Set({P::MenuBar, P::Restart}), P::MenuBar},
        {"the note before the restart", P::CopyListing, true, kAll, P::NoteClose},
        {"a stop not present itself goes on", P::Wert2, true, kStart & ~Set({P::Wert2}), P::Wert3},
        {"alone: stays", P::MenuBar, true, Set({P::MenuBar}), P::MenuBar},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextPageStop(static_cast<int>(c.from), c.forward, c.present), static_cast<int>(c.to)) << c.what;
}

TEST(PageFocusRing, FromNoStopAndWithNone)
{
    // One value past the last stop and a negative one count as no stop, just as kNoStop does. Tab
    // then enters at the first stop present and Shift+Tab at the last: Wert3 with kStart, the
    // restart with kAll.
    for (int none : {kNoStop, static_cast<int>(kPageStopCount), -7}) {
        EXPECT_EQ(NextPageStop(none, true, kStart), static_cast<int>(P::MenuBar)) << none;
        EXPECT_EQ(NextPageStop(none, false, kStart), static_cast<int>(P::Wert3)) << none;
        EXPECT_EQ(NextPageStop(none, false, kAll), static_cast<int>(P::Restart)) << none;
        EXPECT_EQ(NextPageStop(none, true, Set({P::Calls})), static_cast<int>(P::Calls)) << none;
    }
    // With an empty mask even a valid start gives kNoStop, unlike the lone stop above, which
    // stays.
    EXPECT_EQ(NextPageStop(static_cast<int>(P::Wert1), true, 0), kNoStop);
    EXPECT_EQ(NextPageStop(kNoStop, false, 0), kNoStop);
}

// Round the whole ring both ways: each stop once, Shift+Tab undoing Tab.
TEST(PageFocusRing, ARingOfAllStops)
{
    std::vector<bool> seen(kPageStopCount, false);
    int at = static_cast<int>(P::MenuBar);
    for (std::size_t i = 0; i < kPageStopCount; ++i) {
        const int next = NextPageStop(at, true, kAll);
        EXPECT_EQ(NextPageStop(next, false, kAll), at);
        EXPECT_FALSE(seen[static_cast<std::size_t>(next)]) << next;
        seen[static_cast<std::size_t>(next)] = true;
        at = next;
    }
    // As many steps as there are stops, none reached twice and the walk back at its start:
    // together these prove one closed ring and not several shorter ones.
    EXPECT_EQ(at, static_cast<int>(P::MenuBar));
}

TEST(PageFocusRing, Names)
{
    const char* names[] = {"menubar", "fold-button", "RadioGroup1", "RadioGroup2", "SpinEdit1", "CheckBox1", "CheckBox2",
                           "Wert1", "Wert2", "Wert3", "calls", "matrices", "pause", "step", "reset-changes", "show-state",
                           "zoom-out", "zoom-in", "copy-listing", "note-close", "restart"};
    // Checked before the loop, which indexes the names by stop number; their order here is
    // therefore the order of the enum.
    ASSERT_EQ(std::size(names), kPageStopCount);
    for (std::size_t i = 0; i < kPageStopCount; ++i)
        EXPECT_EQ(std::string(PageStopName(static_cast<P>(i))), names[i]);
    EXPECT_FALSE(ControlOf(P::MenuBar));
    EXPECT_FALSE(ControlOf(P::FoldButton));
    EXPECT_FALSE(ControlOf(P::Calls));
    EXPECT_EQ(ControlOf(P::Wert3), FocusStop::Wert3);
}

}  // namespace
