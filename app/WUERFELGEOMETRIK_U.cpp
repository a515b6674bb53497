#include "WUERFELGEOMETRIK_U.h"

#include "app/GLPicture.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"
#include "app/TransformWindow.h"
#include "render/Frame.h"
#include "render/RenderSetup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QRadioButton>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

TForm1* Form1 = nullptr;
bool TForm1::FailContextCreation = false;

namespace {

QFont ArialPixels(int pixels)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    return f;
}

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

// Shows the finished frame in the picture window.
class WindowSurface : public FrameSurface {
public:
    WindowSurface(QOpenGLContext* c, GLPicture* w) : context(c), window(w) {}
    void SwapBuffers() override
    {
        // A window that is not on screen has nothing to show.
        if (!window->isExposed()) return;
        context->swapBuffers(window);
        if (reportFirstFrame) ReportFirstFrame();
    }

private:
    // With WG_REPORT_FIRST_FRAME=1 in the environment (the benchmark sets it)
    // the program writes the CLOCK_MONOTONIC time of its first frame on
    // screen to standard error, once.
    static inline bool reportFirstFrame = [] {
        const char* v = std::getenv("WG_REPORT_FIRST_FRAME");
        return v && std::strcmp(v, "1") == 0;
    }();
    static void ReportFirstFrame()
    {
        reportFirstFrame = false;
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::fprintf(stderr, "wuerfelgeometrik: first frame at %lld.%09ld\n", static_cast<long long>(t.tv_sec),
                     t.tv_nsec);
        std::fflush(stderr);
    }

private:
    QOpenGLContext* context;
    GLPicture* window;
};

}  // namespace

