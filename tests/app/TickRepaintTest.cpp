// A tick of the clock draws the picture itself and nothing else: no control,
// panel or menu of the window is repainted for it.
#include "FormFixture.h"

#include "app/RadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

namespace {

class PaintCounter : public QObject {
public:
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted << QString::fromLatin1(watched->metaObject()->className()) + " " + watched->objectName();
        return false;
    }
};

}  // namespace

TEST_F(FormFixture, TicksRepaintNoWidget)
{
    // The busiest picture: the solar system turning about all axes, with axes.
    emit form->Fall31bis->aboutToShow();
    form->Fall32->trigger();
    form->RadioGroup1->Item(4)->click();
    form->CheckBox1->click();
    form->RadioGroup1->Item(4)->setFocus();
    QTest::qWait(300);  // the repaints of the clicks themselves

    PaintCounter counter;
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets << form;
    for (QWidget* w : widgets) w->installEventFilter(&counter);

    const float before = DemoState.RotationAngle;
    for (int i = 0; i < 20; ++i) {
        form->Timer1Timer();
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
    for (QWidget* w : widgets) w->removeEventFilter(&counter);

    EXPECT_NE(DemoState.RotationAngle, before) << "the ticks did not run the clock";
    EXPECT_TRUE(counter.painted.isEmpty())
        << counter.painted.size() << " repaints, the first: " << counter.painted.value(0).toStdString();
}
