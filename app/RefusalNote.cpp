#include "RefusalNote.h"

#include <QListWidget>
#include <QScrollBar>

#include <algorithm>

RefusalNote::RefusalNote(QListWidget* l, int i) : QLabel(l->viewport()), list(l), indent(i)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    hide();
    for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { Place(); });
}

void RefusalNote::ShowAt(int r, const QString& text, int n)
{
    row = r;
    named = n;
    setText(text);
    setFont(list->font());
    show();
    raise();
    // The line named in sight, and room for the note on the side away from
    // it: the list scrolled as little as it takes to show two lines beyond,
    // the line named and the line itself.
    const int beyond = named == row - 1 ? row + 2 : named == row + 1 ? row - 2 : row;
    if (list->count() > 0)
        for (const int line : {beyond, named, row})
            list->scrollToItem(list->item(std::clamp(line, 0, list->count() - 1)));
    Place();
}

void RefusalNote::Place()
{
    if (!isVisible()) return;
    if (font() != list->font()) setFont(list->font());
    QListWidgetItem* item = list->item(row);
    if (!item) return hide();
    const QRect line = list->visualItemRect(item);
    const QSize size = sizeHint();
    const QRect area = list->viewport()->rect();
    // Under the line where it fits, over it where it does not or where the
    // line below is the one named; where the line's text begins, kept within
    // the list sideways.
    const bool fitsBelow = line.bottom() + 1 + size.height() <= area.bottom() + 1;
    const bool fitsAbove = line.top() - size.height() >= area.top();
    const bool below = named == row + 1 ? !fitsAbove : fitsBelow || !fitsAbove;
    const int y = below ? line.bottom() + 1 : line.top() - size.height();
    const int x = std::max(0, std::min(line.left() + indent, area.width() - size.width()));
    const QRect where(QPoint(x, y), size);
    if (geometry() != where) setGeometry(where);
}
