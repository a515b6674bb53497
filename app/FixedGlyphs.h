// Text in a fixed-pitch font, put together from the font's glyphs and drawn
// in one call. The window "Transformationen" writes a few of its lines and
// the numbers of a matrix anew at every frame; drawn as text, each would be
// laid out and shaped again (several times the cost of drawing it), though
// in such a font every character has its glyph and its advance, whatever
// stands beside it. Only characters of Latin-1 that the font has, and that
// drawText lays out as the same glyphs at the same places, are taken; for
// any other text Add answers false and the caller draws it as text, which
// is slower but never looks different.
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QStringView>

#include <array>

class QPainter;

class FixedGlyphs {
public:
    // The font the glyphs are taken from: its glyphs and advances are read,
    // and checked against drawText's layout, once, here.
    void SetFont(const QFont& font);
    // How many characters are taken (a font whose glyphs drawText lays out
    // otherwise takes none, or fewer).
    int Taken() const;

    // The advance of text in pixels; -1 when a character is not taken.
    qreal Width(QStringView text) const;
    // Where drawText puts a line of text centred in a box of a height (a
    // matrix's cell): its baseline's distance from the box's top.
    qreal CentredBaseline(int height) const;
    // Where an item view puts its line of text centred in a box of a
    // height (a line of the listing): the line's height is rounded and
    // centred in whole pixels.
    qreal ItemBaseline(int height) const;

    // Adds text beginning at x on the baseline y; false, adding nothing,
    // when a character is not taken.
    bool Add(QStringView text, QPointF origin);
    // Adds text ending at the right edge x on the baseline y.
    bool AddRightAligned(QStringView text, QPointF rightEnd);
    // Draws what was added in the painter's pen colour, and starts anew.
    void Draw(QPainter& painter);

private:
    // Leaves out the characters that drawText lays out as other glyphs or
    // at other places than the table has them.
    void KeepWhatLaysOutAsText(const QFont& font);

    QRawFont raw;
    std::array<quint32, 256> glyph{};  // 0: not taken
    std::array<qreal, 256> advance{};
    qreal ascent = 0, descent = 0;
    QList<quint32> indexes;
    QList<QPointF> positions;
};
