// No text of the main window is cut, in German and in English: every
// label's, check box's, radio button's and group box's text fits the part of
// its widget that shows it, every control lies within its panel, and every
// entry of the menu bar stands whole on the bar. Built into the window tests
// and into the tests at a pixel ratio of 2.
#include "FormFixture.h"
#include "ShownTexts.h"

#include "app/state/texts/Language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

class WindowTextsFit : public FormFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        SetLanguage(GetParam());
        FormFixture::SetUp();
    }
    void TearDown() override
    {
        FormFixture::TearDown();
        SetLanguage(Language::German);
    }
};

// The rectangle in which a widget shows its text, in its own coordinates.
QRect TextRect(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return l->contentsRect();
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(w);
        option.text = text;
        const bool check = qobject_cast<QCheckBox*>(w);
        return w->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                          &option, w);
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = text;
        option.lineWidth = 1;
        option.textAlignment = g->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // The label as the style places it, cut to the box.
        return g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g) & g->rect();
    }
    return {};
}

}  // namespace

TEST_P(WindowTextsFit, EveryControlShowsItsWholeText)
{
    int checked = 0;
    for (const ShownText& t : TextsOfTheWindow(form)) {
        QWidget* w = t.Widget;
        const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w);
        if (!control || !t.Caption || t.Text.isEmpty()) continue;
        ++checked;
        const std::string what = t.Where.toStdString() + " \"" + t.Text.toStdString() + '"';
        const int needed = w->fontMetrics().horizontalAdvance(t.Text);
        EXPECT_LE(needed, TextRect(w, t.Text).width()) << what;
        // Within its panel (the panels within the client area): nothing of it
        // hidden under the panel's edge.
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << what;
        EXPECT_TRUE(w->isVisible()) << what;
    }
    EXPECT_GE(checked, 16);  // two groups, seven buttons, two check boxes, five labels
}

TEST_P(WindowTextsFit, EveryMenuBarEntryStandsWholeOnTheBar)
{
    QMenuBar* bar = form->MainMenu1;
    int checked = 0;
    for (const ShownText& t : TextsOfTheWindow(form)) {
        if (t.Where != QStringLiteral("menu bar entry") || t.Text.isEmpty()) continue;
        ++checked;
        QAction* entry = nullptr;
        for (QAction* a : bar->actions())
            if (!a->text().isEmpty() && QString(a->text()).remove(u'&') == QString(t.Text).remove(u'&')) entry = a;
        ASSERT_NE(entry, nullptr) << t.Text.toStdString();
        const QRect r = bar->actionGeometry(entry);
        EXPECT_FALSE(r.isEmpty()) << t.Text.toStdString() << " not on the bar";
        EXPECT_TRUE(bar->rect().contains(r)) << t.Text.toStdString();
        EXPECT_LE(bar->fontMetrics().horizontalAdvance(t.Text), r.width()) << t.Text.toStdString();
    }
    EXPECT_EQ(checked, 6);
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, WindowTextsFit, ::testing::Values(Language::German, Language::English),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });
