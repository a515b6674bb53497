// Text put together from a fixed-pitch font's glyphs must look exactly like
// the same text drawn as text: compared pixel for pixel with drawText right-
// aligned and centred in a cell, as the matrices of the window
// "Transformationen" have it, and with the style's painting of an item, as
// its listing has it. Checked with the fixed-pitch fonts a Debian user is
// likely to have, each loaded from its file, at every size of the listing's
// zoom and at the pixel ratios of the screens in use. Text with a character
// the font's table does not take is refused whole, so the caller draws it as
// text; so is every text of a font whose glyphs drawn one by one do not come
// out as drawText draws them.
#include "app/FixedGlyphs.h"
#include "app/TransformWindow.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>

namespace {

// A fixed-pitch font from its file (each comes with a package that the test
// command installs).
struct FontFile {
    const char* name;  // the test's name
    const char* path;
    const char* package;
};

const FontFile kFontFiles[] = {
    {"LiberationMono", "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf", "fonts-liberation"},
    {"DejaVuSansMono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "fonts-dejavu-core"},
    {"NotoSansMono", "/usr/share/fonts/truetype/noto/NotoSansMono-Regular.ttf", "fonts-noto-mono"},
};

void PrintTo(const FontFile& file, std::ostream* os) { *os << file.name << " (" << file.path << ")"; }

// The family of a font file, loaded once; empty when it cannot be loaded.
QString FamilyOf(const FontFile& file)
{
    static std::map<QString, QString> loaded;
    const QString path = QString::fromLatin1(file.path);
    auto it = loaded.find(path);
    if (it == loaded.end()) {
        const int id = QFontDatabase::addApplicationFont(path);
        it = loaded.emplace(path, id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0)).first;
    }
    return it->second;
}

QFont FontOf(const QString& family, int pixels)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

QFont SystemFixed(int pixels)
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

const QImage& Blank(QSize size, qreal ratio)
{
    static QImage blank;
    if (blank.size() != size * ratio || blank.devicePixelRatio() != ratio)
        blank = Painted(size, ratio, [](QPainter&) {});
    return blank;
}

// Numbers as the matrices show them, a line of the listing, Latin-1.
const char* const kTexts[] = {"0.000",         "-33.166", "-0.707",
                              "12345678.000",  "nan",     "inf",
                              "1.000",         "-0.095",  "  9  glRotatef(45.00, 1.00)",
                              "H\xf6he \xd7 2"};

// The listing's sizes: every zoom step, and a size between two of them.
std::vector<int> ListingSizes()
{
    std::vector<int> sizes{28};
    for (int step = TransformWindow::kZoomMin; step <= TransformWindow::kZoomMax; ++step)
        sizes.push_back(TransformWindow::FontPixels(step));
    return sizes;
}

const qreal kRatios[] = {1, 1.5, 2, 3};

// A matrix's cell: drawText right-aligned and centred, against the glyphs
// right-aligned on the cell's centred baseline.
void ExpectCellAsDrawText(FixedGlyphs& glyphs, const QFont& font, qreal ratio, const QString& text)
{
    const QFontMetrics metrics(font);
    const int chars = std::max<int>(12, static_cast<int>(text.size()) + 2);
    const QRect cell(7, 3, metrics.horizontalAdvance(QString(chars, QLatin1Char('0'))), metrics.height() + 8);
    const QSize size(cell.right() + 8, cell.bottom() + 4);
    const QImage expected = Painted(size, ratio, [&](QPainter& p) {
        p.setFont(font);
        p.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, text);
    });
    bool added = false;
    const QImage drawn = Painted(size, ratio, [&](QPainter& p) {
        added =
            glyphs.AddRightAligned(text, QPointF(cell.right() + 1, cell.top() + glyphs.CentredBaseline(cell.height())));
        glyphs.Draw(p);
    });
    ASSERT_TRUE(added) << "a character of the text is not taken";
    // Something was drawn at all, and it is what drawText draws.
    EXPECT_NE(drawn, Blank(size, ratio));
    EXPECT_TRUE(drawn == expected) << "in a cell";
}

// A line of the listing: the style's item with its text, against the style's
// item without text and the glyphs where the style puts the text.
void ExpectLineAsTheStyle(FixedGlyphs& glyphs, const QFont& font, qreal ratio, const QString& text)
{
    const QStyle* style = QApplication::style();
    QStyleOptionViewItem line;
    line.state = QStyle::State_Enabled | QStyle::State_Active;
    line.features = QStyleOptionViewItem::HasDisplay;
    line.font = font;
    line.fontMetrics = QFontMetrics(font);
    line.palette = QApplication::palette();
    line.palette.setColor(QPalette::Text, QColor(20, 20, 20));
    line.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    line.textElideMode = Qt::ElideNone;
    line.rect = QRect(4, 2, QFontMetrics(font).horizontalAdvance(text) + 40, QFontMetrics(font).height() + 2);
    line.text = text;
    const QSize size(line.rect.right() + 6, line.rect.bottom() + 4);
    const QImage expected =
        Painted(size, ratio, [&](QPainter& p) { style->drawControl(QStyle::CE_ItemViewItem, &line, &p, nullptr); });
    // The style's margins either side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, nullptr) + 1;
    bool added = false;
    const QImage drawn = Painted(size, ratio, [&](QPainter& p) {
        QStyleOptionViewItem empty = line;
        empty.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &empty, &p, nullptr);
        added = glyphs.Add(
            text, QPointF(line.rect.left() + margin, line.rect.top() + glyphs.ItemBaseline(line.rect.height())));
        glyphs.Draw(p);
    });
    ASSERT_TRUE(added) << "a character of the text is not taken";
    EXPECT_NE(drawn, Blank(size, ratio));
    EXPECT_TRUE(drawn == expected) << "as a line";
}

