// Trying changes in the window "Transformationen" on the real main window:
// a call's arguments edited (Enter applies, Escape cancels, a double-click
// opens them too), a number dragged sideways, a push and its pop switched
// off by the check box and on again by Delete, calls moved with Alt+Up and
// Alt+Down, the caption while a change is in force, and "Zurücksetzen",
// another example and closing the window undoing every change; an edit
// refused says why at its line (arguments keep the line open, a move names
// the neighbour that blocks it).
#include "ListingProbe.h"
#include "TransformWindowFixture.h"

#include "app/GLPicture.h"
#include "app/ListingEditor.h"
#include "app/RadioGroup.h"
#include "app/RefusalNote.h"
#include "app/TransformWindow.h"
#include "support/Projection.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>

using namespace testmath;

namespace {

const QString kPlainCaption = QStringLiteral("Projekt WUERFELGEOMETRIK");
const QString kChangedCaption = QString::fromUtf8("Projekt WUERFELGEOMETRIK – verändert");

bool IsBackground(const QColor& c) { return c.red() > 240 && c.green() > 240 && c.blue() > 200 && c.blue() < 245; }

}  // namespace

class ListingEditorTest : public TransformWindowFixture {
protected:
    QListWidget* Calls() const { return Window()->Calls; }

    // The example chosen, and its first frame drawn.
    void Choose(QMenu* menu, QAction* item)
    {
        TransformWindowFixture::Choose(menu, item);
        form->Timer1Timer();
    }

    // The row of the nth line that starts with prefix, indentation aside.
    int Row(const QString& prefix, int nth = 0) const
    {
        for (int i = 0; i < Calls()->count(); ++i)
            if (Line(i).startsWith(prefix) && nth-- == 0) return i;
        return -1;
    }
    // A line of the listing without its number and indentation.
    QString Line(int row) const { return CallOf(Calls()->item(row)).trimmed(); }

