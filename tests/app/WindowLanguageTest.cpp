// The main window in English on request and in German by default: every
// text it shows outside the window "Transformationen", walked widget by
// widget, is English in the English window and the German of old in the
// German one; and the message shown when the picture cannot be drawn.
#include "ShownTexts.h"

#include "app/WUERFELGEOMETRIK_U.h"
#include "app/state/texts/Language.h"
#include "support/GermanWords.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// The language for the life of a scope; German again at its end.
struct LanguageScope {
    explicit LanguageScope(Language l) { SetLanguage(l); }
    ~LanguageScope() { SetLanguage(Language::German); }
};

// The window made and shown in a language, as the program starts it, walked
// and closed again.
QList<ShownText> WalkIn(Language language)
{
    const LanguageScope scope(language);
    DemoState = TDemoState{};
    auto* form = new TForm1();
    form->Timer1->stop();
    form->ShowMaximisedOnWorkArea();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    QList<ShownText> texts = TextsOfTheWindow(form);
    // The texts are kept, the widgets go with the window.
    for (ShownText& t : texts) t.Widget = nullptr;
    delete form;
    QTest::qWait(20);
    return texts;
}

}  // namespace

// Text by text the English window against the German one: where German shows
// a text English shows one too, and not one word of it is German.
TEST(WindowLanguage, EnglishShowsNoGermanWordAndLeavesNothingEmpty)
{
    const QList<ShownText> german = WalkIn(Language::German);
    const QList<ShownText> english = WalkIn(Language::English);
    ASSERT_EQ(english.size(), german.size());
    int compared = 0, differing = 0;
    for (qsizetype i = 0; i < german.size(); ++i) {
        const ShownText& de = german[i];
        const ShownText& en = english[i];
        ASSERT_EQ(en.Where, de.Where) << i;
        if (de.Text.isEmpty()) continue;
        ++compared;
        if (en.Text != de.Text) ++differing;
        EXPECT_FALSE(en.Text.trimmed().isEmpty()) << en.Where.toStdString() << " empty, German \"" << de.Text.toStdString() << '"';
        for (const std::string& word : GermanWordsIn(en.Text.toStdString()))
            ADD_FAILURE() << en.Where.toStdString() << ": \"" << word << "\" in \"" << en.Text.toStdString() << '"';
    }
    // The title, six menu bar entries, ten items, five labels and the panel's
    // caption, two check boxes, two groups with seven buttons at the least.
    EXPECT_GE(compared, 33);
    // All but the names both share (Value1=, Panel, ...) are translated.
    EXPECT_GE(differing, compared - 6);
}

// The German window shows what it always showed, in the walk's order.
TEST(WindowLanguage, GermanAsEver)
{
    const QStringList expected = {
        "Projekt WUERFELGEOMETRIK",
        "Beispiele 5.4 + 5.7  ||",
        QString::fromUtf8("Beispiel 5.4 (Skalierung eines Würfels)"),
        QString::fromUtf8("Beispiel 5.7 (Rotation eines Würfels)"),
        "Beispiel 5.10+5.19  ||",
        "Beispiel 5.10 (Ansichtstransformation)",
        "Beispiel 5.19 (Polygon-Clipping)",
        "Beispiele 5.20 + 5.21  ||",
        "Beispiel 5.20 (Mehrpunkt-Perspektive)",
        "Beispiel 5.21 (Parallelprojektionen)",
        "Beispiele 5.22 - 5.24  ||",
        QString::fromUtf8("Beispiel 5.22 (Schwingender und rotierender Würfel)"),
        "Beispiel 5.23 (Sonnensystem)",
        "Beispiel 5.24 (Einfacher Roboter)",
        "Beispiel 5.25 ||",
        QString::fromUtf8("Beispiel 5.25 (Aus Würfeln bestehender rotierender Würfel)"),
        "Ende",
        "Bewegungen",
        "keine Bewegung",
        "Bewegung, x-Achse",
        "Bewegung, y-Achse",
        "Bewegung, z-Achse",
        "Bewegung, alle Achsen",
        "Projektionsart",
        "Perspektivprojektion",
        "Parallelprojektion",
        "Geschwindigkeit",
        "Koordinatenachsen ein / aus",
        "Bewegung aus / ein",
        "Value1= ",
        "Value3=",
        "Value2=",
        "Panel",
    };
    QStringList shown;
    for (const ShownText& t : WalkIn(Language::German))
        if (t.Caption && !t.Text.isEmpty()) shown << t.Text;
    EXPECT_EQ(shown, expected);
}

// When the picture cannot be drawn the window says so, in its language, in
// a message box under the window's caption.
TEST(WindowLanguage, MessageWithoutAContextInEachLanguage)
{
    struct Case {
        Language language;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {Language::German, "Projekt WUERFELGEOMETRIK", "Der OpenGL-Kontext kann nicht erzeugt werden."},
        {Language::English, "Project WUERFELGEOMETRIK", "The OpenGL context cannot be made."},
    };
    for (const Case& c : cases) {
        const LanguageScope scope(c.language);
        DemoState = TDemoState{};
        QStringList titles, messages;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titles << box->windowTitle();
                messages << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        watcher.start(20);
        TForm1::FailContextCreation = true;
        auto* form = new TForm1();
        TForm1::FailContextCreation = false;
        watcher.stop();
        EXPECT_EQ(titles, QStringList{QString::fromUtf8(c.title)}) << LanguageCode(c.language);
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)}) << LanguageCode(c.language);
        delete form;
    }
}
