#include "FixedGlyphs.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Positions closer than this are one place (the layout's are in 64ths of
// a pixel).
constexpr qreal kSamePlace = 1.0 / 256;

void DrawRun(QPainter& painter, const QRawFont& raw, const QList<quint32>& indexes, const QList<QPointF>& positions)
{
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

}  // namespace

void FixedGlyphs::SetFont(const QFont& font)
{
    raw = QRawFont::fromFont(font);
    glyph.fill(0);
    advance.fill(0);
    ascent = raw.isValid() ? raw.ascent() : 0;
    descent = raw.isValid() ? raw.descent() : 0;
    if (!raw.isValid()) return;
    for (int c = 32; c < 256; ++c) {
        if (c >= 127 && c < 160) continue;  // control characters
        const QChar ch(static_cast<char16_t>(c));
        if (!raw.supportsCharacter(ch)) continue;
        const QList<quint32> found = raw.glyphIndexesForString(QString(ch));
        if (found.size() != 1 || found.front() == 0) continue;
        const QList<QPointF> step = raw.advancesForGlyphIndexes(found);
        glyph[static_cast<std::size_t>(c)] = found.front();
        advance[static_cast<std::size_t>(c)] = step.isEmpty() ? 0 : step.front().x();
    }
    KeepWhatLaysOutAsText(font);
}

void FixedGlyphs::KeepWhatLaysOutAsText(const QFont& font)
{
    // drawText draws the glyphs its layout gives, at the positions it gives
    // them; so the table draws the same pixels wherever it names the same
    // glyphs at the same places, at any pixel ratio.
    const auto differs = [&](const QString& text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setNumColumns(static_cast<int>(text.size()) + 1);
        layout.endLayout();
        QList<quint32> laidIndexes;
        QList<QPointF> laidPositions;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (run.rawFont() != raw) return true;  // another font's glyph
            laidIndexes += run.glyphIndexes();
            laidPositions += run.positions();
        }
        if (laidIndexes.size() != text.size()) return true;  // a glyph left out or made of two
        qreal x = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            const QPointF at = laidPositions[i] - laidPositions[0];
            if (laidIndexes[i] != glyph[c] || std::abs(at.x() - x) > kSamePlace || std::abs(at.y()) > kSamePlace)
                return true;
            x += advance[c];
        }
        return false;
    };
    QString taken;
    for (int c = 0; c < 256; ++c)
        if (glyph[static_cast<std::size_t>(c)] != 0) taken += QChar(static_cast<char16_t>(c));
    if (!differs(taken)) return;
    // A character laid out otherwise amid text (between two others: a soft
    // hyphen shows only at a line's end) is left out; characters that are
    // laid out otherwise only together (kerning, a ligature, letter spacing)
    // leave the whole font to drawText.
    QString kept;
    for (const QChar ch : taken) {
        if (differs(QStringLiteral("0") + ch + QStringLiteral("0")))
            glyph[ch.unicode()] = 0;
        else
            kept += ch;
    }
    if (!kept.isEmpty() && differs(kept)) glyph.fill(0);
}

int FixedGlyphs::Taken() const
{
    return static_cast<int>(std::count_if(glyph.begin(), glyph.end(), [](quint32 g) { return g != 0; }));
}

qreal FixedGlyphs::Width(QStringView text) const
{
    qreal width = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c > 255 || glyph[c] == 0) return -1;
        width += advance[c];
    }
    return width;
}

qreal FixedGlyphs::CentredBaseline(int height) const
{
    // As drawText centres one line: the line's height (ascent and descent)
    // in fractions of a pixel, the line at the top of its layout.
    return (height - (ascent + descent)) / 2 + ascent;
}

qreal FixedGlyphs::ItemBaseline(int height) const
{
    // As an item view lays its text out in a box: the line's height to the
    // next whole pixel, its middle at the box's, each halved to whole pixels.
    const int line = static_cast<int>(std::ceil(ascent + descent));
    return height / 2 - line / 2 + ascent;
}

bool FixedGlyphs::Add(QStringView text, QPointF origin)
{
    if (Width(text) < 0) return false;
    qreal x = origin.x();
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c != u' ') {
            indexes.append(glyph[c]);
            positions.append(QPointF(x, origin.y()));
        }
        x += advance[c];
    }
    return true;
}

bool FixedGlyphs::AddRightAligned(QStringView text, QPointF rightEnd)
{
    const qreal width = Width(text);
    return width >= 0 && Add(text, QPointF(rightEnd.x() - width, rightEnd.y()));
}

void FixedGlyphs::Draw(QPainter& painter)
{
    if (!indexes.isEmpty()) DrawRun(painter, raw, indexes, positions);
    indexes.clear();
    positions.clear();
}