ControlLayout ComputeLayout(QSize outer)
{
    const int H = outer.height(), W = outer.width();
    ControlLayout l;
    l.Panel1.setSize(QSize(201, 89));
    l.Panel2.setSize(QSize(193, 145));
    l.RadioGroup1.setSize(QSize(201, 105));
    l.RadioGroup2.setSize(QSize(201, 57));
    l.Panel1.moveTopLeft(QPoint(
        25, H - (l.RadioGroup2.height() + 70 + 10 + l.RadioGroup1.height() + 10 + l.Panel1.height())));
    l.Panel2.moveTopLeft(QPoint(W - (l.Panel2.width() + 25), H - (l.Panel2.height() + 70)));
    l.RadioGroup1.moveTopLeft(QPoint(25, H - (l.RadioGroup2.height() + 70 + 10 + l.RadioGroup1.height())));
    l.RadioGroup2.moveTopLeft(QPoint(25, H - (l.RadioGroup2.height() + 70)));
    return l;
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    Form1 = this;
    setWindowTitle(QStringLiteral("Projekt WUERFELGEOMETRIK"));
    setFont(ArialPixels(19));
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    // The stored design size; showing maximised replaces it.
    setGeometry(338, 210, 699, 535);

    CreateControls();
    CreateMenu();
    Transforms = new TransformWindow(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();

    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
    if (Form1 == this) Form1 = nullptr;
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

    RadioGroup1 = new RadioGroup(QStringLiteral("Bewegungen"),
                                 {QStringLiteral("keine Bewegung"), QStringLiteral("Bewegung, x-Achse"),
                                  QStringLiteral("Bewegung, y-Achse"), QStringLiteral("Bewegung, z-Achse"),
                                  QStringLiteral("Bewegung, alle Achsen")},
                                 client);
    RadioGroup1->setGeometry(24, 496, 201, 105);
    RadioGroup1->SetItemIndex(0);

    RadioGroup2 = new RadioGroup(QStringLiteral("Projektionsart"),
                                 {QStringLiteral("Perspektivprojektion"), QStringLiteral("Parallelprojektion")},
                                 client);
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

    // Keyboard focus order.
    QList<QWidget*> order;
    for (RadioGroup* g : {RadioGroup1, RadioGroup2})
        for (int i = 0; i < g->Count(); ++i) order << g->Item(i);
    order << SpinEdit1->Edit() << CheckBox1 << CheckBox2 << Wert1->Edit() << Wert2->Edit() << Wert3->Edit();
    for (int i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);

    connect(RadioGroup1, &RadioGroup::Click, this, &TForm1::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::Click, this, &TForm1::RadioGroup2Click);
    // toggled fires on every change of state, by the user or by the program.
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
}

void TForm1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setFont(QApplication::font("QMenuBar"));

    Fall1bis = MainMenu1->addMenu(QStringLiteral("Beispiele 5.4 + 5.7  ||"));
    Fall1 = Fall1bis->addAction(QString::fromUtf8("Beispiel 5.4 (Skalierung eines Würfels)"));
    Fall2 = Fall1bis->addAction(QString::fromUtf8("Beispiel 5.7 (Rotation eines Würfels)"));

    Fall11bis = MainMenu1->addMenu(QStringLiteral("Beispiel 5.10+5.19  ||"));
    Fall11 = Fall11bis->addAction(QStringLiteral("Beispiel 5.10 (Ansichtstransformation)"));
    Fall12 = Fall11bis->addAction(QStringLiteral("Beispiel 5.19 (Polygon-Clipping)"));

    Fall21bis = MainMenu1->addMenu(QStringLiteral("Beispiele 5.20 + 5.21  ||"));
    Fall21 = Fall21bis->addAction(QStringLiteral("Beispiel 5.20 (Mehrpunkt-Perspektive)"));
    Fall22 = Fall21bis->addAction(QStringLiteral("Beispiel 5.21 (Parallelprojektionen)"));

    Fall31bis = MainMenu1->addMenu(QStringLiteral("Beispiele 5.22 - 5.24  ||"));
    Fall31 = Fall31bis->addAction(QString::fromUtf8("Beispiel 5.22 (Schwingender und rotierender Würfel)"));
    Fall32 = Fall31bis->addAction(QStringLiteral("Beispiel 5.23 (Sonnensystem)"));
    Fall33 = Fall31bis->addAction(QStringLiteral("Beispiel 5.24 (Einfacher Roboter)"));

    Fall41bis = MainMenu1->addMenu(QStringLiteral("Beispiel 5.25 ||"));
    Fall41 = Fall41bis->addAction(QString::fromUtf8("Beispiel 5.25 (Aus Würfeln bestehender rotierender Würfel)"));

    Fall51bis = MainMenu1->addAction(QString());
    Ende1 = MainMenu1->addAction(QStringLiteral("Ende"));

    for (QAction* a : {Fall1, Fall2, Fall11, Fall12, Fall21, Fall22, Fall31, Fall32, Fall33, Fall41})
        connect(a, &QAction::triggered, this, &TForm1::Fall1Click);
    connect(Fall1bis, &QMenu::aboutToShow, this, &TForm1::Fall1bisClick);
    connect(Fall11bis, &QMenu::aboutToShow, this, &TForm1::Fall11bisClick);
    connect(Fall21bis, &QMenu::aboutToShow, this, &TForm1::Fall21bisClick);
    connect(Fall31bis, &QMenu::aboutToShow, this, &TForm1::Fall31bisClick);
    connect(Fall41bis, &QMenu::aboutToShow, this, &TForm1::Fall41bisClick);
    connect(Ende1, &QAction::triggered, this, &TForm1::Ende1Click);
}

void TForm1::FormCreate()
{
    // The window is shown maximised: its outer size is the work area's.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const ControlLayout l = ComputeLayout(s ? s->availableGeometry().size() : size());
    Panel1->setGeometry(l.Panel1);
    Panel2->setGeometry(l.Panel2);
    RadioGroup1->setGeometry(l.RadioGroup1);
    RadioGroup2->setGeometry(l.RadioGroup2);

    try {
        // freeglut's solids need GLX on the display; without it freeglut
        // would end the program.
        if (!InitGlut()) throw std::runtime_error("Die X-Anzeige bietet kein OpenGL (GLX-Erweiterung fehlt).");
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setRedBufferSize(8);
        format.setGreenBufferSize(8);
        format.setBlueBufferSize(8);
        format.setAlphaBufferSize(8);
        format.setDepthBufferSize(32);  // the closest available depth is taken
        format.setStencilBufferSize(0);
        format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
        DeviceContext->setFormat(format);
        DeviceContext->create();
        if (!DeviceContext->handle())
            throw std::runtime_error("Das OpenGL-Fenster kann nicht angelegt werden.");
        if (FailContextCreation)
            throw std::runtime_error("Der OpenGL-Kontext kann nicht erzeugt werden.");
        RenderContext = new QOpenGLContext(this);
        RenderContext->setFormat(format);
        if (!RenderContext->create())
            throw std::runtime_error("Der OpenGL-Kontext kann nicht erzeugt werden.");
        if (!RenderContext->makeCurrent(DeviceContext))
            throw std::runtime_error("Der OpenGL-Kontext kann nicht aktiviert werden.");
    } catch (const std::exception& e) {
        delete RenderContext;
        RenderContext = nullptr;
        QMessageBox::critical(nullptr, windowTitle(), QString::fromUtf8(e.what()));
        return;
    }
    // The fonts are built for the screen the window is on now.
    SetUpRendering(DemoState, DeviceContext->devicePixelRatio());

    DeviceContext->OnExpose = [this] { FormPaint(); };
}

