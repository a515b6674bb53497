#include "FormFixture.h"

#include "app/GLPicture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

void FormFixture::SetUp()
{
    DemoState = TDemoState{};
    form = new TForm1();
    form->Timer1->stop();
    form->ShowMaximisedOnWorkArea();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Picture()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::qWait(50);
}

void FormFixture::TearDown()
{
    delete form;
    form = nullptr;
    QTest::qWait(20);
}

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
    return ScreenColor(client, QPoint(x, client->height() - 1 - y));
}
