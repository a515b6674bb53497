// Text in a fixed-pitch font, put together from the font's glyphs and drawn
// in one call. The window "Transformationen" writes a few of its lines and
// the numbers of a matrix anew at every frame; drawn as text, each would be
// laid out and shaped again (several times the cost of drawing it), though
// in such a font every character has its glyph and its advance, whatever
// stands beside it. Only characters of Latin-1 that the font has are taken;
// for any other text Add answers false and the caller draws it as text.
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
    // The font the glyphs are taken from (its glyphs and advances are read
    // once, here).
    void SetFont(const QFont& font);

    // The advance of text in pixels; -1 when a character is not taken.
    qreal Width(QStringView text) const;
    // Where text centred in a box of a height stands: its baseline's
    // distance from the box's top.
    qreal Baseline(int height) const;

    // Adds text beginning at x on the baseline y; false, adding nothing,
    // when a character is not taken.
    bool Add(QStringView text, QPointF origin);
    // Adds text ending at the right edge x on the baseline y.
    bool AddRightAligned(QStringView text, QPointF rightEnd);
    // Draws what was added in the painter's pen colour, and starts anew.
    void Draw(QPainter& painter);

private:
    QRawFont raw;
    std::array<quint32, 256> glyph{};  // 0: not taken
    std::array<qreal, 256> advance{};
    qreal ascent = 0, descent = 0;
    QList<quint32> indexes;
    QList<QPointF> positions;
};