void TForm1::FormDestroy()
{
    if (!RenderContext) return;
    if (QOpenGLContext::currentContext() == RenderContext) RenderContext->doneCurrent();
    delete RenderContext;
    RenderContext = nullptr;
}

void TForm1::ShowMaximisedOnWorkArea()
{
    // Without a window manager showMaximized alone leaves the size as it is.
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    showMaximized();
}

void TForm1::RaiseControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup1, RadioGroup2, Panel1, Panel2}) w->raise();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    RaiseControls();
}

void TForm1::FormPaint()
{
    if (!RenderContext) return;
    if (QOpenGLContext::currentContext() != RenderContext) RenderContext->makeCurrent(DeviceContext);
    FrameInputs in;
    const QSize pixels = DeviceContext->PixelSize();
    in.ClientWidth = pixels.width();
    in.ClientHeight = pixels.height();
    in.OuterWidth = frameGeometry().width();
    in.PixelRatio = DeviceContext->devicePixelRatio();
    in.Speed = SpinEdit1->Value();
    in.Value1 = Wert1->Value();
    in.Value2 = Wert2->Value();
    in.Value3 = Wert3->Value();
    WindowSurface surface(RenderContext, DeviceContext);
    Transforms->BeginFrame();
    ::FormPaint(DemoState, in, surface);
    Transforms->EndFrame();
}

void TForm1::Timer1Timer()
{
    // Paused, the clock stands and the picture stays as it is.
    if (!state::TimerTick(DemoState, Pause)) return;
    FormPaint();
}

void TForm1::RadioGroup1Click() { state::RadioGroup1Click(DemoState, RadioGroup1->ItemIndex()); }

void TForm1::RadioGroup2Click() { state::RadioGroup2Click(DemoState, RadioGroup2->ItemIndex()); }

void TForm1::CheckBox1Click()
{
    // Setting the box to the state it already has changes nothing.
    CheckBox1->setChecked(state::CheckBox1Click(DemoState));
}

void TForm1::CheckBox2Click() { state::CheckBox2Click(DemoState); }

void TForm1::Fall1Click()
{
    const QObject* s = sender();
    const std::pair<QAction*, ExampleItem> items[] = {
        {Fall1, ExampleItem::Fall1},   {Fall2, ExampleItem::Fall2},   {Fall11, ExampleItem::Fall11},
        {Fall12, ExampleItem::Fall12}, {Fall21, ExampleItem::Fall21}, {Fall22, ExampleItem::Fall22},
        {Fall31, ExampleItem::Fall31}, {Fall32, ExampleItem::Fall32}, {Fall33, ExampleItem::Fall33},
        {Fall41, ExampleItem::Fall41}};
    for (const auto& [action, item] : items)
        if (s == action) state::Fall1Click(DemoState, item);
}

void TForm1::SetValues(const ValueReset& v)
{
    Wert1->SetValue(v.Wert1);
    Wert2->SetValue(v.Wert2);
    Wert3->SetValue(v.Wert3);
}

void TForm1::Fall1bisClick() { SetValues(state::FallBisValues(ExampleMenu::Fall1bis)); }
void TForm1::Fall11bisClick() { SetValues(state::FallBisValues(ExampleMenu::Fall11bis)); }
void TForm1::Fall21bisClick() { SetValues(state::FallBisValues(ExampleMenu::Fall21bis)); }
void TForm1::Fall31bisClick() { SetValues(state::FallBisValues(ExampleMenu::Fall31bis)); }
void TForm1::Fall41bisClick() { SetValues(state::FallBisValues(ExampleMenu::Fall41bis)); }

void TForm1::Ende1Click() { close(); }
