// How the listing of the window "Transformationen" paints and edits its
// lines for the ListingEditor: each line with a gutter at its left, which
// holds the check box of a matrix call's line (so all lines keep their
// indentation), its text from the font's glyphs where it can be, and the
// arguments edited in a line edit over the line.
#pragma once

#include "app/FixedGlyphs.h"

#include <QFont>
#include <QStyledItemDelegate>

class ListingEditor;

// A line's check box: none (no matrix call that can change), the call made,
// the call left out.
constexpr int kBoxRole = Qt::UserRole + 1;  // Qt::UserRole marks the state lines (TransformWindowListing.cpp)
enum LineState { kNoBox = 0, kMade = 1, kLeftOut = 2 };

class ListingDelegate : public QStyledItemDelegate {
public:
    ListingDelegate(ListingEditor* editor, QObject* parent) : QStyledItemDelegate(parent), owner(editor) {}

    // The width of the gutter.
    static int Gutter(const QWidget* w);
    // Where the style puts a line's text: a line has no check indicator and
    // no icon of the style's own (the gutter is the delegate's), so the text
    // has the whole line, less the style's margins on both sides. (Asking
    // the style would lay the text out only to find that.)
    static QRect TextRect(const QStyleOptionViewItem& option);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The arguments as the call is made now, once: the frames that follow
    // leave what is typed as it is.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The line edit left for another part of the window: what was typed is
    // applied when it can be, and dropped with a beep when not (the line is
    // no longer open to say why).
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override;

protected:
    // Enter applies at once (not after the key has gone on to the listing)
    // and closes the line; arguments refused keep it open, the reason shown.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The line as the style paints it (background, selection, focus), its
    // text from the font's glyphs where the line has only characters of
    // the font (the lines that change at every frame are numbers); false
    // for the style to paint it all.
    bool PaintLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    static QRect GutterRect(const QStyleOptionViewItem& option);

    ListingEditor* owner;
    mutable FixedGlyphs glyphs;
    mutable QFont glyphsFont;
};
