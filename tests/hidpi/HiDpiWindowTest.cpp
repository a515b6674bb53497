// The main window at a device pixel ratio of 2: the picture is drawn over
// the client area in device pixels, twice the logical size, at full
// resolution; the controls keep their logical places; and the snapshot tool
// at --pixel-ratio 2 draws the very picture the screen shows.
#include "FormFixture.h"
#include "TransformWindowFixture.h"

#include "app/GLPicture.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"
#include "app/TransformWindow.h"

#include <optional>

#include <QAbstractButton>
#include <QCheckBox>

#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QProcess>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>

namespace {

constexpr int kRatio = 2;
const QRgb kPaleYellow = qRgb(255, 255, 230);

using HiDpiWindow = FormFixture;

}  // namespace

TEST_F(HiDpiWindow, ClientInDevicePixelsIsTwiceTheLogicalSize)
{
    ASSERT_EQ(form->Picture()->devicePixelRatio(), kRatio);
    const QSize logical = form->Picture()->size();
    EXPECT_EQ(logical, form->ClientArea()->size());
    EXPECT_EQ(form->Picture()->PixelSize(), logical * kRatio);

    form->FormPaint();
    ASSERT_EQ(QOpenGLContext::currentContext(), form->Context());
    EXPECT_EQ(DemoState.Scratch.ViewportBox[0], 0);
    EXPECT_EQ(DemoState.Scratch.ViewportBox[1], 0);
    EXPECT_EQ(DemoState.Scratch.ViewportBox[2], logical.width() * kRatio);
    EXPECT_EQ(DemoState.Scratch.ViewportBox[3], logical.height() * kRatio);
    // Lines that no example has sized are two device pixels wide.
    GLfloat width = 0, size = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(width, 2.0f);
    EXPECT_EQ(size, 2.0f);
}

// The first frame, drawn when the window is shown, covers the whole client
// area in device pixels with the background, the far half included.
TEST_F(HiDpiWindow, FirstFrameCoversTheDeviceClientArea)
{
    const QSize logical = form->ClientArea()->size();
    const QImage screen = GrabClient();
    ASSERT_EQ(screen.size(), logical * kRatio);
    const int W = screen.width(), H = screen.height();
    const QRegion covered = Covered();
    int checked = 0;
    for (const QPoint p : {QPoint(1, 1), QPoint(W - 2, 1), QPoint(W - 2, H / 2), QPoint(W / 2 + W / 4, H / 4),
                           QPoint(W - 2, H - 2), QPoint(W / 2, H - 2), QPoint(1, H - 2)}) {
        if (covered.contains(p)) continue;
        ++checked;
        EXPECT_EQ(screen.pixel(p), kPaleYellow) << p.x() << ", " << p.y();
    }
    EXPECT_GE(checked, 5);
}

// Panel1 keeps its logical place, as at a ratio of 1; on the screen it covers
// twice that rectangle in device pixels, with the picture beside it.
TEST_F(HiDpiWindow, Panel1StaysAtItsLogicalPlace)
{
    const ControlLayout l = ComputeLayout(form->screen()->availableGeometry().size());
    EXPECT_EQ(form->Panel1->geometry(), l.Panel1);
    EXPECT_EQ(form->Panel1->geometry().size(), QSize(201, 89));
    EXPECT_EQ(form->Panel1->x(), 25);

    form->FormPaint();
    QTest::qWait(50);
    const QImage screen = GrabClient();
    const QRect r(form->Panel1->mapTo(form->ClientArea(), QPoint(0, 0)), form->Panel1->size());
    const QRect device(r.topLeft() * kRatio, r.size() * kRatio);
    // The panel's face just inside its bevel (the label and fields sit
    // further in), and the picture 10 logical pixels left of it.
    const QColor face = form->Panel1->palette().color(QPalette::Window);
    EXPECT_EQ(screen.pixelColor(device.left() + 6, device.center().y()).rgb(), face.rgb());
    EXPECT_EQ(screen.pixel(device.left() - 10 * kRatio, device.center().y()), kPaleYellow);
    EXPECT_EQ(screen.pixel(device.center().x(), device.top() - 2), kPaleYellow);
}

namespace {

struct Case {
    const char* name;
    std::optional<ExampleItem> item;  // none: the title alone
    bool axes;
    int value1;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HiDpiSnapshot : public HiDpiWindow, public ::testing::WithParamInterface<Case> {};

}  // namespace

// The snapshot tool with --size in logical pixels and --pixel-ratio 2 writes
// the picture the screen shows, pixel for pixel, wherever no control covers it.
TEST_P(HiDpiSnapshot, ToolPictureEqualsScreen)
{
    const Case c = GetParam();
    form->Wert1->SetValue(c.value1);
    const auto [screen, snapshot] =
        PictureOnScreenAndFromTool(c.item, c.axes, {"--pixel-ratio", "2", "--values", QString("%1,0,0").arg(c.value1)});
    const QWidget* client = form->ClientArea();
    ASSERT_EQ(screen.size(), client->size() * kRatio);
    ASSERT_EQ(snapshot.size(), screen.size());

    const PictureDiff d = ComparePictures(screen, snapshot, Covered());
    EXPECT_GT(d.compared, screen.width() * screen.height() / 2);
    EXPECT_GT(d.nonBackground, 2000) << "the frame shows something besides the background";
    EXPECT_EQ(d.differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, HiDpiSnapshot,
                         ::testing::Values(Case{"TitleAndAxes", std::nullopt, true, 0},
                                           Case{"ViewTransformation", ExampleItem::Fall11, false, 0},
                                           Case{"Clipping", ExampleItem::Fall12, false, 0},
                                           Case{"Perspectives", ExampleItem::Fall21, true, 0},
                                           Case{"RobotWire", ExampleItem::Fall33, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window "Transformationen" at ratio 2 on a screen of 1920 x 1080 device
// pixels: whole on the screen, wide enough for the four columns of a matrix
// (a third of the screen is not), and its buttons on it.
TEST_F(HiDpiWindow, TransformationenFitsTheScreen)
{
    QTest::keyClick(form, Qt::Key_F1);
    TransformWindow* w = form->Transforms;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QScreen* screen = w->screen();
    ASSERT_EQ(screen->devicePixelRatio(), 2.0);
    const QRect area = screen->availableGeometry();
    EXPECT_TRUE(area.contains(w->frameGeometry()));
    EXPECT_TRUE(MatrixColumnsInView(w));
    EXPECT_GE(w->width(), w->minimumWidth());
    for (QPushButton* b : {w->PauseButton, w->CopyButton})
        EXPECT_TRUE(area.contains(b->mapToGlobal(b->rect().bottomRight())));
    // No button or check box is narrower than its text needs.
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible()) EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    // Its smallest size fits a 1280 x 720 screen at this ratio.
    EXPECT_LE(w->minimumWidth() * 2, 1280 / 3);
    EXPECT_LE(w->minimumHeight() * 2, 720 - 80);
}

// At ratio 2 the window opened with F1 covers none of the main window's
// controls either (at a third of the screen's width it covered the menus
// "Beispiel 5.25" and "Ende" and the value panel), also once it is framed.
TEST_F(HiDpiWindow, TransformationenCoversNoneOfTheControls)
{
    QTest::keyClick(form, Qt::Key_F1);
    TransformWindow* w = form->Transforms;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(LeavesTheControlsFree(form, w));
    QTest::qWait(600);
    EXPECT_TRUE(LeavesTheControlsFree(form, w));
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
}