    // The line edit opened over the listing, if one is.
    QLineEdit* OpenEditor() const
    {
        for (QLineEdit* e : Calls()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }

    // Where a column of a line's text lies on the screen: from where the
    // text of a line without a check box begins, as the screen shows it, in
    // steps of the font's one character width.
    QPoint ColumnPoint(int row, int column) const
    {
        const int plain = Row(QStringLiteral("glMatrixMode("));
        const QRect plainRect = Calls()->visualItemRect(Calls()->item(plain));
        const QImage shot = Calls()->viewport()->grab().toImage();
        int start = -1;
        for (int x = plainRect.left(); x < plainRect.right() && start < 0; ++x)
            for (int y = plainRect.top(); y <= plainRect.bottom(); ++y)
                if (qGray(shot.pixel(x, y)) < 100) {
                    start = x;
                    break;
                }
        // start is where the plain line's first character stands; the column
        // counts in the call, after the row's number and indentation.
        const QString plainText = Calls()->item(plain)->text();
        const int lead = static_cast<int>(plainText.size() - QString(plainText).remove(QRegularExpression("^ +")).size());
        const QString text = Calls()->item(row)->text();
        const int at = static_cast<int>(text.indexOf(Line(row))) + column - lead;
        const int width = QFontMetrics(Calls()->font()).horizontalAdvance(QLatin1Char('0'));
        const QRect rect = Calls()->visualItemRect(Calls()->item(row));
        return {start + at * width + width / 2, rect.center().y()};
    }

    void Reset() { QTest::mouseClick(Window()->Editor->ResetButton, Qt::LeftButton); }

    RefusalNote* Note() const { return Window()->Editor->Note; }
    // The number the listing prints in front of a row's line.
    int Printed(int row) const
    {
        return Calls()->item(row)->text().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toInt();
    }

    // The note stands next to the line of row, under it or over it, and is
    // painted over the listing in its own colours.
    ::testing::AssertionResult NoteAtLine(int row) const
    {
        const QRect line = Calls()->visualItemRect(Calls()->item(row));
        const QRect note = Note()->geometry();
        if (!Note()->isVisible()) return ::testing::AssertionFailure() << "no note shown";
        if (std::abs(note.top() - (line.bottom() + 1)) > 1 && std::abs(note.bottom() + 1 - line.top()) > 1)
            return ::testing::AssertionFailure() << "the note at y " << note.top() << ".." << note.bottom()
                                                 << ", the line at " << line.top() << ".." << line.bottom();
        const QImage shot = Calls()->viewport()->grab().toImage();
        const QColor ground = Note()->palette().color(QPalette::ToolTipBase);
        const QColor seen = shot.pixelColor(note.left() + 2, note.center().y());
        if (seen != ground)
            return ::testing::AssertionFailure()
                   << "the note's ground is " << seen.name().toStdString() << ", not " << ground.name().toStdString();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ListingEditorTest, ArgumentsEditedWithEnterOrADoubleClickAndUndoneByZuruecksetzen)
{
    Open();
    Choose(form->Fall1bis, form->Fall1);  // 5.4, the values 1, 1, 1
    const int row = Row(QStringLiteral("glScalef("));
    ASSERT_GE(row, 0);
    ASSERT_EQ(Line(row), QStringLiteral("glScalef(1.10, 1.10, 1.10)"));
    EXPECT_EQ(form->windowTitle(), kPlainCaption);
    EXPECT_FALSE(Window()->Editor->ResetButton->isEnabled());

    // A point of the cube stretched to 3 in x, on its left, away from the
    // window over the right-hand side: the background until the change.
    const QSize pixels = form->Picture()->PixelSize();
    const WindowPoint probe = Project(-0.85 * 3, 0, 0, FramePerspective(pixels.width(), pixels.height()), FrameCamera(),
                                      {0, 0, pixels.width(), pixels.height()});
    ASSERT_TRUE(probe.inside);
    const int px = static_cast<int>(probe.x), py = static_cast<int>(probe.y);
    ASSERT_LT(px + form->ClientArea()->mapToGlobal(QPoint(0, 0)).x(), Window()->frameGeometry().left());
    EXPECT_TRUE(IsBackground(PicturePixel(px, py))) << PicturePixel(px, py).name().toStdString();

    // Enter opens the arguments; Escape leaves everything as it was.
    Calls()->setCurrentRow(row);
    QTest::keyClick(Calls(), Qt::Key_Return);
    QLineEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr) << "Enter opened nothing";
    EXPECT_EQ(editor->text(), QStringLiteral("1.10, 1.10, 1.10"));
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("5, 5, 5"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenEditor() == nullptr; }, 2000));
    EXPECT_EQ(Line(row), QStringLiteral("glScalef(1.10, 1.10, 1.10)"));
    EXPECT_EQ(form->windowTitle(), kPlainCaption);

    // Enter applies: the frame is drawn with the new scale at once.
    QTest::keyClick(Calls(), Qt::Key_Return);
    editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("3, 1.1, 1.1"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Line(row), QString::fromUtf8("glScalef(3.00, 1.10, 1.10)  ← vorher glScalef(1.10, 1.10, 1.10)"));
    EXPECT_EQ(form->windowTitle(), kChangedCaption);
    EXPECT_TRUE(Window()->Editor->ResetButton->isEnabled());
    EXPECT_TRUE(Window()->CopiedText().contains(
        QString::fromUtf8("%1  glScalef(3.00, 1.10, 1.10)  ← vorher glScalef(1.10, 1.10, 1.10)\n").arg(row + 1)))
        << "Kopieren copies the marks too";
    QTest::qWait(50);
    EXPECT_FALSE(IsBackground(PicturePixel(px, py))) << "the cube did not stretch to the probe";
    form->Timer1Timer();
    EXPECT_TRUE(Line(row).startsWith(QStringLiteral("glScalef(3.00, 1.10, 1.10)"))) << "the next frame lost it";

    // Wrong arguments are refused, and nothing changes: the line stays open
    // and says why until Escape cancels.
    QTest::keyClick(Calls(), Qt::Key_Return);
    editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("3.00, 1.10, 1.10"));
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("2, x"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(Line(row).startsWith(QStringLiteral("glScalef(3.00, 1.10, 1.10)")));
    EXPECT_EQ(OpenEditor(), editor);
    EXPECT_EQ(Note()->Row(), row);
    EXPECT_EQ(Note()->text(), QString::fromUtf8("„x“ ist keine Zahl"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenEditor() == nullptr; }, 2000));
    EXPECT_FALSE(Note()->isVisible());
    EXPECT_TRUE(Line(row).startsWith(QStringLiteral("glScalef(3.00, 1.10, 1.10)")));

    // A double-click opens the arguments too.
    const QRect rect = Calls()->visualItemRect(Calls()->item(row));
    const QPoint on(rect.left() + 100, rect.center().y());
    QTest::mouseClick(Calls()->viewport(), Qt::LeftButton, {}, on);  // a double-click's first click
    QTest::mouseDClick(Calls()->viewport(), Qt::LeftButton, {}, on);
    editor = OpenEditor();
    ASSERT_NE(editor, nullptr) << "a double-click opened nothing";
    QTest::keyClick(editor, Qt::Key_Escape);

    // "Zurücksetzen": the example's own call, picture and caption again.
    Reset();
    EXPECT_EQ(Line(row), QStringLiteral("glScalef(1.10, 1.10, 1.10)"));
    EXPECT_EQ(form->windowTitle(), kPlainCaption);
    EXPECT_FALSE(Window()->Editor->ResetButton->isEnabled());
    QTest::qWait(50);
    EXPECT_TRUE(IsBackground(PicturePixel(px, py)));
}

