// The texts a frame draws, collected for the page's text alternative: the
// frame's own title and the example's texts in their order, nothing outside
// a collection, and the description made of them with the values.
#include "support/GLFixture.h"

#include "app/state/PictureDescription.h"
#include "gltools/DrawnTexts.h"

#include <string>
#include <vector>

TEST_F(GLFixture, FrameOfTheRobotDrawsItsTexts)
{
    state::Fall1Click(DemoState, ExampleItem::Fall33);
    DrawnTexts texts = {"left over"};
    {
        const CollectTexts collecting(texts);
        Frame();
    }
    const std::vector<std::string> expected = {"Projekt WUERFELGEOMETRIK", "Beispiel 5.24: Einfacher Roboter",
                                               "Value1=gerade: Fl\xe4" "chenmodell, sonst Drahtmodell",
                                               "Value2=0..3:   Verschiedene Bewegungen des Roboters"};
    EXPECT_EQ(texts, expected);
    // After the collection nothing is added.
    Frame();
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(CollectedTexts, nullptr);
}

TEST_F(GLFixture, FrameWithoutAnExampleDrawsTheTitleAlone)
{
    DrawnTexts texts;
    const CollectTexts collecting(texts);
    Frame();
    EXPECT_EQ(texts, std::vector<std::string>{"Projekt WUERFELGEOMETRIK"});
}

TEST(PictureDescription, TextsTidiedThenTheValues)
{
    struct Case {
        std::vector<std::string> texts;
        int v1, v2, v3;
        std::string expected;
    };
    const Case cases[] = {
        {{"Projekt WUERFELGEOMETRIK"}, 0, 0, 0, "Projekt WUERFELGEOMETRIK. Value1=0, Value2=0, Value3=0"},
        {{"Beispiel 5.7: Translation in der", "                     x-y-Ebene  und", "   ", ""},
         -20, 6, 2147483647,
         "Beispiel 5.7: Translation in der. x-y-Ebene und. Value1=-20, Value2=6, Value3=2147483647"},
        {{}, 1, 2, 3, "Value1=1, Value2=2, Value3=3"},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureDescription(c.texts, c.v1, c.v2, c.v3), c.expected);
}