class FixedGlyphsLook : public ::testing::TestWithParam<FontFile> {};

}  // namespace

TEST_P(FixedGlyphsLook, InACellAsDrawTextAndInALineAsTheStyleDrawIt)
{
    const FontFile& file = GetParam();
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(file.path)))
        << file.path << " is missing (package " << file.package << ")";
    const QString family = FamilyOf(file);
    ASSERT_FALSE(family.isEmpty()) << "cannot load " << file.path;
    std::printf("font: %s (%s)\n", qPrintable(family), file.path);
    for (const int pixels : ListingSizes())
        for (const qreal ratio : kRatios) {
            const QFont font = FontOf(family, pixels);
            ASSERT_EQ(QFontInfo(font).family(), family);
            FixedGlyphs glyphs;
            glyphs.SetFont(font);
            for (const char* t : kTexts) {
                const QString text = QString::fromLatin1(t);
                SCOPED_TRACE(testing::Message() << family.toStdString() << ", " << pixels << " px, ratio " << ratio
                                                << ", \"" << text.toStdString() << "\"");
                ExpectCellAsDrawText(glyphs, font, ratio, text);
                ExpectLineAsTheStyle(glyphs, font, ratio, text);
                if (HasFatalFailure() || HasFailure()) return;  // one case tells
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FixedGlyphsLook, ::testing::ValuesIn(kFontFiles),
                         [](const ::testing::TestParamInfo<FontFile>& info) { return std::string(info.param.name); });

TEST(FixedGlyphs, AdvanceIsTheFontsAndTextWithOtherCharactersIsRefusedWhole)
{
    const QFont font = SystemFixed(15);
    FixedGlyphs glyphs;
    glyphs.SetFont(font);
    const QString number = QStringLiteral("-12.345");
    EXPECT_DOUBLE_EQ(glyphs.Width(number), QFontMetricsF(font).horizontalAdvance(number));

    // An arrow (outside Latin-1), a tab and a character of a control range:
    // not taken; nothing of the text is added.
    for (const QString& refused : {QString::fromUtf8("1.00  ← 2.00"), QStringLiteral("1\t2"), QString(QChar(0x85))}) {
        EXPECT_LT(glyphs.Width(refused), 0) << refused.toStdString();
        const QImage drawn = Painted(QSize(200, 40), 1, [&](QPainter& p) {
            EXPECT_FALSE(glyphs.Add(refused, QPointF(5, 25)));
            glyphs.Draw(p);
        });
        EXPECT_EQ(drawn, Blank(QSize(200, 40), 1)) << refused.toStdString();
    }
}

// What a caller does: the glyphs where they are taken, else drawText.
void DrawAsTheWindowDoes(FixedGlyphs& glyphs, QPainter& p, const QFont& font, QPointF origin, const QString& text)
{
    if (glyphs.Add(text, origin)) {
        glyphs.Draw(p);
    } else {
        p.setFont(font);
        p.drawText(origin, text);
    }
}

TEST(FixedGlyphs, TextThatDrawTextLaysOutOtherwiseIsLeftToDrawText)
{
    struct Refused {
        const char* what;
        QFont font;
        QString text;
        bool wholeFont;  // nothing of the font is taken
    };
    QFont spaced = SystemFixed(15);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QFont widened = SystemFixed(15);
    widened.setWordSpacing(3);
    const Refused cases[] = {
        // Every glyph alone is drawText's, but a run of them is wider than
        // the advances add up to.
        {"letter spacing", spaced, QStringLiteral("-12.345"), true},
        // Only the space is laid out wider: text without one is still taken.
        {"word spacing", widened, QStringLiteral("1.00, 2.00"), false},
        // drawText leaves the invisible soft hyphen out; its glyph from the
        // table would show. The rest of the font is still taken.
        {"soft hyphen", SystemFixed(15),
         QString::fromLatin1("1\xad"
                             "0"),
         false},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        FixedGlyphs glyphs;
        glyphs.SetFont(c.font);
        EXPECT_LT(glyphs.Width(c.text), 0);
        if (c.wholeFont)
            EXPECT_EQ(glyphs.Taken(), 0);
        else
            EXPECT_GT(glyphs.Width(QStringLiteral("10")), 0);
        // Drawn as the window draws it, it is drawText's picture.
        const QImage asText = Painted(QSize(160, 30), 1, [&](QPainter& p) {
            p.setFont(c.font);
            p.drawText(QPointF(5, 20), c.text);
        });
        const QImage drawn = Painted(
            QSize(160, 30), 1, [&](QPainter& p) { DrawAsTheWindowDoes(glyphs, p, c.font, QPointF(5, 20), c.text); });
        EXPECT_EQ(drawn, asText);
    }
    // The plain font takes the printable Latin-1 it has, but the soft hyphen.
    FixedGlyphs plain;
    plain.SetFont(SystemFixed(15));
    EXPECT_EQ(plain.Taken(), 95 + 96 - 1);
    // Taking a font again starts from its own table.
    plain.SetFont(spaced);
    EXPECT_EQ(plain.Taken(), 0);
    plain.SetFont(SystemFixed(15));
    EXPECT_GT(plain.Width(QStringLiteral("0123456789.-+eEinfa")), 0);
}

TEST(FixedGlyphs, DrawStartsAnew)
{
    FixedGlyphs glyphs;
    glyphs.SetFont(SystemFixed(15));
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