TEST_F(ListingEditorTest, ANumberDraggedSidewaysChangesContinuously)
{
    Open();
    Choose(form->Fall1bis, form->Fall1);
    form->RadioGroup1->Item(1)->click();  // about the x axis
    form->Timer1Timer();
    const int scale = Row(QStringLiteral("glScalef(")), rotate = Row(QStringLiteral("glRotatef("));
    ASSERT_EQ(Line(rotate), QStringLiteral("glRotatef(1.00, 1.00, 0.00, 0.00)"));

    // The scale's y ("glScalef(1.10, 1.10" : column 15) by a hundredth a pixel.
    QWidget* viewport = Calls()->viewport();
    const QPoint y = ColumnPoint(scale, 15);
    QTest::mousePress(viewport, Qt::LeftButton, {}, y);
    QTest::mouseMove(viewport, y + QPoint(20, 0));
    EXPECT_TRUE(Line(scale).startsWith(QStringLiteral("glScalef(1.10, 1.30, 1.10)"))) << Line(scale).toStdString();
    EXPECT_EQ(form->windowTitle(), kChangedCaption);
    QTest::mouseMove(viewport, y + QPoint(50, 0));
    EXPECT_TRUE(Line(scale).startsWith(QStringLiteral("glScalef(1.10, 1.60, 1.10)"))) << Line(scale).toStdString();
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, y + QPoint(50, 0));

    // The angle by a degree a pixel, left to a negative one; the clock's
    // next tick leaves it where it was dragged.
    const QPoint angle = ColumnPoint(rotate, 11);
    QTest::mousePress(viewport, Qt::LeftButton, {}, angle);
    QTest::mouseMove(viewport, angle - QPoint(31, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, angle - QPoint(31, 0));
    EXPECT_TRUE(Line(rotate).startsWith(QStringLiteral("glRotatef(-30.00, 1.00, 0.00, 0.00)")))
        << Line(rotate).toStdString();
    form->Timer1Timer();
    EXPECT_EQ(Line(rotate),
              QString::fromUtf8("glRotatef(-30.00, 1.00, 0.00, 0.00)  ← vorher glRotatef(2.00, 1.00, 0.00, 0.00)"));

    // A click without a drag changes nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, ColumnPoint(scale, 21));
    EXPECT_TRUE(Line(scale).startsWith(QStringLiteral("glScalef(1.10, 1.60, 1.10)")));
}

