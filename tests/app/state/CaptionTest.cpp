// The main window's caption: the program's name, and the marks of a changed
// listing and a held clock, in that order, as UTF-8.
#include "app/state/Caption.h"

#include <gtest/gtest.h>

TEST(WindowCaption, NameThenChangedThenPaused)
{
    struct Case {
        bool paused, changed;
        const char* caption;
    };
    for (const Case& c : {Case{false, false, "Projekt WUERFELGEOMETRIK"},
                          Case{true, false, "Projekt WUERFELGEOMETRIK – angehalten"},
                          Case{false, true, "Projekt WUERFELGEOMETRIK – verändert"},
                          Case{true, true, "Projekt WUERFELGEOMETRIK – verändert – angehalten"}})
        EXPECT_EQ(WindowCaption(c.paused, c.changed), c.caption) << c.paused << c.changed;
}
