#include "MatrixView.h"

#include "render/record/CallListing.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The room left and right of a number in its cell.
constexpr int kCellMargin = 6;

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
    bool changed = false;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            QString text = m ? QString::fromStdString(MatrixCell(*m, row, column)) : QString();
            QString& cell = cells[row * 4 + column];
            if (cell != text) {
                cell = std::move(text);
                changed = true;
            }
        }
    if (changed) update(contentsRect());
}

void MatrixView::SetCellFont(const QFont& f)
{
    setFont(f);
    const QFontMetrics metrics(f);
    cellWidth = metrics.horizontalAdvance(QStringLiteral("-0000.000")) + 2 * kCellMargin;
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
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const QRect cell(area.left() + column * cellWidth + kCellMargin, area.top() + row * cellHeight,
                             cellWidth - 2 * kCellMargin, cellHeight);
            painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, cells[row * 4 + column]);
        }
}
