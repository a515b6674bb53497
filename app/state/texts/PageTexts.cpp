#include "TextTables.h"

namespace {

// clang-format off
constexpr CatalogueText kTexts[] = {
    // The document, its landmarks and the names of its parts.
    {"page.title", "Projekt WUERFELGEOMETRIK", "Project WUERFELGEOMETRIK"},
    {"page.menubar", "Menüleiste", "Menu bar"},
    {"page.picture", "Bild des gewählten Beispiels", "Picture of the chosen example"},
    {"page.note.close", "Hinweis schließen", "Close note"},
    {"page.spin.up", "höher", "up"},
    {"page.spin.down", "niedriger", "down"},
    // The menu bar's tools, and the menu that holds them in a narrow page.
    {"page.tools", "Extras", "Tools"},
    {"page.tool.listing", "Transformationen (F1)", "Transformations (F1)"},
    {"page.tool.address", "Adresse kopieren", "Copy address"},
    {"page.tool.language", "Diese Seite auf Englisch", "This page in German"},
    {"page.address.copied", "Adresse kopiert: ", "Address copied: "},
    {"page.address.shown", "Adresse: ", "Address: "},
    // The controls folded away in a small page.
    {"page.fold", "Steuerung", "Controls"},
    // The end.
    {"page.ended", "Das Programm ist beendet.", "The program has ended."},
    {"page.restart", "Neu starten", "Restart"},
    // Notes.
    {"page.note.error", "Fehler: ", "Error: "},
    {"page.note.no.webgl", "Dieser Browser bietet kein WebGL 2: das Bild kann nicht gezeigt werden.",
     "This browser offers no WebGL 2: the picture cannot be shown."},
    {"page.note.context.lost", "Die Grafik wurde vom Browser zurückgesetzt; das Bild kommt gleich wieder.",
     "The browser reset the graphics; the picture will be back in a moment."},
    {"page.note.unread", "Nicht verstanden und übergangen", "Not understood, skipped"},
    {"page.note.overridden", "Mehrfach angegeben, die letzte Angabe gilt; übergangen",
     "Given more than once, the last one counts; skipped"},
    {"page.note.refused", "Nicht angewandt", "Not applied"},
};
// clang-format on

}  // namespace

std::span<const CatalogueText> PageTexts() { return kTexts; }
