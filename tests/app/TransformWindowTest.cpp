// The window "Transformationen" on the real main window: F1 opens and closes
// it from anywhere, also from a spin field; it lists each frame's calls and
// shows the matrices of the selected line live; pause and single step; the
// listing copied; the main window's picture the same with it open; its
// buttons whole at every size it can be made.
#include "FormFixture.h"
#include "ListingProbe.h"
#include "TransformWindowFixture.h"

#include "app/GLPicture.h"
#include "app/ListingEditor.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"
#include "app/TransformWindow.h"
#include "support/Projection.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <utility>
#include <vector>

using namespace testmath;

using TransformWindowTest = TransformWindowFixture;

TEST_F(TransformWindowTest, F1OpensAndClosesItFromASpinFieldAndThePicture)
{
    EXPECT_FALSE(Window()->isVisible()) << "the window is open before F1";
    QLineEdit* edit = form->Wert2->Edit();
    edit->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, 5000));
    const QString text = edit->text();

    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Transformationen"));
    EXPECT_TRUE(Window()->isWindow());
    EXPECT_EQ(edit->text(), text) << "F1 typed into the spin field";
    EXPECT_GT(Window()->Calls->count(), 0) << "opening shows the frame's calls at once";

    // Updating with every frame, it leaves the focus in the spin field.
    const int frames = Window()->FramesShown();
    for (int i = 0; i < 3; ++i) {
        form->Timer1Timer();
        QTest::qWait(20);
    }
    EXPECT_EQ(Window()->FramesShown(), frames + 3);
    EXPECT_TRUE(edit->hasFocus()) << "the window took the focus";
    EXPECT_EQ(QApplication::activeWindow(), form);

    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }, 5000));
    EXPECT_EQ(edit->text(), text);

    // From the picture (the native OpenGL window) as well.
    QTest::keyClick(form->Picture(), Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window()->isVisible(); }, 5000));
    QTest::keyClick(form->Picture(), Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }, 5000));

    // Closed, it records nothing.
    const int closedFrames = Window()->FramesShown();
    form->Timer1Timer();
    EXPECT_EQ(Window()->FramesShown(), closedFrames);
}

TEST_F(TransformWindowTest, SelectedLineShowsItsMatricesLiveFromFrameToFrame)
{
    Open();
    Choose(form->Fall1bis, form->Fall1);
    form->RadioGroup1->Item(1)->click();  // about the x axis
    form->Timer1Timer();
    form->Timer1Timer();

    QListWidget* calls = Window()->Calls;
    ASSERT_EQ(RowStartingWith(calls, "glRotatef("), RowStartingWith(calls, "glRotatef(2.00, 1.00, 0.00, 0.00)"));
    const int row = RowStartingWith(calls, "glRotatef(");
    ASSERT_GE(row, 0) << Listing().toStdString();
    EXPECT_EQ(CallOf(calls->item(row + 1)), QStringLiteral("glScalef(1.10, 1.10, 1.10)"));
    EXPECT_EQ(CallOf(calls->item(row + 2)), QString::fromUtf8("DrawColorCube(1.00)  — Farbwürfel"));

    // The line chosen is reported to whoever listens.
    QSignalSpy selected(Window(), &TransformWindow::LineSelected);
    const QRect rect = calls->visualItemRect(calls->item(row));
    QTest::mouseClick(calls->viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_EQ(calls->currentRow(), row);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), row);

    const QSize pixels = form->Picture()->PixelSize();
    EXPECT_TRUE(TableShows(Window()->Modelview, FrameCamera() * Rotate(2, 1, 0, 0)));
    EXPECT_TRUE(TableShows(Window()->Projection, FramePerspective(pixels.width(), pixels.height())));
    EXPECT_TRUE(Window()->Viewport->text().contains(
        QString::fromUtf8("Breite %1, Höhe %2").arg(pixels.width()).arg(pixels.height())))
        << Window()->Viewport->text().toStdString();

    // The next frame: the same line, its new angle and matrix.
    form->Timer1Timer();
    EXPECT_EQ(calls->currentRow(), row);
    EXPECT_EQ(CallOf(calls->item(row)), QStringLiteral("glRotatef(3.00, 1.00, 0.00, 0.00)"));
    EXPECT_TRUE(TableShows(Window()->Modelview, FrameCamera() * Rotate(3, 1, 0, 0)));

    // The scale's line: rotation and scale together.
    calls->setCurrentRow(row + 1);
    EXPECT_TRUE(TableShows(Window()->Modelview, FrameCamera() * Rotate(3, 1, 0, 0) * Scale(1.1, 1.1, 1.1)));
}

