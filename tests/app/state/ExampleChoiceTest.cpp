// Choosing an example from the menu bar: opening a menu writes its start
// values to the three value fields (never the speed), then the item selects
// the example.
#include "app/state/ExampleChoice.h"
#include "app/state/FrameInputs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Written {
    ValueField field;
    std::int32_t value;
    std::int8_t exampleThen;  // CurrentExample while the value was written
};

TEST(ExampleChoice, MenuStartValues)
{
    // The first menu (5.4 and 5.7) writes ones, the others zeros.
    for (ValueField f : {ValueField::Wert1, ValueField::Wert2, ValueField::Wert3}) {
        EXPECT_EQ(MenuStartValue(ExampleMenu::Fall1bis, f), 1);
        EXPECT_EQ(MenuStartValue(ExampleMenu::Fall41bis, f), 0);
    }
    EXPECT_FALSE(MenuStartValue(ExampleMenu::Fall1bis, ValueField::SpinEdit1).has_value());
    // Every menu writes its examples' start values.
    for (const ExampleInfo& e : kExamples) {
        EXPECT_EQ(MenuStartValue(e.Menu, ValueField::Wert1), e.Start.Wert1) << e.Number;
        EXPECT_EQ(MenuStartValue(e.Menu, ValueField::Wert2), e.Start.Wert2) << e.Number;
        EXPECT_EQ(MenuStartValue(e.Menu, ValueField::Wert3), e.Start.Wert3) << e.Number;
    }
}

TEST(ExampleChoice, OpeningWritesTheThreeValuesInOrder)
{
    std::vector<Written> log;
    OpenExampleMenu(ExampleMenu::Fall1bis, [&](ValueField f, std::int32_t v) { log.push_back({f, v, 0}); });
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].field, ValueField::Wert1);
    EXPECT_EQ(log[1].field, ValueField::Wert2);
    EXPECT_EQ(log[2].field, ValueField::Wert3);
    for (const Written& w : log) EXPECT_EQ(w.value, 1);
}

TEST(ExampleChoice, ValuesFirstThenTheItem)
{
    struct Case {
        ExampleItem item;
        std::int8_t before, after;
        std::int32_t value;
    };
    const Case cases[] = {
        {ExampleItem::Fall2, 41, 2, 1},
        {ExampleItem::Fall32, 2, 32, 0},
        {ExampleItem::Fall41, 0, 41, 0},
    };
    for (const Case& c : cases) {
        TDemoState s;
        s.CurrentExample = c.before;
        std::vector<Written> log;
        ChooseFromMenu(s, c.item, [&](ValueField f, std::int32_t v) { log.push_back({f, v, s.CurrentExample}); });
        EXPECT_EQ(s.CurrentExample, c.after);
        ASSERT_EQ(log.size(), 3u);
        for (const Written& w : log) {
            EXPECT_NE(w.field, ValueField::SpinEdit1);
            EXPECT_EQ(w.value, c.value);
            EXPECT_EQ(w.exampleThen, c.before) << "the values are written before the item is chosen";
        }
    }
}

// The programs without a window: the readings take the menu's values, the
// speed stays.
TEST(ExampleChoice, FrameInputsTakeTheMenusValues)
{
    TDemoState s;
    FrameInputs in;
    in.Speed = 7;
    in.Value1 = in.Value2 = in.Value3 = 9;
    ChooseExample(s, in, ExampleItem::Fall1);
    EXPECT_EQ(s.CurrentExample, 1);
    EXPECT_EQ(in.Speed, 7);
    EXPECT_EQ(in.Value1, 1);
    EXPECT_EQ(in.Value2, 1);
    EXPECT_EQ(in.Value3, 1);
    ChooseExample(s, in, ExampleItem::Fall22);
    EXPECT_EQ(s.CurrentExample, 22);
    EXPECT_EQ(in.Value1, 0);
    EXPECT_EQ(in.Value3, 0);
}

}  // namespace
