// The window Transformationen in English, as it opens on a 1920x1080 screen:
// every text it shows or gives to a screen reader (title, buttons, check
// boxes, captions, tooltips, accessible names, the listing's lines) says no
// German word, and none of them is cut by its widget.
#include "ListingProbe.h"
#include "TransformWindowFixture.h"

#include "app/ListingEditor.h"
#include "app/RadioGroup.h"
#include "app/state/texts/Language.h"
#include "support/GermanWords.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QFontMetrics>
#include <QRegularExpression>

namespace {

class EnglishTransformWindowTest : public TransformWindowFixture {
protected:
    void SetUp() override
    {
        SetLanguage(Language::English);
        TransformWindowFixture::SetUp();
    }
    void TearDown() override
    {
        TransformWindowFixture::TearDown();
        SetLanguage(Language::German);
    }

    // Every text of the window's shown widgets, with where it stands.
    std::vector<std::pair<std::string, QString>> Texts() const
    {
        std::vector<std::pair<std::string, QString>> texts{{"title", Window()->windowTitle()}};
        QList<QWidget*> widgets = Window()->findChildren<QWidget*>();
        widgets.prepend(Window());
        for (const QWidget* w : widgets) {
            if (!w->isVisible()) continue;
            const std::string name = w->metaObject()->className() + (" " + w->objectName().toStdString());
            texts.emplace_back(name + " tooltip", w->toolTip());
            texts.emplace_back(name + " accessible name", w->accessibleName());
            texts.emplace_back(name + " accessible description", w->accessibleDescription());
            if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texts.emplace_back(name, b->text());
            if (const auto* l = qobject_cast<const QLabel*>(w)) texts.emplace_back(name, l->text());
        }
        // The lines without the texts the example prints in its picture.
        static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
        for (int i = 0; i < Window()->Calls->count(); ++i)
            texts.emplace_back("line " + std::to_string(i + 1), Window()->Calls->item(i)->text().remove(quoted));
        return texts;
    }

    void ExpectNoGerman() const
    {
        int words = 0;
        for (const auto& [where, text] : Texts()) {
            EXPECT_EQ(GermanWordsIn(text.toStdString()), std::vector<std::string>{}) << where << ": " << text.toStdString();
            words += !text.isEmpty();
        }
        EXPECT_GT(words, 20) << "the walk found the window's texts";
    }

    // A button or check box as wide as its text wants, a label as wide as
    // each of its lines (or, wrapping, as high as its lines).
    void ExpectNothingCut() const
    {
        for (const QWidget* w : Window()->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
                if (b->text().isEmpty()) continue;
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
                EXPECT_GE(b->width(), QFontMetrics(b->font()).horizontalAdvance(b->text())) << b->text().toStdString();
            } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
                if (l->text().isEmpty() || l->textFormat() == Qt::RichText) continue;
                const QFontMetrics metrics(l->font());
                const int width = l->contentsRect().width();
                if (l->wordWrap()) {
                    EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
                    continue;
                }
                for (const QString& line : l->text().split('\n'))
                    EXPECT_GE(width, metrics.horizontalAdvance(line)) << line.toStdString();
            }
        }
    }
};

}  // namespace

TEST_F(EnglishTransformWindowTest, SpeaksEnglishAndCutsNoText)
{
    Open();
    Choose(form->Fall1bis, form->Fall1);
    form->RadioGroup1->Item(1)->click();  // about the x axis
    form->Timer1Timer();
    form->Timer1Timer();
    QListWidget* calls = Window()->Calls;
    const int row = RowStartingWith(calls, "glRotatef(");
    ASSERT_GE(row, 0);
    calls->setCurrentRow(row);  // a matrix call: its own matrix and captions show
    QTest::qWait(50);

    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Transformations"));
    EXPECT_EQ(Window()->PauseButton->text(), QStringLiteral("Pause"));
    EXPECT_EQ(CallOf(calls->item(row + 2)), QStringLiteral("DrawColorCube(1.00)  — color cube"));
    EXPECT_TRUE(Window()->OwnCaption->isVisible());
    EXPECT_TRUE(Window()->StateText->text().startsWith(QStringLiteral("State:\nLighting (GL_LIGHTING): ")))
        << Window()->StateText->text().toStdString();
    ExpectNoGerman();
    ExpectNothingCut();

    Click(Window()->PauseButton);
    EXPECT_EQ(Window()->PauseButton->text(), QStringLiteral("Resume"));
    QTest::qWait(50);
    ExpectNothingCut();
    Click(Window()->PauseButton);
}
