// The words of the page's address: every word read into the steps of a user
// at the controls, in the user's order; bad values and unknown words named
// and left out, a word given again overridden by the last, changes kept in
// their order; long values handled; and the address written from a state
// reads back as the steps that set up that very state, its changes' texts
// unchanged whatever characters they have.
#include "app/state/LinkWords.h"

#include "support/QueryPairs.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

namespace {

LinkPairs Pairs(const std::string& query) { return QueryPairs(query); }

std::string StepsText(const std::vector<LinkStep>& steps)
{
    std::string text;
    for (const LinkStep& s : steps) text += std::string(s.control) + "=" + std::to_string(s.value) + " ";
    return text;
}

}  // namespace

TEST(LinkWords, EveryWordSetsItsControl)
{
    struct Case {
        const char* query;
        const char* steps;
    };
    const Case cases[] = {
        {"achse=keine", "RadioGroup1=0 "},
        {"achse=x", "RadioGroup1=1 "},
        {"achse=y", "RadioGroup1=2 "},
        {"achse=z", "RadioGroup1=3 "},
        {"achse=alle", "RadioGroup1=4 "},
        {"projektion=perspektive", "RadioGroup2=0 "},
        {"projektion=parallel", "RadioGroup2=1 "},
        {"achsen=0", "CheckBox1=0 "},
        {"achsen=1", "CheckBox1=1 "},
        {"bewegung=aus", "CheckBox2=0 "},
        {"bewegung=ein", "CheckBox2=1 "},
        {"tempo=-2", "SpinEdit1=-2 "},
        {"tempo=+7", "SpinEdit1=7 "},
        {"tempo=-2147483648", "SpinEdit1=-2147483648 "},
        // The menu's start values, then the item.
        {"beispiel=5.4", "Wert1=1 Wert2=1 Wert3=1 Fall1=0 "},
        {"beispiel=5.7", "Wert1=1 Wert2=1 Wert3=1 Fall1=1 "},
        {"beispiel=5.25", "Wert1=0 Wert2=0 Wert3=0 Fall1=9 "},
        // The values as typed: not held to a field's range.
        {"werte=-40,2,2147483647", "Wert1=-40 Wert2=2 Wert3=2147483647 "},
        // The user's order, whatever the address's: controls, example, values.
        {"werte=5,6,7&beispiel=5.10&tempo=3&achse=y",
         "RadioGroup1=2 SpinEdit1=3 Wert1=0 Wert2=0 Wert3=0 Fall1=2 Wert1=5 Wert2=6 Wert3=7 "},
    };
    for (const Case& c : cases) {
        const LinkPlan plan = ReadLink(Pairs(c.query));
        EXPECT_EQ(StepsText(plan.steps), c.steps) << c.query;
        EXPECT_TRUE(plan.unread.empty() && plan.overridden.empty() && plan.changes.empty()) << c.query;
    }
}

TEST(LinkWords, ChangesKeepTheirOrderAndMeaning)
{
    // Their texts are the recording's to read (LinkChangesTest).
    const LinkPlan plan = ReadLink(Pairs("tauschen=19&aendern=20:3,1.1,-1e-3&aus=21&tauschen=19&beispiel=5.7&aus=x"));
    EXPECT_EQ(plan.changes, (std::vector<LinkChange>{{LinkWord::Swap, "19"},
                                                     {LinkWord::Change, "20:3,1.1,-1e-3"},
                                                     {LinkWord::Drop, "21"},
                                                     {LinkWord::Swap, "19"},
                                                     {LinkWord::Drop, "x"}}));
    EXPECT_EQ(StepsText(plan.steps), "Wert1=1 Wert2=1 Wert3=1 Fall1=1 ");
    EXPECT_TRUE(plan.unread.empty() && plan.overridden.empty());
}

TEST(LinkWords, BadValuesAndUnknownWordsAreNamedAndLeftOut)
{
    struct Case {
        const char* query;
        const char* named;
    };
    const Case cases[] = {
        {"beispiel=9.9", "beispiel=9.9"},
        {"beispiel=", "beispiel"},
        {"werte=1,x,3", "werte=1,x,3"},
        {"werte=1,2", "werte=1,2"},
        {"werte=1,2,3,4", "werte=1,2,3,4"},
        {"werte=1,,3", "werte=1,,3"},
        {"werte=1,2,2147483648", "werte=1,2,2147483648"},
        {"achse=X", "achse=X"},
        {"achse=all", "achse=all"},  // the tool's value, not the address's
        {"projektion=ortho", "projektion=ortho"},
        {"achsen=ja", "achsen=ja"},
        {"bewegung=1", "bewegung=1"},
        {"tempo=1.5", "tempo=1.5"},
        {"tempo=99999999999", "tempo=99999999999"},
        {"farbe=rot", "farbe=rot"},
        {"farbe", "farbe"},
        {"sprache=fr", "sprache=fr"},
        {"sprache=EN", "sprache=EN"},
        {"sprache=", "sprache"},
    };
    for (const Case& c : cases) {
        // The rest still applies: two other words, before and after the bad one.
        const std::string query = c.query;
        std::vector<std::pair<std::string, std::string>> others;  // word, its step, in the table's order
        for (const auto& [word, step] : {std::pair{"achse=y", "RadioGroup1=2 "}, {"achsen=1", "CheckBox1=1 "},
                                         {"tempo=4", "SpinEdit1=4 "}})
            if (query.substr(0, query.find('=')) != std::string(word).substr(0, std::string(word).find('=')))
                others.emplace_back(word, step);
        const LinkPlan plan = ReadLink(Pairs(others[0].first + "&" + query + "&" + others[1].first));
        EXPECT_EQ(plan.unread, std::vector<std::string>{c.named}) << c.query;
        EXPECT_EQ(StepsText(plan.steps), others[0].second + others[1].second) << c.query;
        EXPECT_FALSE(plan.language) << c.query;
    }
}

