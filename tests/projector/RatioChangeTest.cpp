// The window moves to a screen of another pixel ratio (a laptop at 2 and a
// projector at 1, either way round): the next frame follows the new ratio
// exactly as a program started there draws it. The ratio changes as on a
// desktop whose settings daemon announces another Xft/DPI; the test's script
// runs the daemon and passes its configuration file and process id.
#include "app/FormFixture.h"

#include "app/GLPicture.h"
#include "app/SpinEdit.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QTest>

#include <GL/gl.h>

#include <csignal>
#include <cstdlib>

namespace {

// Announces dpi on the display: rewrites the daemon's configuration and
// tells it to read it again.
void AnnounceDpi(int dpi)
{
    const char* conf = std::getenv("WG_XSETTINGS_CONF");
    const char* pid = std::getenv("WG_XSETTINGS_PID");
    ASSERT_TRUE(conf && pid) << "run by tests/programs/projector.sh";
    QFile f(QString::fromLocal8Bit(conf));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("Xft/DPI ") + QByteArray::number(dpi * 1024) + "\n");
    f.close();
    ASSERT_EQ(::kill(std::atoi(pid), SIGHUP), 0);
}

using RatioChange = FormFixture;

}  // namespace

// Started at one ratio, the window draws 5.20 (which leaves thick lines) and
// the title; then the ratio changes and the window draws 5.10, whose edges
// keep the line width 5.20 left. The picture must equal the snapshot tool's
// picture of the same history drawn at the new ratio from the start.
TEST_F(RatioChange, NextFrameFollowsTheNewRatio)
{
    const qreal before = form->Picture()->devicePixelRatio();
    ASSERT_TRUE(before == 1.0 || before == 2.0) << before;
    const int after = before == 1.0 ? 2 : 1;

    form->CheckBox1->click();  // axes on
    DemoState.CurrentExample = 21;
    form->FormPaint();
    DemoState.CurrentExample = 11;
    form->FormPaint();

    AnnounceDpi(96 * after);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Picture()->devicePixelRatio() == after; }, 5000))
        << "the window still has the ratio " << form->Picture()->devicePixelRatio();
    // A window manager fits the maximised window to the work area as the
    // screen now measures it; this X server has none.
    form->ShowMaximisedOnWorkArea();
    const QSize work = form->screen()->availableGeometry().size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry().size() == work; }, 5000));
    form->FormPaint();
    QTest::qWait(100);

    // Lines and points carried over from 5.20 are as wide as at the new ratio.
    ASSERT_EQ(QOpenGLContext::currentContext(), form->Context());
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 3.0f * after);

    const QImage screen = GrabClient();
    ASSERT_EQ(screen.size(), form->ClientArea()->size() * after);
    const QImage snapshot =
        RunSnapshotTool(WindowSnapshotArgs("5.10", true) << "--after"
                                                         << "5.20,5.10"
                                                         << "--pixel-ratio" << QString::number(after));
    ASSERT_EQ(snapshot.size(), screen.size());
    const PictureDiff d = ComparePictures(screen, snapshot, Covered());
    EXPECT_GT(d.compared, screen.width() * screen.height() / 2);
    EXPECT_GT(d.nonBackground, 2000) << "the frame shows something besides the background";
    EXPECT_EQ(d.differing, 0);
}
