// The value fields: their ranges and start values, the keys they take, and
// the rewriting of a value outside the range when the keyboard leaves.
#include "app/state/FieldKeys.h"
#include "app/state/ValueFields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Looks up each field's entry and compares it with a row written out here. A field without a range
// has 0 for both ends, which HasRange reads as none.
TEST(ValueFields, RangesAndStartValues)
{
    struct Case {
        ValueField field;
        const char* name;
        bool hasRange;
        std::int32_t min, max, start;
    };
    const Case cases[] = {
        {ValueField::SpinEdit1, "SpinEdit1", false, 0, 0, 1},
        {ValueField::Wert1, "Wert1", true, -20, 6, 0},
        {ValueField::Wert2, "Wert2", false, 0, 0, 0},
        {ValueField::Wert3, "Wert3", false, 0, 0, 0},
    };
    // A field added to the enum without a row here fails at this count.
    ASSERT_EQ(std::size(cases), kValueFieldCount);
    for (const Case& c : cases) {
        const ValueFieldInfo& f = FieldInfo(c.field);
        // The entry must name the field it was looked up by, which catches a table whose order has
        // slipped from the enum's.
        EXPECT_EQ(f.Field, c.field);
        EXPECT_EQ(std::string(f.Name), c.name);
        EXPECT_EQ(f.Range.HasRange(), c.hasRange) << c.name;
        EXPECT_EQ(f.Range.Min, c.min) << c.name;
        EXPECT_EQ(f.Range.Max, c.max) << c.name;
        EXPECT_EQ(f.Start, c.start) << c.name;
    }
}

// A rewrite needs three things at once: a range, a reading outside it, and the keyboard going to
// another control. The ends belong to the range, so 6 and -20 stay while 7 and -21 are rewritten.
TEST(ValueFields, LeavingRewritesOnlyForAnotherControlOutsideTheRange)
{
    const SpinRange wert1{-20, 6}, none{0, 0};
    using G = FocusGoes;
    struct Case {
        SpinRange range;
        std::int32_t reading;
        FocusGoes to;
        bool rewrites;
    };
    const Case cases[] = {
        {wert1, 9, G::ToControl, true},       {wert1, -21, G::ToControl, true},
        {wert1, 7, G::ToControl, true},       {wert1, 6, G::ToControl, false},
        {wert1, -20, G::ToControl, false},    {wert1, 0, G::ToControl, false},
        {wert1, 9, G::ToOtherWindow, false},  {wert1, 9, G::ToPopUp, false},
        {wert1, -300, G::ToMenuBar, false},
        // Without a range nothing is out of it.
        {none, 1000, G::ToControl, false},    {none, -1000, G::ToControl, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewritesOnLeaving(c.range, c.reading, c.to), c.rewrites)
            << c.range.Min << ".." << c.range.Max << " reading " << c.reading << " to " << static_cast<int>(c.to);
}

TEST(FieldKeys, AcceptedKeys)
{
    struct Case {
        const char* what;
        FieldKey key;
        const char* decimal;
        bool accepted;
    };
    // A key that types a character, with no command key held; control characters such as Backspace
    // are built this way too.
    const auto typed = [](std::string_view text) {
        FieldKey k;
        k.Text = text;
        k.CharacterKey = true;
        return k;
    };
    // A key pressed with a command key held. Such a character key is refused even when its text is
    // empty, as for Alt+digit, while a key that types nothing, such as Ctrl+Left, passes.
    const auto held = [](std::string_view text, bool character) {
        FieldKey k;
        k.Text = text;
        k.CharacterKey = character;
        k.CommandHeld = true;
        return k;
    };
    // Enter is refused, though other control characters such as Tab and Backspace are taken.
    FieldKey enter;
    enter.Enter = true;
    enter.Text = "\r";
    FieldKey shift;
    shift.Modifier = true;
    FieldKey paste = held("\x16", true);
    // This flag is what parts Ctrl+V from Ctrl+Q, which is built the same way and refused.
    paste.EditingShortcut = true;
    FieldKey arrow;  // a cursor key: no text
    // The decimal column is the separator in force: a comma passes where it is the comma and is
    // refused where it is the point.
    const Case cases[] = {
        {"digit", typed("7"), ".", true},
        {"plus", typed("+"), ".", true},
        {"minus", typed("-"), ".", true},
        {"several digits pasted as one", typed("-12"), ".", true},
        {"letter", typed("x"), ".", false},
        {"space", typed(" "), ".", false},
        {"umlaut", typed("\xc3\xbc"), ".", false},
        {"decimal comma in German", typed(","), ",", true},
        {"comma where the point separates", typed(","), ".", false},
        {"decimal point", typed("."), ".", true},
        {"Enter", enter, ".", false},
        {"Shift alone", shift, ".", true},
        {"Ctrl+V", paste, ".", true},
        {"Ctrl+Q, no shortcut", held("\x11", true), ".", false},
        {"Alt+digit", held("", true), ".", false},
        {"Ctrl+Left", held("", false), ".", true},
        {"cursor key", arrow, ".", true},
        {"Backspace", typed("\b"), ".", true},
        {"Escape", typed("\x1b"), ".", true},
        {"Delete", typed("\x7f"), ".", true},
        {"Tab", typed("\t"), ".", true},
    };
    for (const Case& c : cases) EXPECT_EQ(FieldAcceptsKey(c.key, c.decimal), c.accepted) << c.what;
}

}  // namespace