TEST_F(ListingEditorTest, CheckBoxAndDeleteSwitchAPushWithItsPop)
{
    Open();
    Choose(form->Fall31bis, form->Fall31);  // 5.22: three pushes deep
    const int push = Row(QStringLiteral("glPushMatrix("), 2), pop = Row(QStringLiteral("glPopMatrix("), 0);
    ASSERT_GE(push, 0);
    ASSERT_GT(pop, push);

    // The check box at the line's left switches the pair off.
    const QRect rect = Calls()->visualItemRect(Calls()->item(push));
    QTest::mouseClick(Calls()->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
    EXPECT_EQ(Line(push), QString::fromUtf8("glPushMatrix()  ← ausgeschaltet"));
    EXPECT_EQ(Line(pop), QString::fromUtf8("glPopMatrix()  ← ausgeschaltet"));
    EXPECT_EQ(form->windowTitle(), kChangedCaption);
    form->Timer1Timer();  // a frame with the pair off: no OpenGL error, stacks balanced

    // Delete on the pop switches both on again.
    Calls()->setCurrentRow(pop);
    QTest::keyClick(Calls(), Qt::Key_Delete);
    EXPECT_EQ(Line(push), QStringLiteral("glPushMatrix()"));
    EXPECT_EQ(Line(pop), QStringLiteral("glPopMatrix()"));
    EXPECT_EQ(form->windowTitle(), kPlainCaption);

    // Delete on a drawing line does nothing.
    const int cube = Row(QStringLiteral("DrawColorCube("));
    const QString before = Line(cube);
    Calls()->setCurrentRow(cube);
    QTest::keyClick(Calls(), Qt::Key_Delete);
    EXPECT_EQ(Line(cube), before);
    EXPECT_EQ(form->windowTitle(), kPlainCaption);
}

TEST_F(ListingEditorTest, AltUpAndDownMoveACallPastItsNeighbour)
{
    Open();
    Choose(form->Fall1bis, form->Fall2);  // 5.7: translate, then rotate
    const int translate = Row(QStringLiteral("glTranslatef("));
    ASSERT_TRUE(Line(translate + 1).startsWith(QStringLiteral("glRotatef(")));
    const QString translation = Line(translate), rotation = Line(translate + 1);

    Calls()->setCurrentRow(translate);
    QTest::keyClick(Calls(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Line(translate), rotation + QString::fromUtf8("  ← verschoben von Zeile %1").arg(translate + 2));
    EXPECT_EQ(Line(translate + 1), translation + QString::fromUtf8("  ← verschoben von Zeile %1").arg(translate + 1));
    EXPECT_EQ(Calls()->currentRow(), translate + 1) << "the selection goes with the call";
    EXPECT_EQ(form->windowTitle(), kChangedCaption);

    // Not past the drawing after it.
    QTest::keyClick(Calls(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Calls()->currentRow(), translate + 1);
    EXPECT_TRUE(Line(translate + 2).startsWith(QStringLiteral("DrawColorCube(")));

    // And back.
    QTest::keyClick(Calls(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(Line(translate), translation);
    EXPECT_EQ(Line(translate + 1), rotation);
    EXPECT_EQ(Calls()->currentRow(), translate);
    EXPECT_EQ(form->windowTitle(), kPlainCaption);
}

TEST_F(ListingEditorTest, AnotherExampleOrClosingTheWindowUndoesTheChanges)
{
    Open();
    Choose(form->Fall1bis, form->Fall1);
    const int row = Row(QStringLiteral("glScalef("));
    Calls()->setCurrentRow(row);
    QTest::keyClick(Calls(), Qt::Key_Delete);
    ASSERT_EQ(form->windowTitle(), kChangedCaption);

    // 5.7 chosen: its own calls, none changed.
    Choose(form->Fall1bis, form->Fall2);
    EXPECT_EQ(form->windowTitle(), kPlainCaption);
    EXPECT_TRUE(form->Changes.Empty());
    for (int i = 0; i < Calls()->count(); ++i)
        EXPECT_FALSE(Calls()->item(i)->text().contains(QString::fromUtf8("←"))) << i;

    // Closed with a change in force: undone, and opened again the frame is
    // the example's own.
    Calls()->setCurrentRow(Row(QStringLiteral("glTranslatef(")));
    QTest::keyClick(Calls(), Qt::Key_Delete);
    ASSERT_EQ(form->windowTitle(), kChangedCaption);
    QTest::keyClick(form, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }, 5000));
    EXPECT_EQ(form->windowTitle(), kPlainCaption);
    EXPECT_TRUE(form->Changes.Empty());
    Open();
    EXPECT_EQ(Line(Row(QStringLiteral("glTranslatef("))).count(QString::fromUtf8("←")), 0);
}

// Arguments that cannot be applied keep the line open with the reason beside
// it, also while the frames go on; nothing changes until they are corrected.
TEST_F(ListingEditorTest, RefusedArgumentsKeepTheLineOpenAndSayWhy)
{
    Open();
    Choose(form->Fall1bis, form->Fall1);  // 5.4: glScalef(1.10, 1.10, 1.10)
    const int row = Row(QStringLiteral("glScalef("));
    ASSERT_GE(row, 0);
    const QString original = Line(row);
    Calls()->setCurrentRow(row);
    QTest::keyClick(Calls(), Qt::Key_Return);
    QLineEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    struct Typed {
        const char* text;
        const char* reason;
    };
    for (const Typed& t :
         {Typed{"abc", "„abc“ ist keine Zahl"}, Typed{"1e400, 1, 1", "Zahl 1 zu groß (höchstens 1.8e+308)"},
          Typed{"nan, 1, 1", "„nan“ ist keine Zahl"}, Typed{"2, 1", "3 Zahlen erwartet, nicht 2"},
          Typed{"2, 1, 1, 1", "3 Zahlen erwartet, nicht 4"}, Typed{"", "3 Zahlen erwartet"},
          Typed{"2, 1e39, 1", "Zahl 2 zu groß (höchstens 3.4e+38)"}, Typed{"2,,1", "Zahl 2 fehlt"}}) {
        SCOPED_TRACE(t.text);
        editor->clear();
        QTest::keyClicks(editor, QString::fromUtf8(t.text));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(OpenEditor(), editor) << "the line closed";
        EXPECT_EQ(editor->text(), QString::fromUtf8(t.text)) << "what was typed stays to be corrected";
        EXPECT_EQ(Note()->text(), QString::fromUtf8(t.reason));
        EXPECT_TRUE(NoteAtLine(row));
        EXPECT_EQ(Line(row), original);
        EXPECT_EQ(form->windowTitle(), kPlainCaption);
    }
    // The next frame leaves the line open and the reason where it is.
    form->Timer1Timer();
    EXPECT_EQ(OpenEditor(), editor);
    EXPECT_TRUE(NoteAtLine(row));

    // Corrected, Enter applies and closes the line and the note.
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("2, 1.1, 1.1"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenEditor() == nullptr; }, 2000));
    EXPECT_FALSE(Note()->isVisible());
    EXPECT_TRUE(Line(row).startsWith(QStringLiteral("glScalef(2.00, 1.10, 1.10)"))) << Line(row).toStdString();
    EXPECT_EQ(form->windowTitle(), kChangedCaption);
}

// A move or a switch the calls do not allow says which line stops it, by the
// number the listing shows, until the next key; the call stays where it was.
TEST_F(ListingEditorTest, RefusedMoveNamesTheNeighbourThatBlocksIt)
{
    Open();
    Choose(form->Fall31bis, form->Fall31);  // 5.22: gluLookAt, then a push; a translation, then the cube
    const int lookAt = Row(QStringLiteral("gluLookAt("), 1), translate = Row(QStringLiteral("glTranslatef("));
    ASSERT_TRUE(Line(lookAt + 1).startsWith(QStringLiteral("glPushMatrix(")));
    ASSERT_TRUE(Line(translate - 1).startsWith(QStringLiteral("glPushMatrix(")));
    ASSERT_TRUE(Line(translate + 1).startsWith(QStringLiteral("DrawColorCube(")));
    struct Refused {
        int row;
        int key;
        Qt::KeyboardModifiers modifiers;
        int named;
        const char* reason;  // after "Zeile N: "
    };
    const Refused cases[] = {
        {lookAt, Qt::Key_Down, Qt::AltModifier, lookAt + 1, "glPushMatrix() – nicht über diesen Aufruf verschiebbar"},
        {translate, Qt::Key_Down, Qt::AltModifier, translate + 1,
         "DrawColorCube() – nicht über diesen Aufruf verschiebbar"},
        {translate, Qt::Key_Up, Qt::AltModifier, translate - 1,
         "glPushMatrix() – nicht über diesen Aufruf verschiebbar"},
        {translate + 1, Qt::Key_Up, Qt::AltModifier, translate + 1, "DrawColorCube() – nicht verschiebbar"},
        {translate + 1, Qt::Key_Delete, Qt::NoModifier, translate + 1, "DrawColorCube() – nicht ausschaltbar"},
    };
    for (const Refused& r : cases) {
        SCOPED_TRACE(Line(r.row).toStdString());
        const QString listing = Listing();
        Calls()->setCurrentRow(r.row);
        QTest::keyClick(Calls(), static_cast<Qt::Key>(r.key), r.modifiers);
        EXPECT_EQ(Calls()->currentRow(), r.row) << "the selection moved";
        EXPECT_EQ(Listing(), listing) << "a call moved";
        EXPECT_EQ(Note()->text(),
                  QString::fromUtf8("Zeile %1: %2").arg(Printed(r.named)).arg(QString::fromUtf8(r.reason)));
        EXPECT_TRUE(NoteAtLine(r.row));
        const QRect named = Calls()->visualItemRect(Calls()->item(r.named));
        EXPECT_TRUE(named.top() >= 0 && named.bottom() < Calls()->viewport()->height())
            << "the line named is out of sight";
        if (r.named != r.row) {
            EXPECT_FALSE(Note()->geometry().intersects(named)) << "the note covers the line it names";
        }
        EXPECT_EQ(form->windowTitle(), kPlainCaption);
    }
    // The next key takes the note away.
    QTest::keyClick(Calls(), Qt::Key_Up);
    EXPECT_FALSE(Note()->isVisible());

    // With the state lines hidden the numbers stay those of the whole listing.
    Window()->StateShown->setChecked(false);
    Calls()->setCurrentRow(lookAt);
    QTest::keyClick(Calls(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Note()->text(),
              QString::fromUtf8("Zeile %1: glPushMatrix() – nicht über diesen Aufruf verschiebbar").arg(lookAt + 2));
    // A click elsewhere takes it away too.
    const QRect other = Calls()->visualItemRect(Calls()->item(translate));
    QTest::mouseClick(Calls()->viewport(), Qt::LeftButton, {}, QPoint(other.left() + 100, other.center().y()));
    EXPECT_FALSE(Note()->isVisible());
}
