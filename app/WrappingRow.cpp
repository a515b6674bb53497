/*
 * Breaks a row of layout items into lines and places them, left ones from the left edge and right
 * ones against the right edge. One routine, Arrange, does both the measuring for heightForWidth
 * and the placing for setGeometry, so the height asked for and the lines drawn agree. The lists
 * items and atRight run in parallel, one flag per item, and have to grow and shrink together.
 * Empty items, such as hidden widgets, keep their entries but are passed over in sizes and gaps.
 */
#include "WrappingRow.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

// The loop ends when takeAt returns null for the emptied list. It deletes the layout items, not
// the widgets they stand for.
WrappingRow::~WrappingRow()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void WrappingRow::AddAtLeft(QWidget* w)
{
    // addWidget calls addItem, which appends the item and its flag, so back() is the flag of this
    // widget.
    addWidget(w);
    atRight.back() = false;
}

void WrappingRow::AddAtRight(QWidget* w)
{
    addWidget(w);
    atRight.back() = true;
}

void WrappingRow::addItem(QLayoutItem* item)
{
    items.append(item);
    atRight.append(false);
}

int WrappingRow::count() const { return static_cast<int>(items.size()); }

QLayoutItem* WrappingRow::itemAt(int index) const { return index >= 0 && index < count() ? items.at(index) : nullptr; }

QLayoutItem* WrappingRow::takeAt(int index)
{
    // The null outside the range is what ends loops that take or read items until none is left.
    if (index < 0 || index >= count()) return nullptr;
    atRight.removeAt(index);
    return items.takeAt(index);
}

Qt::Orientations WrappingRow::expandingDirections() const { return {}; }

bool WrappingRow::hasHeightForWidth() const { return true; }

int WrappingRow::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize WrappingRow::sizeHint() const
{
    int width = 0, height = 0, shown = 0;
    for (const QLayoutItem* item : items) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        width += s.width();
        height = std::max(height, s.height());
        ++shown;
    }
    const QMargins m = contentsMargins();
    // Gaps stand only between shown items: three shown take two gaps, none shown takes none rather
    // than minus one.
    return QSize(width + std::max(shown - 1, 0) * Spacing() + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize WrappingRow::minimumSize() const
{
    QSize widest;
    for (const QLayoutItem* item : items)
        if (!item->isEmpty()) widest = widest.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return widest + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void WrappingRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int WrappingRow::Spacing() const
{
    const int s = spacing();
    // A negative spacing means none was set; the parent's style then decides.
    if (s >= 0) return s;
    const QWidget* w = parentWidget();
    return w ? w->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, w) : 0;
}

int WrappingRow::Arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = Spacing();
    int top = area.top();
    // The lines, each from its first item to the one before the next line's.
    int first = 0;
    bool anyLine = false;
    while (first < count()) {
        // As many items as the line holds, one at least.
        int used = 0, height = 0, last = first;
        bool any = false;
        for (; last < count(); ++last) {
            const QLayoutItem* item = items.at(last);
            if (item->isEmpty()) continue;
            const int w = item->sizeHint().width();
            // With 100 wide, a gap of 6 and widths 40, 40 and 30, two items use 86; the third
            // would need 122 and starts the next line. The test on any lets an overwide first item
            // through, so each line takes at least one and the loop advances.
            if (any && used + gap + w > area.width()) break;
            used += (any ? gap : 0) + w;
            height = std::max(height, item->sizeHint().height());
            any = true;
        }
        // Only hidden items are left, so no further line or gap is counted.
        if (!any) break;
        if (anyLine) top += gap;
        anyLine = true;
        if (place) {
            // Those at the left from the left edge, those at the right to the
            // right edge; a widget wider than the line is held to it.
            int right = 0;
            for (int i = first; i < last; ++i)
                if (!items.at(i)->isEmpty() && atRight.at(i)) right += items.at(i)->sizeHint().width() + gap;
            int x = area.left();
            // right carries one gap too many, taken off here. Right items of 40 and 30 with a gap
            // of 6 sum to 82, less 6 is 76, so in 100 they start at 24 and end at the edge.
            int xRight = area.left() + std::max(area.width() - std::max(right - gap, 0), 0);
            for (int i = first; i < last; ++i) {
                QLayoutItem* item = items.at(i);
                if (item->isEmpty()) continue;
                const int w = std::min(item->sizeHint().width(), area.width());
                // A reference, so that the advance below moves only the cursor of the item's own
                // side.
                int& at = atRight.at(i) ? xRight : x;
                item->setGeometry(QRect(at, top, w, height));
                at += w + gap;
            }
        }
        top += height;
        first = last;
    }
    return top - area.top() + contentsMargins().top() + contentsMargins().bottom();
}
