// The listing's lines painted: the gutter with a matrix call's check box,
// then the line, its text from the font's glyphs where it can be.
#include "ListingDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

int ListingDelegate::Gutter(const QWidget* w)
{
    // An indicator 16 pixels wide gives a gutter of 24, which leaves 4 pixels on each side of the
    // centred box. The widget must not be null here, unlike in TextRect.
    return w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) + 8;
}

QRect ListingDelegate::TextRect(const QStyleOptionViewItem& option)
{
    const QWidget* w = option.widget;
    const QStyle* style = w ? w->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    return option.rect.adjusted(margin, 0, -margin, 0);
}

QRect ListingDelegate::GutterRect(const QStyleOptionViewItem& option)
{
    return QRect(option.rect.left(), option.rect.top(), Gutter(option.widget), option.rect.height());
}

void ListingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int state = index.data(kBoxRole).toInt();
    if (state != kNoBox) {
        QStyleOptionViewItem box = option;
        const QWidget* w = option.widget;
        const QSize size(w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w),
                         w->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w));
        box.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, size, GutterRect(option));
        // The state is set afresh, not added to the line's, so selection and focus do not show in
        // the box.
        box.state = QStyle::State_Enabled | (state == kMade ? QStyle::State_On : QStyle::State_Off);
        w->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, w);
    }
    QStyleOptionViewItem text = option;
    // Only the left edge moves and the right one stays, so background and selection begin after
    // the gutter. Lines without a box are shifted as well.
    text.rect.setLeft(text.rect.left() + Gutter(option.widget));
    // PaintLine gives up only before it has painted anything, so the base class can then paint the
    // whole line without drawing over a half-finished one.
    if (!PaintLine(painter, text, index)) QStyledItemDelegate::paint(painter, text, index);
}

QSize ListingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The gutter is added to the width because paint takes it away again before the text is
    // placed.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(Gutter(option.widget), 0);
}

bool ListingDelegate::PaintLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem line = option;
    // Fills in the text, font and palette of this index; everything below reads them from line,
    // not from option.
    initStyleOption(&line, index);
    if (line.state & QStyle::State_Editing) return false;
    if (line.font != glyphsFont) {
        glyphs.SetFont(line.font);
        glyphsFont = line.font;
    }
    const QWidget* w = line.widget;
    const QStyle* style = w ? w->style() : QApplication::style();
    const QRect text = TextRect(line);
    // Add only collects the glyphs. From here on the way must lead to Draw, which empties the
    // collection; a return in between would make this text appear again with the next line drawn.
    if (!glyphs.Add(line.text, QPointF(text.left(), text.top() + glyphs.ItemBaseline(text.height())))) return false;
    // An enabled line in an inactive window takes the Inactive colours, and a line that is not
    // enabled takes the Disabled ones whether the window is active or not.
    QPalette::ColorGroup group = line.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(line.state & QStyle::State_Active)) group = QPalette::Inactive;
    const QColor pen =
        line.palette.color(group, line.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    // The style's line without its text and focus frame, then the text,
    // then the frame over it, in the style's order.
    const bool focus = line.state & QStyle::State_HasFocus;
    // The glyphs are collected and focus is noted, so both can be cleared; left in, the style
    // would draw the text and the frame itself.
    line.text.clear();
    line.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &line, painter, w);
    painter->save();
    // Keeps a long text from running past its line, within any clip the painter already has;
    // restore() takes back both clip and pen.
    painter->setClipRect(line.rect, Qt::IntersectClip);
    painter->setPen(pen);
    glyphs.Draw(*painter);
    if (focus) {
        QStyleOptionFocusRect frame;
        // Assigns only the common part of the option, such as state, rectangle and palette. The
        // focus flag was cleared from line above, so it has to be set again for the frame.
        frame.QStyleOption::operator=(line);
        frame.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &line, w);
        frame.backgroundColor =
            line.palette.color(line.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                               line.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, w);
    }
    painter->restore();
    return true;
}