// The language is no step at a control: it is spoken before anything is
// shown; the last given counts, as with every word.
TEST(LinkWords, TheLanguageIsReadApartFromTheSteps)
{
    struct Case {
        const char* query;
        std::optional<Language> language;
        const char* steps;
        std::vector<std::string> overridden;
    };
    const Case cases[] = {
        {"sprache=en", Language::English, "", {}},
        {"sprache=de", Language::German, "", {}},
        {"achse=y&sprache=en&tempo=3", Language::English, "RadioGroup1=2 SpinEdit1=3 ", {}},
        {"sprache=en&sprache=de", Language::German, "", {"sprache=en"}},
        {"sprache=de&sprache=en", Language::English, "", {"sprache=de"}},
        {"achse=y", std::nullopt, "RadioGroup1=2 ", {}},
    };
    for (const Case& c : cases) {
        const LinkPlan plan = ReadLink(Pairs(c.query));
        EXPECT_EQ(plan.language, c.language) << c.query;
        EXPECT_EQ(StepsText(plan.steps), c.steps) << c.query;
        EXPECT_EQ(plan.overridden, c.overridden) << c.query;
        EXPECT_TRUE(plan.unread.empty()) << c.query;
    }
}

// The address of a state shown in English keeps its language; a German one
// names none, as ever.
TEST(LinkWords, AnEnglishStatesAddressKeepsItsLanguage)
{
    TDemoState s;
    s.CurrentExample = Example(ExampleItem::Fall32).Id;
    SetLanguage(Language::English);
    LinkState st = LinkStateOf(s);
    SetLanguage(Language::German);
    EXPECT_EQ(st.language, Language::English);
    st.changes = {{LinkWord::Drop, "21"}};
    const std::string query = LinkQuery(st);
    EXPECT_EQ(query, "beispiel=5.23&werte=0,0,0&achse=keine&projektion=perspektive&achsen=0&bewegung=ein&tempo=1"
                     "&sprache=en&aus=21");
    EXPECT_EQ(ReadLink(Pairs(query)).language, Language::English);
    EXPECT_EQ(LinkStateOf(s).language, Language::German);
    EXPECT_EQ(LinkQuery(LinkStateOf(s)).find("sprache"), std::string::npos);
}

TEST(LinkWords, TheLastOfARepeatedWordCounts)
{
    const LinkPlan plan = ReadLink(Pairs("tempo=3&achse=x&tempo=5&achse=keine&werte=1,2,3&werte=4,5,x"));
    // werte's last does not read: the word is left out, the earlier overridden.
    EXPECT_EQ(StepsText(plan.steps), "RadioGroup1=0 SpinEdit1=5 ");
    EXPECT_EQ(plan.overridden, (std::vector<std::string>{"tempo=3", "achse=x", "werte=1,2,3"}));
    EXPECT_EQ(plan.unread, std::vector<std::string>{"werte=4,5,x"});
}

TEST(LinkWords, LongValuesAreReadAndNamedShort)
{
    const std::string longDigits(10000, '7');
    std::string manyArgs = "20:1";
    while (manyArgs.size() < 10000) manyArgs += ",1.5";
    std::string umlauts;
    while (umlauts.size() < 10000) umlauts += "\xc3\xbc";  // ü, UTF-8
    const LinkPlan plan = ReadLink({{"werte", longDigits + ",1,1"}, {"aendern", manyArgs}, {"farben", umlauts},
                                    {std::string(10000, 'n'), "1"}, {"tempo", longDigits}});
    EXPECT_EQ(plan.changes, (std::vector<LinkChange>{{LinkWord::Change, manyArgs}}));
    ASSERT_EQ(plan.unread.size(), 4u);
    EXPECT_EQ(plan.unread[0], "werte=" + longDigits.substr(0, 54) + "...");
    // Cut between two characters, not within the 27th.
    EXPECT_EQ(plan.unread[1], "farben=" + umlauts.substr(0, 52) + "...");
    EXPECT_EQ(plan.unread[2], std::string(60, 'n') + "...");
    EXPECT_EQ(plan.unread[3], "tempo=" + longDigits.substr(0, 54) + "...");
    EXPECT_TRUE(plan.steps.empty());
}

