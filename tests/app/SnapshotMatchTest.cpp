// The snapshot tool draws the very frames the program shows: its PNG equals
// the picture on the screen, pixel for pixel, wherever no panel covers it.
#include "FormFixture.h"

#include "app/GLPicture.h"

#include "app/RadioGroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Case {
    const char* name;
    const char* example;     // for the tool
    std::int8_t id;          // for the window
    bool axes;
};

class SnapshotMatch : public FormFixture, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(SnapshotMatch, ToolPictureEqualsScreen)
{
    const Case c = GetParam();
    if (c.axes) form->CheckBox1->click();
    DemoState.CurrentExample = c.id;
    form->FormPaint();
    QTest::qWait(50);

    const QWidget* client = form->ClientArea();
    const QPoint origin = client->mapToGlobal(QPoint(0, 0));
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, origin.x(), origin.y(), client->width(), client->height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(screen.size(), client->size());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("frame.png");
    QStringList args{c.example, "--out", out, "--size",
                     QString("%1x%2").arg(client->width()).arg(client->height()), "--outer-width",
                     QString::number(form->frameGeometry().width())};
    if (c.axes) args << "--axes";
    QProcess tool;
    tool.start(WG_SNAPSHOT_TOOL, args);
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QImage snapshot = QImage(out).convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(snapshot.size(), screen.size());

    // The panels and radio groups lie over the picture.
    QRegion covered;
    for (const QWidget* w : {static_cast<QWidget*>(form->Panel1), static_cast<QWidget*>(form->Panel2),
                             static_cast<QWidget*>(form->RadioGroup1), static_cast<QWidget*>(form->RadioGroup2)})
        covered += QRect(w->mapTo(client, QPoint(0, 0)), w->size());

    int compared = 0, differing = 0, nonBackground = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            if (covered.contains(QPoint(x, y))) continue;
            ++compared;
            const QRgb a = screen.pixel(x, y), b = snapshot.pixel(x, y);
            if (a != b) ++differing;
            if (b != qRgb(255, 255, 230)) ++nonBackground;
        }
    EXPECT_GT(compared, client->width() * client->height() / 2);
    EXPECT_GT(nonBackground, 500) << "the frame shows something besides the background";
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, SnapshotMatch,
                         ::testing::Values(Case{"Title", "0", 0, false}, Case{"TitleAndAxes", "0", 0, true},
                                           Case{"Clipping", "5.19", 12, false},
                                           Case{"ViewTransformation", "5.10", 11, true}),
                         [](const auto& info) { return std::string(info.param.name); });
