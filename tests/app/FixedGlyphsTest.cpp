// Text put together from a fixed-pitch font's glyphs must look exactly like
// the same text drawn by QPainter::drawText: compared pixel for pixel, right-
// aligned and centred in a cell as the matrices of the window
// "Transformationen" have them, at the listing's sizes and at twice the
// pixels. Text with a character the font's table does not take is refused
// whole, so the caller draws it as text.
#include "app/FixedGlyphs.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QFont Fixed(int pixels)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPixelSize(pixels);
    return f;
}

// A white image of size (logical pixels) at the ratio, painted on by draw.
template <typename Draw>
QImage Painted(QSize size, qreal ratio, Draw draw)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(20, 20, 20));
    draw(painter);
    return image;
}

struct Case {
    const char* text;
    int pixels;
    qreal ratio;
};

class FixedGlyphsLook : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(FixedGlyphsLook, RightAlignedInACellAsDrawTextDrawsIt)
{
    const Case c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    const QFont font = Fixed(c.pixels);
    const int chars = std::max<int>(12, static_cast<int>(text.size()) + 2);
    const QRect cell(7, 3, QFontMetrics(font).horizontalAdvance(QString(chars, QLatin1Char('0'))),
                     QFontMetrics(font).height() + 8);
    const QSize size(cell.right() + 8, cell.bottom() + 4);

    const QImage expected = Painted(size, c.ratio, [&](QPainter& p) {
        p.setFont(font);
        p.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, text);
    });
    FixedGlyphs glyphs;
    glyphs.SetFont(font);
    bool added = false;
    const QImage drawn = Painted(size, c.ratio, [&](QPainter& p) {
        added = glyphs.AddRightAligned(text, QPointF(cell.right() + 1, cell.top() + glyphs.Baseline(cell.height())));
        glyphs.Draw(p);
    });
    ASSERT_TRUE(added);
    // Something was drawn at all, and it is what drawText draws.
    EXPECT_NE(drawn, Painted(size, c.ratio, [](QPainter&) {}));
    EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, FixedGlyphsLook,
                         ::testing::Values(Case{"0.000", 15, 1}, Case{"-33.166", 15, 1}, Case{"-0.707", 15, 2},
                                           Case{"12345678.000", 15, 1}, Case{"nan", 15, 1}, Case{"inf", 17, 1.5},
                                           Case{"1.000", 28, 1}, Case{"  9  glRotatef(45.00, 1.00)", 15, 1},
                                           Case{"H\xf6he \xd7 2", 15, 1}, Case{"-0.095", 13, 3}));

TEST(FixedGlyphs, AdvanceIsTheFontsAndTextWithOtherCharactersIsRefusedWhole)
{
    const QFont font = Fixed(15);
    FixedGlyphs glyphs;
    glyphs.SetFont(font);
    const QString number = QStringLiteral("-12.345");
    EXPECT_DOUBLE_EQ(glyphs.Width(number), QFontMetricsF(font).horizontalAdvance(number));

    // An arrow (outside Latin-1), a tab and a character of a control range:
    // not taken; nothing of the text is added.
    for (const QString& refused : {QString::fromUtf8("1.00  ← 2.00"), QStringLiteral("1\t2"), QString(QChar(0x85))}) {
        EXPECT_LT(glyphs.Width(refused), 0) << refused.toStdString();
        const QImage blank = Painted(QSize(200, 40), 1, [](QPainter&) {});
        const QImage drawn = Painted(QSize(200, 40), 1, [&](QPainter& p) {
            EXPECT_FALSE(glyphs.Add(refused, QPointF(5, 25)));
            glyphs.Draw(p);
        });
        EXPECT_EQ(drawn, blank) << refused.toStdString();
    }
}

TEST(FixedGlyphs, DrawStartsAnew)
{
    FixedGlyphs glyphs;
    glyphs.SetFont(Fixed(15));
    const auto inked = [](const QImage& image, int right) {
        int n = 0;
        for (int x = 0; x < right; ++x)
            for (int y = 0; y < image.height(); ++y) n += image.pixel(x, y) != 0xffffffffu;
        return n;
    };
    const QImage first = Painted(QSize(100, 30), 1, [&](QPainter& p) {
        EXPECT_TRUE(glyphs.Add(QStringLiteral("1.000"), QPointF(5, 20)));
        glyphs.Draw(p);
    });
    // The glyphs of the first Draw are not drawn again by the second.
    const QImage second = Painted(QSize(100, 30), 1, [&](QPainter& p) {
        EXPECT_TRUE(glyphs.Add(QStringLiteral("7"), QPointF(60, 20)));
        glyphs.Draw(p);
    });
    EXPECT_GT(inked(first, 55), 0);
    EXPECT_EQ(inked(second, 55), 0);
    EXPECT_GT(inked(second, 100), 0);
}
