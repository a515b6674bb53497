// A 4 x 4 matrix of the window "Transformationen": sixteen numbers to three
// decimals, right-aligned in a grid of cells. Drawn by itself in one pass,
// the numbers from the font's glyphs (an item view would lay out and paint
// each changed cell on its own, and the matrices change with every frame
// while an example turns).
#pragma once

#include "app/FixedGlyphs.h"
#include "render/record/Matrix4.h"

#include <QFrame>
#include <QString>

#include <optional>

class MatrixView : public QFrame {
public:
    explicit MatrixView(QWidget* parent = nullptr);

    // Shows m, or empty cells for none; painted again only when a number
    // changed.
    void Show(const Matrix4* m);
    // The text of a cell as shown (row and column from 0).
    QString Cell(int row, int column) const { return cells[row * 4 + column]; }
    // Cells sized for the font ("-0000.000" and a margin), the view fixed
    // to four of them each way.
    void SetCellFont(const QFont& font);
    int CellWidth() const { return cellWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A cell's box, grid lines included.
    QRect CellRect(int row, int column) const;
    QString cells[16];
    std::optional<Matrix4> shownMatrix;  // none: empty cells
    FixedGlyphs glyphs;
    int cellWidth = 0, cellHeight = 0;
};