TEST_F(TransformWindowTest, PauseStopsTheClockAndAStepIsExactlyOneTick)
{
    Open();
    Choose(form->Fall1bis, form->Fall1);
    form->RadioGroup1->Item(1)->click();
    form->SpinEdit1->SetValue(5);
    form->FormPaint();  // the frame reads the speed field
    form->Timer1Timer();
    ASSERT_EQ(DemoState.RotationAngle, 5.0f);

    EXPECT_EQ(Window()->PauseButton->text(), QStringLiteral("Anhalten"));
    EXPECT_FALSE(Window()->StepButton->isEnabled());
    Click(Window()->PauseButton);
    EXPECT_EQ(Window()->PauseButton->text(), QStringLiteral("Weiter"));
    EXPECT_TRUE(Window()->StepButton->isEnabled());
    EXPECT_EQ(Window()->StepButton->text(), QStringLiteral("Schritt"));

    // Paused, the timer's ticks neither move the clock nor draw.
    const float spin = DemoState.SpinCounter, swing = DemoState.SwingAngle;
    const int frames = Window()->FramesShown();
    QTest::qWait(50);
    const QImage before = GrabClient();
    for (int i = 0; i < 5; ++i) {
        form->Timer1Timer();
        QTest::qWait(10);
    }
    EXPECT_EQ(DemoState.RotationAngle, 5.0f);
    EXPECT_EQ(DemoState.SpinCounter, spin);
    EXPECT_EQ(Window()->FramesShown(), frames);
    EXPECT_TRUE(GrabClient() == before) << "the picture changed while paused";

    // One step: one tick's change of angle and counters, one frame drawn.
    Click(Window()->StepButton);
    EXPECT_EQ(DemoState.RotationAngle, 10.0f);
    EXPECT_EQ(DemoState.SpinCounter, spin + 1);
    EXPECT_EQ(DemoState.SwingAngle, swing + 1);
    EXPECT_EQ(Window()->FramesShown(), frames + 1);
    EXPECT_GE(RowStartingWith(Window()->Calls, "glRotatef(10.00, 1.00, 0.00, 0.00)"), 0) << Listing().toStdString();
    Click(Window()->StepButton);
    EXPECT_EQ(DemoState.RotationAngle, 15.0f);

    // "Weiter": the timer runs the clock again.
    Click(Window()->PauseButton);
    EXPECT_EQ(Window()->PauseButton->text(), QStringLiteral("Anhalten"));
    EXPECT_FALSE(Window()->StepButton->isEnabled());
    form->Timer1Timer();
    EXPECT_EQ(DemoState.RotationAngle, 20.0f);

    // Closing the window while paused leaves the clock running.
    Click(Window()->PauseButton);
    QTest::keyClick(form, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }, 5000));
    form->Timer1Timer();
    EXPECT_EQ(DemoState.RotationAngle, 25.0f);
}

TEST_F(TransformWindowTest, WhilePausedControlsWorkAndUncoveringRepaints)
{
    Open();
    Choose(form->Fall1bis, form->Fall1);
    Click(Window()->PauseButton);
    const int frames = Window()->FramesShown();

    // The axes switched on while paused: the state changes now, the picture
    // with the next frame drawn.
    form->CheckBox1->click();
    EXPECT_TRUE(DemoState.ShowAxes);
    EXPECT_EQ(Window()->FramesShown(), frames);
    EXPECT_EQ(RowStartingWith(Window()->Calls, "DrawAxes("), -1);

    // The window system asks for a repaint (the picture uncovered): the frame
    // is drawn with the state as it is, the clock standing.
    const float angle = DemoState.RotationAngle;
    QExposeEvent expose(QRegion(QRect(QPoint(0, 0), form->Picture()->size())));
    QCoreApplication::sendEvent(form->Picture(), &expose);
    EXPECT_EQ(Window()->FramesShown(), frames + 1);
    EXPECT_EQ(DemoState.RotationAngle, angle);
    EXPECT_GE(RowStartingWith(Window()->Calls, "DrawAxes(5.00, 5.00, 5.00, 2.00)"), 0) << Listing().toStdString();

    // The blue z axis where the geometry puts it, in front of the cube (and
    // away from the window "Transformationen" at the right).
    QTest::qWait(50);
    const QSize pixels = form->Picture()->PixelSize();
    const WindowPoint p = Project(0, 0, 3.5, FramePerspective(pixels.width(), pixels.height()), FrameCamera(),
                                  {0, 0, pixels.width(), pixels.height()});
    const QPoint onScreen = form->ClientArea()->mapToGlobal(
        QPoint(static_cast<int>(p.x), form->ClientArea()->height() - 1 - static_cast<int>(p.y)));
    ASSERT_FALSE(Window()->frameGeometry().adjusted(-3, -3, 3, 3).contains(onScreen));
    int blue = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c = PicturePixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) ++blue;
        }
    EXPECT_GT(blue, 0) << "no blue axis at " << p.x << ", " << p.y;
}

