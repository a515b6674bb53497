/*
 * Flattens the window's texts into one list by walking the title, then the menu bar, then the
 * panels with their descendants. Empty texts are appended like others, so the list's length
 * follows from the widgets and actions present, not from which texts are filled in. Callers that
 * want visible captions must skip empty ones themselves.
 */
#include "ShownTexts.h"

#include "app/WUERFELGEOMETRIK_U.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// A menu's text without the "&" that marks its access key ("&&" shows one "&").
QString WithoutAccessMark(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Steps over the mark so the next character is copied unexamined: "&File" gives "File",
        // "A&&B" gives "A&B". A lone "&" at the end has no successor and stays.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// A widget that is no label, button or group box adds only the three entries flagged as not being
// captions.
void AddWidgetTexts(QList<ShownText>& texts, QWidget* w)
{
    const char* kind = w->metaObject()->className();
    if (auto* l = qobject_cast<QLabel*>(w)) texts.append({QStringLiteral("label"), l->text(), w});
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texts.append({QString::fromLatin1(kind), b->text(), w});
    if (auto* g = qobject_cast<QGroupBox*>(w)) texts.append({QStringLiteral("group box"), g->title(), w});
    texts.append({QStringLiteral("tooltip of ") + kind, w->toolTip(), w, false});
    texts.append({QStringLiteral("accessible name of ") + kind, w->accessibleName(), w, false});
    texts.append({QStringLiteral("accessible description of ") + kind, w->accessibleDescription(), w, false});
}

}  // namespace

QList<ShownText> TextsOfTheWindow(const TForm1* form)
{
    QList<ShownText> texts;
    texts.append({QStringLiteral("window title"), form->windowTitle(), const_cast<TForm1*>(form)});
    QMenuBar* bar = form->MainMenu1;
    AddWidgetTexts(texts, bar);
    for (QAction* a : bar->actions()) {
        texts.append({QStringLiteral("menu bar entry"), WithoutAccessMark(a->text()), bar});
        // Qt derives an action's tooltip from its text when none is set, so this can repeat the
        // caption.
        texts.append({QStringLiteral("tooltip of a menu bar entry"), a->toolTip(), bar, false});
        // Only one level is walked: an item with its own submenu is listed, the submenu's items
        // are not.
        if (QMenu* m = a->menu())
            for (QAction* item : m->actions()) {
                texts.append({QStringLiteral("menu item"), WithoutAccessMark(item->text()), m});
                texts.append({QStringLiteral("tooltip of a menu item"), item->toolTip(), m, false});
            }
    }
    // The controls, in the order the window makes them.
    for (QWidget* panel : form->Panels()) {
        AddWidgetTexts(texts, panel);
        // findChildren searches recursively, so controls nested inside group boxes are reached
        // too.
        for (QWidget* w : panel->findChildren<QWidget*>()) AddWidgetTexts(texts, w);
    }
    return texts;
}
