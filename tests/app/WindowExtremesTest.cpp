// The window at the extremes a lecture hall produces: tiny and empty client
// areas, minimising, thousands of resizes while the clock runs, and a very
// long paste into a value field. Nothing crashes, and the next proper frame
// draws normally.
#include "FormFixture.h"

#include "app/GLPicture.h"
#include "app/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTest>

#include <GL/gl.h>

namespace {

const QColor kPaleYellow(255, 255, 230);

class WindowExtremes : public FormFixture {
protected:
    // Back to a proper size; the next tick's frame shows the background and
    // the picture leaves no GL error behind.
    void ExpectProperFrame()
    {
        form->showNormal();
        form->setGeometry(0, 0, 900, 700);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return form->Picture()->height() > 300 && form->Picture()->isExposed(); }, 5000));
        QTest::qWait(50);
        form->Timer1Timer();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1);
        EXPECT_EQ(PicturePixel(5, 5), kPaleYellow);
        EXPECT_EQ(PicturePixel(form->Picture()->width() - 5, form->Picture()->height() - 5), kPaleYellow);
    }
};

}  // namespace

TEST_F(WindowExtremes, TinyAndEmptyClientAreas)
{
    DemoState.CurrentExample = 32;  // the solar system clears twice and lights
    form->showNormal();
    const int menu = form->MainMenu1->sizeHint().height();
    for (QSize s : {QSize(1, 1), QSize(1, menu), QSize(300, menu), QSize(300, menu + 1), QSize(1, 400)}) {
        form->setGeometry(0, 0, s.width(), s.height());
        QTest::qWait(30);
        const float counter = DemoState.SpinCounter;
        form->Timer1Timer();
        EXPECT_EQ(DemoState.SpinCounter, counter + 1);
    }
    DemoState.CurrentExample = 0;  // the pale background again
    ExpectProperFrame();
}

TEST_F(WindowExtremes, MinimiseAndRestore)
{
    DemoState.CurrentExample = 33;
    for (int round = 0; round < 3; ++round) {
        form->showMinimized();
        QTest::qWait(50);
        for (int i = 0; i < 5; ++i) form->Timer1Timer();
        form->showNormal();
        QTest::qWait(50);
    }
    ExpectProperFrame();
}

TEST_F(WindowExtremes, TenThousandResizesWhileTheClockRuns)
{
    DemoState.CurrentExample = 41;
    form->showNormal();
    QRandomGenerator random(1234);
    for (int i = 0; i < 10000; ++i) {
        const int w = random.bounded(1, 1400), h = random.bounded(1, 900);
        form->resize(w, h);
        if (i % 10 == 0) form->Timer1Timer();
        if (i % 50 == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    ExpectProperFrame();
}

// A paste far beyond any number reads as the field's minimum and leaves the
// program drawing.
TEST_F(WindowExtremes, VeryLongPasteKeepsTheProgramDrawing)
{
    QLineEdit* e = form->Wert2->Edit();
    e->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->hasFocus(); }, 1000));
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QString(100000, QLatin1Char('7')));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_GT(e->text().size(), 1000);
    EXPECT_EQ(form->Wert2->Value(), 0);
    for (int i = 0; i < 20; ++i) form->Timer1Timer();
    EXPECT_EQ(DemoState.Value2, 0);
    // Typing goes on as usual afterwards.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, QStringLiteral("-12"));
    form->Timer1Timer();
    EXPECT_EQ(DemoState.Value2, -12);
    ExpectProperFrame();
}
