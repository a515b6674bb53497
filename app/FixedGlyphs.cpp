#include "FixedGlyphs.h"

#include <QGlyphRun>
#include <QPainter>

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

qreal FixedGlyphs::Baseline(int height) const
{
    // As text laid out in a box: its line (ascent and descent, to whole
    // pixels) centred in whole pixels.
    return (height - qRound(ascent + descent)) / 2 + ascent;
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
    if (!indexes.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    indexes.clear();
    positions.clear();
}