TEST_F(TransformWindowTest, PictureWithTheWindowOpenEqualsThePictureWithout)
{
    // The busiest picture: the solar system with earth and moon, tilted,
    // turning about all axes.
    Choose(form->Fall31bis, form->Fall32);
    form->Wert1->SetValue(2);
    form->Wert2->SetValue(20);
    form->RadioGroup1->Item(4)->click();
    for (int i = 0; i < 3; ++i) form->Timer1Timer();
    form->FormPaint();
    QTest::qWait(50);
    const QImage closed = GrabClient();

    Open();
    form->FormPaint();
    QTest::qWait(50);
    const QImage open = GrabClient();
    ASSERT_GE(RowStartingWith(Window()->Calls, "    glutSolidSphere(0.20, 10, 10)"), 0) << Listing().toStdString();

    // Everything but the controls and the part the new window covers.
    QRegion covered = Covered();
    const QRect frame = Window()->frameGeometry();
    const qreal ratio = form->Picture()->devicePixelRatio();
    const QPoint topLeft = form->ClientArea()->mapFromGlobal(frame.topLeft());
    covered += QRect((QPointF(topLeft) * ratio).toPoint(), (QSizeF(frame.size()) * ratio).toSize());
    const PictureDiff d = ComparePictures(open, closed, covered);
    EXPECT_GT(d.compared, open.width() * open.height() / 2);
    EXPECT_GT(d.nonBackground, 1000);
    EXPECT_EQ(d.differing, 0);
}

TEST_F(TransformWindowTest, CopyPutsHeadingListingAndTheSelectedLineOnTheClipboard)
{
    Open();
    Choose(form->Fall1bis, form->Fall2);
    form->RadioGroup1->Item(2)->click();  // about the y axis
    form->Timer1Timer();
    form->Timer1Timer();
    const int row = RowStartingWith(Window()->Calls, "DrawColorCube(2.00)");
    ASSERT_GE(row, 0) << Listing().toStdString();
    Window()->Calls->setCurrentRow(row);
    Click(Window()->CopyButton);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, Window()->CopiedText());
    // The heading: the example, the ticks since the window opened and the
    // settings; then the listing as the window shows it, line for line, the
    // lines it shows in grey marked as state for the plain text.
    EXPECT_TRUE(copied.startsWith(QString::fromUtf8("Transformationen – Beispiel 5.7\nTakte seit dem Öffnen: 2\n"
                                                    "Projektion: Perspektivprojektion\nBewegung: y-Achse\n")))
        << copied.toStdString();
    QStringList lines;
    int grey = 0;
    for (int i = 0; i < Window()->Calls->count(); ++i) {
        const QListWidgetItem* item = Window()->Calls->item(i);
        const bool state = item->foreground().color() == QColor(118, 118, 118);
        EXPECT_FALSE(item->text().contains(QString::fromUtf8("Zustand"))) << "the window keeps its lines as they were";
        lines << item->text() + (state ? QString::fromUtf8("  — Zustand") : QString());
        grey += state;
    }
    EXPECT_GT(grey, 3);
    EXPECT_TRUE(copied.contains("\n\n" + lines.join('\n') + "\n\n")) << copied.toStdString();
    // The viewport on one line.
    EXPECT_TRUE(
        copied.contains(QRegularExpression(QStringLiteral("\nViewport: x 0, y 0, Breite \\d+, H\u00f6he \\d+\n"))))
        << copied.toStdString();
    // The selected line's heading, its matrices and its state.
    const QString number = QString::number(row + 1);
    EXPECT_TRUE(copied.contains(QString::fromUtf8("\nIn Kraft bei Zeile %1: DrawColorCube(2.00)  — Farbwürfel\n").arg(number)))
        << copied.toStdString();
    EXPECT_EQ(Window()->MatrixCaption->text(),
              QString::fromUtf8("In Kraft bei Zeile %1: DrawColorCube(2.00)  — Farbwürfel").arg(number));
    EXPECT_TRUE(copied.contains("Modelview-Matrix:\n") && copied.contains("Projektionsmatrix:\n"));
    EXPECT_TRUE(copied.contains("Beleuchtung (GL_LIGHTING): ")) << copied.toStdString();
}