TEST(LinkWords, MotionItemIsReadBackFromTheState)
{
    for (const LinkValueName& v : kMotionValues) {
        TDemoState s;
        state::RadioGroup1Click(s, 3);  // an axis chosen before
        state::RadioGroup1Click(s, v.item);
        EXPECT_EQ(LinkStateOf(s).motion, v.item) << v.word;
    }
}

// State -> address -> plan: the plan sets up the state written.
TEST(LinkWords, TheAddressOfAStateReadsBackAsThatState)
{
    struct Case {
        ExampleItem item;
        ValueReset values;
        int motion;
        bool parallel, axes, motionOn;
        int speed;
        std::vector<LinkChange> changes;
    };
    const Case cases[] = {
        {ExampleItem::Fall1, {-40, 1, 1}, 0, false, false, true, 1, {}},
        {ExampleItem::Fall33, {3, -7, 2147483647}, 4, true, true, false, -2147483647 - 1, {}},
        {ExampleItem::Fall2, {1, 1, 1}, 2, false, true, true, 3,
         {{LinkWord::Change, "20:3,1.1,1e+38"}, {LinkWord::Drop, "21"}, {LinkWord::Swap, "19"},
          {LinkWord::Change, "5:-0.1,1e-300,0.30000000000000004,4"}, {LinkWord::Swap, "x y&z=%+"}}},
    };
    for (const Case& c : cases) {
        TDemoState s;
        s.CurrentExample = Example(c.item).Id;
        s.Value1 = c.values.Wert1;
        s.Value2 = c.values.Wert2;
        s.Value3 = c.values.Wert3;
        s.Speed = c.speed;
        state::RadioGroup1Click(s, c.motion);
        state::RadioGroup2Click(s, c.parallel ? 1 : 0);
        if (c.axes) state::CheckBox1Click(s);
        if (!c.motionOn) state::CheckBox2Click(s);
        LinkState st = LinkStateOf(s);
        st.changes = c.changes;
        const std::string query = LinkQuery(st);
        const LinkPlan plan = ReadLink(Pairs(query));
        const ValueReset start = Example(c.item).Start;
        const std::vector<LinkStep> expected = {
            {"RadioGroup1", c.motion}, {"RadioGroup2", c.parallel ? 1 : 0}, {"CheckBox1", c.axes ? 1 : 0},
            {"CheckBox2", c.motionOn ? 1 : 0}, {"SpinEdit1", c.speed}, {"Wert1", start.Wert1},
            {"Wert2", start.Wert2}, {"Wert3", start.Wert3}, {"Fall1", static_cast<int>(Index(c.item))},
            {"Wert1", c.values.Wert1}, {"Wert2", c.values.Wert2}, {"Wert3", c.values.Wert3}};
        EXPECT_EQ(StepsText(plan.steps), StepsText(expected)) << query;
        EXPECT_EQ(plan.changes, c.changes) << query;
        EXPECT_TRUE(plan.unread.empty() && plan.overridden.empty()) << query;
        EXPECT_EQ(query.find('+'), std::string::npos) << "a '+' reads as a space: " << query;
    }
}

TEST(LinkWords, AnAddressNamesEveryWordInTheTablesOrder)
{
    TDemoState s;
    s.CurrentExample = Example(ExampleItem::Fall32).Id;
    s.Value1 = 2;
    s.Speed = 4;
    state::RadioGroup1Click(s, 2);
    LinkState st = LinkStateOf(s);
    st.changes = {{LinkWord::Drop, "21"}, {LinkWord::Change, "20:3,1.1,1.1"}};
    EXPECT_EQ(LinkQuery(st), "beispiel=5.23&werte=2,0,0&achse=y&projektion=perspektive&achsen=0&bewegung=ein&tempo=4"
                             "&aus=21&aendern=20:3,1.1,1.1");
    // No example shown: no word for it.
    EXPECT_EQ(LinkQuery(LinkStateOf(TDemoState())).rfind("werte=0,0,0&achse=keine&", 0), 0u);
}

// The snapshot tool reads its motion values from the same table.
TEST(LinkWords, TheToolsOptionValuesComeFromTheTable)
{
    EXPECT_EQ(OptionValueList(kMotionValues, ", ", " or "), "none, x, y, z or all");
    ASSERT_NE(FindLinkValue(kMotionValues, "all", true), nullptr);
    EXPECT_EQ(FindLinkValue(kMotionValues, "all", true)->item, 4);
    EXPECT_EQ(FindLinkValue(kMotionValues, "alle", true), nullptr);
    EXPECT_EQ(FindLinkValue(kMotionValues, "alle")->item, 4);
    for (const LinkWordInfo& w : kLinkWords) EXPECT_EQ(&LinkWordOf(w.word), &w) << w.name;
}
