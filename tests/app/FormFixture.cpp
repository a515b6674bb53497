/*
 * Opens the main window for a test, closes it afterwards, and compares the picture on the screen
 * with the one the snapshot tool draws. PictureOnScreenAndFromTool has the window paint an
 * example, grabs the client area and runs the tool with the window's own measures. ComparePictures
 * then counts the pixels that differ, leaving out the region from Covered. Both pictures are in
 * device pixels and RGB888, so they can be compared pixel by pixel.
 */
#include "FormFixture.h"

#include "app/GLPicture.h"
#include "app/RadioGroup.h"

#include <GL/gl.h>

#include <QCheckBox>
#include <QFrame>
#include <QOpenGLContext>
#include <QProcess>
#include <QTemporaryDir>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

void FormFixture::SetUp()
{
    // The state outlives the form, so without this a test would start with the example the last
    // one chose.
    DemoState = TDemoState{};
    form = new TForm1();
    // The waits below run the event loop, in which a running timer would tick.
    form->Timer1->stop();
    form->ShowMaximisedOnWorkArea();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Picture()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::qWait(50);
}

// Runs even when an ASSERT in SetUp has failed, so the form and its context are checked before
// use.
void FormFixture::TearDown()
{
    // The frames the window drew raised no OpenGL error and left both matrix
    // stacks at depth 1 (the program itself never asks).
    // A window the test has closed has no surface left to look at.
    if (form && form->HasRenderContext() && form->Picture()->handle() &&
        form->Context()->makeCurrent(form->Picture())) {
        // Each call hands out and clears one error flag, hence the loop until none is left.
        for (GLenum e; (e = glGetError()) != GL_NO_ERROR;)
            ADD_FAILURE() << "OpenGL error 0x" << std::hex << e << std::dec << " in the window's frames";
        GLint modelview = 0, projection = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelview);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projection);
        EXPECT_EQ(modelview, 1) << "modelview stack after the window's frames";
        EXPECT_EQ(projection, 1) << "projection stack after the window's frames";
    }
    delete form;
    form = nullptr;
    QTest::qWait(20);
}

// Grabs from the whole screen (window 0), so whatever lies over the widget is seen too.
QColor FormFixture::ScreenColor(const QWidget* w, QPoint p)
{
    const QPoint g = w->mapToGlobal(p);
    const QImage img = QGuiApplication::primaryScreen()->grabWindow(0, g.x(), g.y(), 1, 1).toImage();
    return img.pixelColor(0, 0);
}

QColor FormFixture::PicturePixel(int x, int y) const
{
    // The picture window covers the client area; OpenGL counts y from the bottom.
    const QWidget* client = form->ClientArea();
    // At a height of 600, y 0 is widget row 599 and y 599 is row 0.
    return ScreenColor(client, QPoint(x, client->height() - 1 - y));
}

QImage FormFixture::GrabClient() const
{
    const QWidget* client = form->ClientArea();
    const QPoint origin = client->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), client->width(), client->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB888);
}

QRegion FormFixture::Covered() const
{
    const qreal ratio = form->Picture()->devicePixelRatio();
    QRegion covered;
    for (const QWidget* w : form->Panels()) {
        const QRect r(w->mapTo(form->ClientArea(), QPoint(0, 0)), w->size());
        // At a ratio of 1.5 a panel at (10, 20) of 100x30 covers (15, 30) and 150x45.
        covered += QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
    }
    return covered;
}

QStringList FormFixture::WindowSnapshotArgs(const char* example, bool axes) const
{
    // Logical pixels, without the device pixel ratio that Covered applies.
    const QWidget* client = form->ClientArea();
    QStringList args{example, "--size", QString("%1x%2").arg(client->width()).arg(client->height()), "--outer-width",
                     QString::number(form->frameGeometry().width())};
    if (axes) args << "--axes";
    return args;
}

FormFixture::ScreenAndTool FormFixture::PictureOnScreenAndFromTool(std::optional<ExampleItem> item, bool axes,
                                                                   QStringList extra)
{
    // A click toggles, so the box must be unchecked before.
    if (axes) form->CheckBox1->click();
    DemoState.CurrentExample = item ? state::ExampleId(*item) : 0;
    form->FormPaint();
    // Gives the frame time to reach the screen before it is grabbed.
    QTest::qWait(50);
    ScreenAndTool pictures;
    pictures.screen = GrabClient();
    pictures.tool = RunSnapshotTool(WindowSnapshotArgs(item ? Example(*item).Number : "0", axes) << extra);
    return pictures;
}

QImage FormFixture::RunSnapshotTool(QStringList args)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        ADD_FAILURE() << "no temporary directory";
        return {};
    }
    const QString out = dir.filePath("frame.png");
    args << "--out" << out;
    QProcess tool;
    tool.start(WG_SNAPSHOT_TOOL, args);
    // Also false when the tool could not be started or takes longer than a minute.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
        ADD_FAILURE() << "snapshot tool failed: " << tool.readAllStandardError().toStdString();
        return {};
    }
    // Read before the return, which removes the folder and the PNG in it.
    return QImage(out).convertToFormat(QImage::Format_RGB888);
}

// Walks over the size of actual, so expected must be at least as large.
FormFixture::PictureDiff FormFixture::ComparePictures(const QImage& actual, const QImage& expected,
                                                      const QRegion& covered)
{
    PictureDiff d;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            if (covered.contains(QPoint(x, y))) continue;
            ++d.compared;
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            // Exact: one step in one channel already counts as a difference.
            if (a != e) ++d.differing;
            if (e != qRgb(255, 255, 230)) ++d.nonBackground;
        }
    return d;
}