TEST_F(TransformWindowTest, ClosingTheMainWindowEndsTheProgramWithItOpen)
{
    Open();
    // The program's event loop, ended by closing the main window alone (or
    // after ten seconds, which fails).
    bool timedOut = false;
    QTimer::singleShot(100, form, [this] { form->close(); });
    QTimer::singleShot(10000, qApp, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(timedOut) << "the open window keeps the program running";
}

// At every size from its smallest (a small screen at ratio 2 opens it about
// 184 x 291 between the main window's panels) up, each button and check box
// is shown whole, inside the window, over none of the others and not over
// the listing; the buttons at the right end of their rows stand at the
// right edge. Where a row fits on one line it stays on one line. (The
// choice of screen, shown with two screens only, is tried where its label
// fits the window's width.)
TEST_F(TransformWindowTest, ButtonRowsShowEveryButtonWholeAtEverySize)
{
    Open();
    TransformWindow* w = Window();
    const auto* split = qobject_cast<const QSplitter*>(w->Calls->parentWidget());
    ASSERT_NE(split, nullptr);
    // The narrowest window that holds the choice of screen's label.
    const QMargins margins = w->layout()->contentsMargins();
    const int holdsChoice = w->OtherScreen->sizeHint().width() + margins.left() + margins.right();
    struct Case {
        int width, height;  // width 0: holdsChoice
        bool screenChoice;  // "Liste auf dem anderen Bildschirm" shown (two screens)
    };
    const Case cases[] = {
        {kPlaceMinWidth, kPlaceMinHeight, false},
        {184, 291, false},
        {260, 400, false},
        {0, 420, true},
        {420, 500, false},
        {420, 500, true},
        {900, 700, true},
    };
    int oneLine = 0;  // cases with the first row on one line
    for (const Case& c : cases) {
        const int width = c.width > 0 ? c.width : holdsChoice;
        SCOPED_TRACE(testing::Message() << width << "x" << c.height << (c.screenChoice ? " with" : " without")
                                        << " the choice of screen");
        w->OtherScreen->setVisible(c.screenChoice);
        w->resize(width, c.height);
        QTest::qWait(50);
        ASSERT_EQ(w->size(), QSize(width, c.height));
        const QRect inside = w->contentsRect().marginsRemoved(margins);
        std::vector<std::pair<const char*, QWidget*>> parts{{"Anhalten", w->PauseButton},
                                                            {"Schritt", w->StepButton},
                                                            {"Zurücksetzen", w->Editor->ResetButton},
                                                            {"Zustand zeigen", w->StateShown},
                                                            {"Kopieren", w->CopyButton}};
        if (c.screenChoice) parts.emplace_back("anderer Bildschirm", w->OtherScreen);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto& [name, part] = parts[i];
            ASSERT_EQ(part->parentWidget(), w);
            const QRect r = part->geometry();
            EXPECT_TRUE(part->isVisible()) << name;
            EXPECT_GE(r.width(), part->sizeHint().width()) << name << " is cut";
            EXPECT_GE(r.height(), part->sizeHint().height()) << name << " is cut";
            EXPECT_TRUE(inside.contains(r)) << name << " reaches out of the window";
            EXPECT_FALSE(r.intersects(split->geometry())) << name << " lies over the listing";
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(r.intersects(parts[j].second->geometry())) << name << " lies over " << parts[j].first;
        }
        EXPECT_GT(split->height(), 0);
        EXPECT_EQ(w->Editor->ResetButton->geometry().right(), inside.right());
        EXPECT_EQ(w->CopyButton->geometry().right(), inside.right());
        // The first row on one line where its three buttons fit side by side.
        const int spacing = w->layout()->spacing();
        const int row = w->PauseButton->sizeHint().width() + w->StepButton->sizeHint().width() +
                        w->Editor->ResetButton->sizeHint().width() + 2 * spacing;
        if (row <= inside.width()) {
            EXPECT_EQ(w->StepButton->y(), w->PauseButton->y());
            EXPECT_EQ(w->Editor->ResetButton->y(), w->PauseButton->y());
            EXPECT_EQ(w->StepButton->x(), w->PauseButton->geometry().right() + 1 + spacing);
            ++oneLine;
        }
    }
    EXPECT_GT(oneLine, 0) << "no size tried holds the first row on one line";
}
