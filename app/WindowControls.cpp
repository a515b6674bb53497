// The window's controls and menus: their captions, ranges, places, fonts and
// the layout over the picture; the example menus as the table of the examples
// lists them. How they are wired to the handlers is in WUERFELGEOMETRIK_U.cpp.
#include "app/WUERFELGEOMETRIK_U.h"

#include "app/GLPicture.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

QFont ArialPixels(int pixels)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    return f;
}

namespace {

// A panel with a raised bevel, opaque in the button-face colour.
void MakePanel(QFrame* f)
{
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(1);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    f->setPalette(p);
    f->setAutoFillBackground(true);
}

// The window's members for the menus and items of the table of the
// examples, in the order of the table.
QMenu* TForm1::*const kMenuMembers[5] = {&TForm1::Fall1bis, &TForm1::Fall11bis, &TForm1::Fall21bis, &TForm1::Fall31bis,
                                         &TForm1::Fall41bis};
QAction* TForm1::*const kItemMembers[10] = {&TForm1::Fall1,  &TForm1::Fall2,  &TForm1::Fall11, &TForm1::Fall12,
                                            &TForm1::Fall21, &TForm1::Fall22, &TForm1::Fall31, &TForm1::Fall32,
                                            &TForm1::Fall33, &TForm1::Fall41};

}  // namespace

QAction* TForm1::ExampleAction(ExampleItem item) const { return this->*kItemMembers[static_cast<int>(item)]; }

QMenu* TForm1::ExampleMenuBox(ExampleMenu menu) const { return this->*kMenuMembers[static_cast<int>(menu)]; }

ControlLayout ComputeLayout(QSize outer)
{
    const int H = outer.height(), W = outer.width();
    ControlLayout l;
    l.Panel1.setSize(QSize(201, 89));
    l.Panel2.setSize(QSize(193, 145));
    l.RadioGroup1.setSize(QSize(201, 105));
    l.RadioGroup2.setSize(QSize(201, 57));
    l.Panel1.moveTopLeft(
        QPoint(25, H - (l.RadioGroup2.height() + 70 + 10 + l.RadioGroup1.height() + 10 + l.Panel1.height())));
    l.Panel2.moveTopLeft(QPoint(W - (l.Panel2.width() + 25), H - (l.Panel2.height() + 70)));
    l.RadioGroup1.moveTopLeft(QPoint(25, H - (l.RadioGroup2.height() + 70 + 10 + l.RadioGroup1.height())));
    l.RadioGroup2.moveTopLeft(QPoint(25, H - (l.RadioGroup2.height() + 70)));
    return l;
}

void TForm1::CreateControls()
{
    client = new QWidget(this);
    setCentralWidget(client);

    // The picture: a native OpenGL window under everything else.
    DeviceContext = new GLPicture();
    pictureContainer = QWidget::createWindowContainer(DeviceContext, client);
    pictureContainer->setAttribute(Qt::WA_NativeWindow);
    pictureContainer->setFocusPolicy(Qt::NoFocus);
    // The picture covers the client area: the toolkit paints nothing of its
    // own under it (and leaves that part of the window's buffer untouched).
    pictureContainer->setAttribute(Qt::WA_OpaquePaintEvent);
    auto* fill = new QVBoxLayout(client);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pictureContainer);

    const QFont controlFont = ArialPixels(13);

    RadioGroup1 = new RadioGroup(
        QStringLiteral("Bewegungen"),
        {QStringLiteral("keine Bewegung"), QStringLiteral("Bewegung, x-Achse"), QStringLiteral("Bewegung, y-Achse"),
         QStringLiteral("Bewegung, z-Achse"), QStringLiteral("Bewegung, alle Achsen")},
        client);
    RadioGroup1->setGeometry(24, 496, 201, 105);
    RadioGroup1->SetItemIndex(0);

    RadioGroup2 =
        new RadioGroup(QStringLiteral("Projektionsart"),
                       {QStringLiteral("Perspektivprojektion"), QStringLiteral("Parallelprojektion")}, client);
    RadioGroup2->setGeometry(24, 608, 201, 57);
    RadioGroup2->SetItemIndex(0);

    for (RadioGroup* g : {RadioGroup1, RadioGroup2}) {
        QPalette gp = g->palette();
        gp.setColor(QPalette::Window, gp.color(QPalette::Button));
        g->setPalette(gp);
        g->setAutoFillBackground(true);
    }

    Panel1 = new QFrame(client);
    MakePanel(Panel1);
    Panel1->setGeometry(24, 400, 201, 89);

    Label1 = new QLabel(QStringLiteral("Geschwindigkeit"), Panel1);
    Label1->move(80, 33);

    SpinEdit1 = new SpinEdit(Panel1);
    SpinEdit1->setGeometry(8, 31, 65, 26);
    SpinEdit1->SetValue(1);

    CheckBox1 = new QCheckBox(QStringLiteral("Koordinatenachsen ein / aus"), Panel1);
    CheckBox1->setGeometry(8, 8, 185, 17);
    CheckBox1->setChecked(false);

    CheckBox2 = new QCheckBox(QStringLiteral("Bewegung aus / ein"), Panel1);
    CheckBox2->setGeometry(8, 64, 169, 17);
    CheckBox2->setChecked(true);

    Panel2 = new QFrame(client);
    MakePanel(Panel2);
    Panel2->setGeometry(800, 528, 193, 145);

    Label2 = new QLabel(QStringLiteral("Value1= "), Panel2);
    Label2->move(16, 48);
    Label4 = new QLabel(QStringLiteral("Value3="), Panel2);
    Label4->move(16, 112);
    Label3 = new QLabel(QStringLiteral("Value2="), Panel2);
    Label3->move(16, 80);

    Wert1 = new SpinEdit(Panel2);
    Wert1->setGeometry(120, 48, 65, 26);
    Wert1->SetRange(-20, 6);
    Wert1->SetValue(0);
    Wert2 = new SpinEdit(Panel2);
    Wert2->setGeometry(120, 80, 65, 26);
    Wert2->SetValue(0);
    Wert3 = new SpinEdit(Panel2);
    Wert3->setGeometry(120, 112, 65, 26);
    Wert3->SetValue(0);

    Panel = new QLabel(QStringLiteral("Panel"), Panel2);
    MakePanel(Panel);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setGeometry(16, 16, 169, 25);

    // Every control in the 13-pixel Arial; labels size themselves to their text.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup1, RadioGroup2, Panel1, Panel2}) {
        w->setFont(controlFont);
        for (QWidget* c : w->findChildren<QWidget*>()) c->setFont(controlFont);
    }
    for (QLabel* l : {Label1, Label2, Label3, Label4}) l->adjustSize();

    // Native child windows, so that they lie above the native picture window.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup1, RadioGroup2, Panel1, Panel2})
        w->setAttribute(Qt::WA_NativeWindow);
    RaiseControls();
}

void TForm1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setFont(QApplication::font("QMenuBar"));

    // The example menus and their items, as the table of the examples lists them.
    for (const ExampleMenuInfo& m : kExampleMenus) {
        QMenu* menu = MainMenu1->addMenu(QString::fromLatin1(m.Title));
        this->*kMenuMembers[static_cast<int>(m.Menu)] = menu;
        for (const ExampleInfo& e : kExamples)
            if (e.Menu == m.Menu)
                this->*kItemMembers[static_cast<int>(e.Item)] = menu->addAction(QString::fromLatin1(e.MenuText));
    }

    Fall51bis = MainMenu1->addAction(QString());
    Ende1 = MainMenu1->addAction(QStringLiteral("Ende"));
}
