/*
 * Holds the texts of the window, its menus, its controls and its command line as a constant table,
 * which WindowTexts() hands out as a span. Each entry gives the key, then the German, then the
 * English text, and swapping the last two would compile unnoticed. Some entries are fragments: the
 * caption's additions begin with a blank and a dash so that they can follow the caption directly.
 * That dash lies beyond Latin-1, so these two are fit for UTF-8 use only, as Latin1() would turn
 * it into "?".
 */
#include "TextTables.h"

namespace {

// clang-format off
constexpr CatalogueText kTexts[] = {
    // The menu bar: the example menus, named by their first example, and the end.
    {"menu.title.5.4", "Beispiele 5.4 + 5.7  ||", "Examples 5.4 + 5.7  ||"},
    {"menu.title.5.10", "Beispiel 5.10+5.19  ||", "Examples 5.10+5.19  ||"},
    {"menu.title.5.20", "Beispiele 5.20 + 5.21  ||", "Examples 5.20 + 5.21  ||"},
    {"menu.title.5.22", "Beispiele 5.22 - 5.24  ||", "Examples 5.22 - 5.24  ||"},
    {"menu.title.5.25", "Beispiel 5.25 ||", "Example 5.25 ||"},
    {"menu.end", "Ende", "Exit"},
    // The examples' items.
    {"menu.item.5.4", "Beispiel 5.4 (Skalierung eines Würfels)", "Example 5.4 (Scaling a cube)"},
    {"menu.item.5.7", "Beispiel 5.7 (Rotation eines Würfels)", "Example 5.7 (Rotating a cube)"},
    {"menu.item.5.10", "Beispiel 5.10 (Ansichtstransformation)", "Example 5.10 (View transformation)"},
    {"menu.item.5.19", "Beispiel 5.19 (Polygon-Clipping)", "Example 5.19 (Polygon clipping)"},
    {"menu.item.5.20", "Beispiel 5.20 (Mehrpunkt-Perspektive)", "Example 5.20 (Multi-point perspective)"},
    {"menu.item.5.21", "Beispiel 5.21 (Parallelprojektionen)", "Example 5.21 (Parallel projections)"},
    {"menu.item.5.22", "Beispiel 5.22 (Schwingender und rotierender Würfel)", "Example 5.22 (Swinging and rotating cube)"},
    {"menu.item.5.23", "Beispiel 5.23 (Sonnensystem)", "Example 5.23 (Solar system)"},
    {"menu.item.5.24", "Beispiel 5.24 (Einfacher Roboter)", "Example 5.24 (Simple robot)"},
    {"menu.item.5.25", "Beispiel 5.25 (Aus Würfeln bestehender rotierender Würfel)", "Example 5.25 (Rotating cube made of cubes)"},
    // The controls over the picture.
    {"control.motion", "Bewegungen", "Motion"},
    {"control.motion.none", "keine Bewegung", "no motion"},
    {"control.motion.x", "Bewegung, x-Achse", "motion, x axis"},
    {"control.motion.y", "Bewegung, y-Achse", "motion, y axis"},
    {"control.motion.z", "Bewegung, z-Achse", "motion, z axis"},
    {"control.motion.all", "Bewegung, alle Achsen", "motion, all axes"},
    {"control.projection", "Projektionsart", "Projection"},
    {"control.projection.perspective", "Perspektivprojektion", "Perspective projection"},
    {"control.projection.parallel", "Parallelprojektion", "Parallel projection"},
    {"control.axes", "Koordinatenachsen ein / aus", "Coordinate axes on / off"},
    {"control.speed", "Geschwindigkeit", "Speed"},
    {"control.moving", "Bewegung aus / ein", "Motion off / on"},
    {"control.panel", "Panel", "Panel"},
    {"control.value1", "Value1= ", "Value1= "},
    {"control.value2", "Value2=", "Value2="},
    {"control.value3", "Value3=", "Value3="},
    // The window's caption and what it adds.
    {"caption", "Projekt WUERFELGEOMETRIK", "Project WUERFELGEOMETRIK"},
    {"caption.changed", " – verändert", " – changed"},
    {"caption.paused", " – angehalten", " – paused"},
    // What the window says when it cannot draw.
    {"message.no_glx", "Die X-Anzeige bietet kein OpenGL (GLX-Erweiterung fehlt).",
     "The X display offers no OpenGL (the GLX extension is missing)."},
    {"message.no_gl_window", "Das OpenGL-Fenster kann nicht angelegt werden.", "The OpenGL window cannot be made."},
    {"message.no_gl_context", "Der OpenGL-Kontext kann nicht erzeugt werden.", "The OpenGL context cannot be made."},
    {"message.gl_context_not_current", "Der OpenGL-Kontext kann nicht aktiviert werden.",
     "The OpenGL context cannot be made current."},
    // The command line: what is wrong with --language (after "--language: "),
    // and --help beside the options' names.
    {"message.language.missing", "die Sprache fehlt (de oder en)", "the language is missing (de or en)"},
    {"message.language.unknown", "unbekannte Sprache \"%s\" (de oder en)", "unknown language \"%s\" (de or en)"},
    {"option.usage", "Aufruf:", "Usage:"},
    {"option.about", "Lehrprogramm für dreidimensionale Transformationen der Computergrafik.",
     "Teaching program for three-dimensional transformations in computer graphics."},
    {"option.language", "die Sprache der Texte: de Deutsch (die Vorgabe), en Englisch",
     "the language of the texts: de German (the default), en English"},
    {"option.help", "diese Hilfe zeigen und enden", "show this help and end"},
    {"option.version", "die Version zeigen und enden", "show the version and end"},
};
// clang-format on

}  // namespace

// The span covers the whole static table and stays valid for the whole run. The keys are what ties
// an entry to its users: renaming one here makes a lookup by the old name return the key itself as
// the text. The unknown-language message carries a printf-style %s instead of a numbered
// placeholder, and both columns hold exactly one, so the same single argument fits either
// language. A translation must keep that. Entries whose columns read alike, such as "Panel", still
// need both columns filled.
std::span<const CatalogueText> WindowTexts() { return kTexts; }
