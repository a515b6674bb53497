/*
 * Holds the picture's texts as rows of key, German and English. Keys are built from the example's
 * number and the part of the picture, and a lookup goes by the whole key, so the order of the rows
 * is free. Where the wording depends on a value, each case has its own row: the solar system has
 * one each for Value1 = 0, 1 and 2. Runs of blanks inside a text are layout, and changing them
 * moves the parts of that line. Both languages of a row should therefore be adjusted together when
 * a label grows or shrinks.
 */
#include "TextTables.h"

namespace {

// What the frames write into the picture (Latin-1 by Latin1()). A line that
// continues another, or a line of labels over several views, is spaced so
// that its parts stand where the German ones stand.
// clang-format off
constexpr CatalogueText kTexts[] = {
    {"picture.title", "Projekt WUERFELGEOMETRIK", "Project WUERFELGEOMETRIK"},
    // 5.4 and 5.7
    {"picture.5.4.title", "Beispiel 5.4: Skalieren eines Würfels", "Example 5.4: Scaling a cube"},
    {"picture.5.4.value1", "Value1: Skalieren in x-Richtung", "Value1: scaling in x direction"},
    {"picture.5.4.value2", "Value2: Skalieren in y-Richtung", "Value2: scaling in y direction"},
    {"picture.5.4.value3", "Value3: Skalieren in z-Richtung", "Value3: scaling in z direction"},
    {"picture.5.7.title", "Beispiel 5.7: Translation eines Würfels auf einer Kreisbahn in der",
                          "Example 5.7: Translation of a cube on a circle in the"},
    {"picture.5.7.title2", "                     x-y-Ebene und Rotation um die gewählten Achsen",
                           "                      x-y plane and rotation about the chosen axes"},
    {"picture.5.7.value1", "Value1: Translationsgeschwindigkeit", "Value1: speed of translation"},
    {"picture.5.7.value2", "Value2: Rotationsgeschwindigkeit", "Value2: speed of rotation"},
    // 5.10 and 5.19
    {"picture.5.10.title", "Beispiel 5.10: Ansichtstransformation", "Example 5.10: View transformation"},
    {"picture.5.10.labels",
     "Blick von vorn      Blick von vorn oben     Blick von vorn rechts      Blick von vorn rechts oben",
     "From the front      From front above        From front right               From front right above"},
    {"picture.5.19.title", "Beispiel 5.19: Clippen eines Dreiecks", "Example 5.19: Clipping a triangle"},
    {"picture.5.19.line2", "bei Perspektivprojektion und", "with perspective projection and"},
    {"picture.5.19.line3", "bei Parallelprojektion", "with parallel projection"},
    {"picture.5.19.value1", "Value1: x-Position", "Value1: x position"},
    {"picture.5.19.value2", "Value2: y-Position", "Value2: y position"},
    {"picture.5.19.value3", "Value3: z-Position", "Value3: z position"},
    // 5.20 and 5.21
    {"picture.5.20.title", "Beispiel 5.20: Mehrpunktperspektive", "Example 5.20: Multi-point perspective"},
    {"picture.5.20.labels",
     "1-Punkt-Perspektive          2-Punkt-Perspektive                       3-Punkt-Perspektive",
     "1-point perspective            2-point perspective                         3-point perspective"},
    {"picture.5.21.title", "Bild 5.21: Parallelprojektionen", "Figure 5.21: Parallel projections"},
    {"picture.5.21.labels",
     "Isometrie                                     Dimetrie                                       Trimetrie",
     "Isometric                                     Dimetric                                       Trimetric"},
    // 5.22 to 5.24
    {"picture.5.22.title", "Beispiel 5.22: Um einen in x-Richtung schwingenden Würfel rotiert ein",
                           "Example 5.22: Round a cube that swings in x direction turns a"},
    {"picture.5.22.title2", "zweiter Würfel, der sich selbst um die ausgewählte Achse dreht",
                            "second cube, which spins about the chosen axis"},
    {"picture.5.23.title", "Beispiel 5.23: Sonnensystem", "Example 5.23: Solar system"},
    {"picture.5.23.value1.0", "Value1=0: Sonne", "Value1=0: Sun"},
    {"picture.5.23.value1.1", "Value1=1: Sonne und Erde", "Value1=1: Sun and Earth"},
    {"picture.5.23.value1.2", "Value1=2: Sonne, Erde und Mond", "Value1=2: Sun, Earth and Moon"},
    {"picture.5.23.value2", "Value2 ändert die Rotationsebene von Erde und Mond",
                            "Value2 changes the plane in which Earth and Moon turn"},
    {"picture.5.24.title", "Beispiel 5.24: Einfacher Roboter", "Example 5.24: Simple robot"},
    {"picture.5.24.value1", "Value1=gerade: Flächenmodell, sonst Drahtmodell", "Value1=even: solid model, else wire frame"},
    {"picture.5.24.value2", "Value2=0..3:   Verschiedene Bewegungen des Roboters", "Value2=0..3:   different motions of the robot"},
    // 5.25
    {"picture.5.25.title", "Beispiel 5.25: Aus Würfeln bestehender rotierender Würfel",
                           "Example 5.25: A rotating cube made of cubes"},
};
// clang-format on

}  // namespace

// The span views an array that lives as long as the program and takes its length from it, so a new
// row needs no count changed. The catalogue copies the rows but not their characters, and its map
// borrows the key strings from here. A key must be unique across all the joined tables, because
// the first one entered is kept. Characters must lie within Latin-1, up to U+00FF, to survive the
// conversion for the picture: "ü" does, while a typographic dash or a curly quote would come out
// as "?". The source has to be compiled as UTF-8 for that conversion to read it correctly.
std::span<const CatalogueText> PictureTexts() { return kTexts; }
