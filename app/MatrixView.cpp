#include "MatrixView.h"

#include "render/record/CallListing.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The room left and right of a number in its cell.
constexpr int kCellMargin = 6;
// A cell holds this many characters ("-0000.000").
constexpr qsizetype kCellChars = 9;

}  // namespace

MatrixView::MatrixView(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    SetCellFont(font());
}

void MatrixView::Show(const Matrix4* m)
{
    // The same numbers as shown: nothing to write (most frames leave the
    // projection as it was).
    if (m ? shownMatrix == *m : !shownMatrix) return;
    shownMatrix = m ? std::optional<Matrix4>(*m) : std::nullopt;
    // Only the cells whose number changed are painted again; all of them
    // when a number is (or was) wider than its cell.
    QRegion changed;
    bool wide = false;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            QString text = m ? QString::fromStdString(MatrixCell(*m, row, column)) : QString();
            QString& cell = cells[row * 4 + column];
            if (cell != text) {
                wide = wide || cell.size() > kCellChars || text.size() > kCellChars;
                cell = std::move(text);
                changed += CellRect(row, column);
            }
        }
    if (wide)
        update(contentsRect());
    else if (!changed.isEmpty())
        update(changed);
}

QRect MatrixView::CellRect(int row, int column) const
{
    const QRect area = contentsRect();
    return QRect(area.left() + column * cellWidth, area.top() + row * cellHeight, cellWidth, cellHeight);
}

void MatrixView::SetCellFont(const QFont& f)
{
    setFont(f);
    glyphs.SetFont(f);
    const QFontMetrics metrics(f);
    cellWidth = metrics.horizontalAdvance(QString(kCellChars, QLatin1Char('0'))) + 2 * kCellMargin;
    cellHeight = metrics.height() + 8;
    setFixedSize(4 * cellWidth + 2 * frameWidth(), 4 * cellHeight + 2 * frameWidth());
    update();
}

void MatrixView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setPen(palette().color(QPalette::Midlight));
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(area.left() + i * cellWidth, area.top(), area.left() + i * cellWidth, area.bottom());
        painter.drawLine(area.left(), area.top() + i * cellHeight, area.right(), area.top() + i * cellHeight);
    }
    painter.setPen(palette().color(QPalette::Text));
    const qreal baseline = glyphs.CentredBaseline(cellHeight);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            if (!event->region().intersects(CellRect(row, column))) continue;
            const QRect cell = CellRect(row, column).adjusted(kCellMargin, 0, -kCellMargin, 0);
            const QString& text = cells[row * 4 + column];
            // Numbers from the font's glyphs; anything else as text.
            if (!glyphs.AddRightAligned(text, QPointF(cell.right() + 1, cell.top() + baseline)))
                painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, text);
        }
    glyphs.Draw(painter);
}
