// Why an edit of the listing of the window "Transformationen" was refused,
// in a short note next to the line it belongs to, in the colours of a
// tooltip: "3 Zahlen erwartet, nicht 2", "Zeile 20: glPushMatrix() – nicht
// über diesen Aufruf verschiebbar". It stands under the line, or over it
// where the line it names is the one below (the list scrolled a little so
// that the named line stays in sight), follows the list as it scrolls or
// zooms until it is hidden, and lets clicks pass through to the list.
#pragma once

#include <QLabel>

class QListWidget;

class RefusalNote : public QLabel {
public:
    // Over list's lines, its left edge indent pixels into a line (where the
    // text begins).
    RefusalNote(QListWidget* list, int indent);

    // Shows text at the line of row; named is the line the text names (row
    // itself, or a neighbour), which the note leaves uncovered.
    void ShowAt(int row, const QString& text, int named);
    // The line it stands at, -1 while hidden.
    int Row() const { return isVisible() ? row : -1; }
    // At its line again, where the list has scrolled or zoomed.
    void Place();

private:
    QListWidget* list;
    int indent = 0;
    int row = -1;
    int named = -1;
};
