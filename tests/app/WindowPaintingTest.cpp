// How the window "Transformationen" paints what changes from frame to frame,
// read back from the X server: a matrix paints again only the cells whose
// number changed, and what the screen then shows is what a full repaint
// shows (also after a number too wide for its cell came and went); the
// listing's lines, whose text is put together from the font's glyphs, look
// exactly as the style paints them (plain, muted, on a changed line's
// background, selected with and without the focus, and a line with a
// character outside the font's table).
#include "app/ListingEditor.h"
#include "app/MatrixView.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What X shows of a widget now.
QImage OnScreen(QWidget* w)
{
    QCoreApplication::processEvents();
    QTest::qWait(60);
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()
        ->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The regions a widget was asked to paint.
class PaintLog : public QObject {
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) regions << static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

Matrix4 Numbers(double shift)
{
    Matrix4 m{};
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0 ? 1.0 : 0.25 * i) + shift * (i % 3);
    return m;
}

class MatrixViewPainting : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&top);
        view = new MatrixView(&top);
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPixelSize(15);
        view->SetCellFont(fixed);
        layout->addWidget(view);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        view->installEventFilter(&log);
    }

    // The centre of a cell (row and column from 0).
    QPoint Centre(int row, int column) const
    {
        const QRect area = view->contentsRect();
        const int height = area.height() / 4;
        return QPoint(area.left() + column * view->CellWidth() + view->CellWidth() / 2,
                      area.top() + row * height + height / 2);
    }

    // Shows m; what X shows then is what a full repaint shows.
    QImage ShowAndCompare(const Matrix4& m)
    {
        log.regions.clear();
        view->Show(&m);
        const QImage shown = OnScreen(view);
        view->repaint();
        EXPECT_EQ(shown, OnScreen(view)) << "the screen differs from a full repaint";
        return shown;
    }

    QWidget top;
    MatrixView* view = nullptr;
    PaintLog log;
};

}  // namespace

TEST_F(MatrixViewPainting, OnlyTheChangedCellsArePaintedAgain)
{
    const Matrix4 a = Numbers(0);
    const QImage before = ShowAndCompare(a);

    // Column-major: element (row 1, column 2) and (row 3, column 0).
    Matrix4 b = a;
    b[2 * 4 + 1] = -7.125;
    b[0 * 4 + 3] = 0.5;
    const QImage after = ShowAndCompare(b);
    EXPECT_NE(before, after);
    ASSERT_FALSE(log.regions.isEmpty());
    const QRegion painted = log.regions.front();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const bool changed = (row == 1 && column == 2) || (row == 3 && column == 0);
            EXPECT_EQ(painted.contains(Centre(row, column)), changed) << "cell " << row << ", " << column;
        }

    // Nothing changed: nothing is painted.
    log.regions.clear();
    view->Show(&b);
    OnScreen(view);
    EXPECT_TRUE(log.regions.isEmpty());
}

TEST_F(MatrixViewPainting, ANumberWiderThanItsCellPaintsTheWholeMatrix)
{
    const Matrix4 a = Numbers(0.5);
    ShowAndCompare(a);
    Matrix4 wide = a;
    wide[1 * 4 + 1] = -123456789.0;  // runs into the cell at its left
    ShowAndCompare(wide);
    ASSERT_FALSE(log.regions.isEmpty());
    EXPECT_TRUE(log.regions.front().contains(Centre(1, 0)));
    EXPECT_TRUE(log.regions.front().contains(Centre(3, 3)));
    // Narrow again: what it covered of its neighbour is gone.
    ShowAndCompare(a);
    ASSERT_FALSE(log.regions.isEmpty());
    EXPECT_TRUE(log.regions.front().contains(Centre(1, 0)));
    // No matrix: empty cells.
    ShowAndCompare(Matrix4{});
    log.regions.clear();
    view->Show(nullptr);
    OnScreen(view);
    EXPECT_FALSE(log.regions.isEmpty());
}

namespace {

// The style's own painting of a line, after the same gutter.
class StyleLines : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem line = option;
        line.rect.setLeft(line.rect.left() + ListingEditor::GutterWidth(option.widget));
        QStyledItemDelegate::paint(painter, line, index);
    }
};

}  // namespace

TEST(ListingLines, LookAsTheStylePaintsThem)
{
    QWidget top;
    auto* layout = new QHBoxLayout(&top);
    QListWidget* lists[2] = {new QListWidget(&top), new QListWidget(&top)};
    ListingEditor editor(&top);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(15);
    const QStringList texts = {QStringLiteral(" 1  glClearColor(1.00, 1.00, 0.90, 1.00)"),
                               QStringLiteral(" 2  glLoadIdentity()"),
                               QStringLiteral(" 3    glRotatef(-52.00, 1.00, 1.00, 1.00)"),
                               QString::fromUtf8(" 4    glScalef(1.00, 2.00, 1.00)  ← Value2"),
                               QString::fromLatin1(" 5  PrintText(\"H\xf6he \xd7 Breite\", -4.00, -13.00)"),
                               QStringLiteral(" 6  glPopMatrix()")};
    for (QListWidget* list : lists) {
        list->setFont(fixed);
        list->setUniformItemSizes(true);
        list->setGridSize(QSize(560, QFontMetrics(fixed).height() + 2));
        for (const QString& t : texts) list->addItem(t);
        list->item(0)->setForeground(QColor(118, 118, 118));       // a state line
        list->item(3)->setData(Qt::BackgroundRole, QColor(255, 236, 160));  // a changed line
        list->setCurrentRow(2);
        list->setFixedSize(600, 200);
        layout->addWidget(list);
    }
    QWidget elsewhere;  // for the editor's button, which would cover a line
    editor.Attach(lists[0], &elsewhere);
    lists[1]->setItemDelegate(new StyleLines(lists[1]));
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    top.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));

    // Each list once with the focus and once without: the other has it.
    QImage shots[2][2];  // [list][with the focus]
    for (QListWidget* focused : lists) {
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());
        for (int i = 0; i < 2; ++i) {
            lists[i]->viewport()->update();
            shots[i][lists[i] == focused] = OnScreen(lists[i]->viewport());
        }
    }
    for (const bool focus : {true, false}) {
        const QImage& ours = shots[0][focus];
        ASSERT_EQ(ours.size(), shots[1][focus].size());
        EXPECT_EQ(ours, shots[1][focus]) << "listing " << (focus ? "with" : "without") << " the focus";
        // The lines' text is there at all: dark on a plain line, light on
        // the selected one.
        const auto count = [&](int row, auto wanted) {
            const QRect r = lists[0]->visualItemRect(lists[0]->item(row));
            int n = 0;
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y) n += wanted(QColor(ours.pixel(x, y)).lightness());
            return n;
        };
        EXPECT_GT(count(1, [](int l) { return l < 90; }), 40);
        EXPECT_GT(count(2, [](int l) { return l > 230; }), 40);
    }
    // The focus shows (the style frames the current line).
    EXPECT_NE(shots[0][true], shots[0][false]);
}
