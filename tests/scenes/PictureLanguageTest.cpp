// The picture in English: for every example the frame makes the same calls
// with the same arguments as in German, only the bytes of the texts differ,
// and every text drawn is another one than the German. So each English text
// stands where its German one stands.
#include "support/GLFixture.h"

#include "app/state/Examples.h"
#include "app/state/texts/Language.h"
#include "render/record/CallRecord.h"

#include <string>
#include <vector>

namespace {

struct LanguageScope {
    explicit LanguageScope(Language l) { SetLanguage(l); }
    ~LanguageScope() { SetLanguage(Language::German); }
};

}  // namespace

class PictureLanguageTest : public GLFixture {
protected:
    std::vector<RecordedCall> RecordedFrame(Language language)
    {
        const LanguageScope scope(language);
        CallRecord record;
        {
            const RecordThisFrame recording(&record);
            Frame();
        }
        return {record.Calls().begin(), record.Calls().end()};
    }
};

TEST_F(PictureLanguageTest, EnglishTextsStandWhereTheGermanOnesStand)
{
    for (const ExampleInfo& e : kExamples) {
        SCOPED_TRACE(e.Number);
        Select(e.Item);
        inputs.Value1 = 2;  // 5.23 with earth and moon, 5.24 as a solid
        for (int i = 0; i < 3; ++i) Tick();
        const std::vector<RecordedCall> german = RecordedFrame(Language::German);
        const std::vector<RecordedCall> english = RecordedFrame(Language::English);
        ASSERT_EQ(english.size(), german.size());
        int texts = 0;
        for (std::size_t i = 0; i < german.size(); ++i) {
            const RecordedCall &g = german[i], &en = english[i];
            SCOPED_TRACE("call " + std::to_string(i) + ": " + g.text);
            ASSERT_EQ(en.kind, g.kind);
            EXPECT_EQ(en.depth, g.depth);
            ASSERT_EQ(en.argCount, g.argCount);
            for (int a = 0; a < g.argCount; ++a) EXPECT_EQ(en.args[a], g.args[a]) << "argument " << a;
            for (int k = 0; k < 4; ++k) EXPECT_EQ(en.viewport[k], g.viewport[k]);
            if (g.text.empty()) {
                EXPECT_TRUE(en.text.empty()) << en.text;
            } else {
                ++texts;
                EXPECT_NE(en.text, g.text);
                EXPECT_FALSE(en.text.empty());
            }
        }
        EXPECT_GE(texts, 2) << "the title and the example's heading at least";
    }
}
