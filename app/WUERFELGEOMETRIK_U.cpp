#include "WUERFELGEOMETRIK_U.h"

#include "app/GLPicture.h"
#include "app/ListingEditor.h"
#include "app/NormalGeometry.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"
#include "app/TransformWindow.h"
#include "app/state/Caption.h"
#include "app/state/ListingHeading.h"
#include "render/Frame.h"
#include "render/RenderSetup.h"
#include "render/record/CallRecord.h"
#include "render/record/StateInForce.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QScreen>
#include <QShortcut>
#include <QSurfaceFormat>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

TForm1* Form1 = nullptr;
bool TForm1::FailContextCreation = false;

namespace {

// The handler of each top-level example menu, in the order of the table.
void (TForm1::*const kMenuOpened[])() = {&TForm1::Fall1bisClick, &TForm1::Fall11bisClick, &TForm1::Fall21bisClick,
                                         &TForm1::Fall31bisClick, &TForm1::Fall41bisClick};
static_assert(std::size(kMenuOpened) == kExampleMenuCount, "each example menu has its handler");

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

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    Form1 = this;
    ShowCaption();
    setFont(ArialPixels(19));
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    // The stored design size; showing maximised replaces it.
    setGeometry(338, 210, 699, 535);

    CreatePicture();
    CreateControls(client);
    CreateMenu(menuBar());
    SetTabOrder();
    Transforms = new TransformWindow(this);
    ConnectHandlers();

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
    // While the clock is held, the choices made draw their frame without a
    // tick, once the event that made them is handled (a menu that resets the
    // three values and chooses the example draws one frame).
    heldFrame = new QTimer(this);
    heldFrame->setSingleShot(true);
    heldFrame->setInterval(0);
    connect(heldFrame, &QTimer::timeout, this, &TForm1::FormPaint);

    FormCreate();
}

TForm1::~TForm1()
{
    // The window "Transformationen" goes first, while the record and the
    // pause it reports to are still there.
    delete Transforms;
    Transforms = nullptr;
    FormDestroy();
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreatePicture()
{
    client = new QWidget(this);
    setCentralWidget(client);

    // The picture: a native OpenGL window under everything else; it takes
    // no keyboard (see GLPicture), as the controls' focus stops and the menu
    // bar's keys expect.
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
}

void TForm1::ConnectHandlers()
{
    connect(RadioGroup1, &RadioGroup::Click, this, &TForm1::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::Click, this, &TForm1::RadioGroup2Click);
    // toggled fires on every change of state, by the user or by the program.
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    for (const ExampleInfo& e : kExamples)
        connect(ExampleAction(e.Item), &QAction::triggered, this, &TForm1::Fall1Click);
    for (const ExampleMenuInfo& m : kExampleMenus)
        connect(ExampleMenuBox(m.Menu), &QMenu::aboutToShow, this, kMenuOpened[Index(m.Menu)]);
    connect(Ende1, &QAction::triggered, this, &TForm1::Ende1Click);
    // Every choice and every value typed, while the clock is held.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(CheckBox1), static_cast<QAbstractButton*>(CheckBox2)})
        connect(b, &QAbstractButton::toggled, this, &TForm1::DrawHeldChange);
    for (RadioGroup* g : {RadioGroup1, RadioGroup2}) connect(g, &RadioGroup::Click, this, &TForm1::DrawHeldChange);
    for (const ExampleInfo& e : kExamples)
        connect(ExampleAction(e.Item), &QAction::triggered, this, &TForm1::DrawHeldChange);
    for (SpinEdit* field : {SpinEdit1, Wert1, Wert2, Wert3})
        connect(field->Edit(), &QLineEdit::textChanged, this, &TForm1::DrawHeldChange);

    // The window "Transformationen": opened, it shows the picture as it is
    // now and its calls at once (also while paused).
    connect(Transforms, &TransformWindow::Opened, this, [this] {
        ticksSinceOpened = 0;
        FormPaint();
    });
    Transforms->HeadingText = [this] { return ListingHeading(DemoState, ticksSinceOpened); };
    Transforms->KeepFree = [this] { return PartsToKeepFree(); };
    connect(Transforms, &TransformWindow::PauseClicked, this, &TForm1::PauseClick);
    connect(Transforms, &TransformWindow::StepClicked, this, &TForm1::StepClick);
    // Closed, it leaves no stopped clock and no change behind.
    connect(Transforms, &TransformWindow::Closed, this, [this] {
        Pause.Paused = false;
        Transforms->ShowPaused(false);
        UndoChanges();
        ShowCaption();
    });
    Transforms->Editor->OnEdit = [this](const ListingEdit& e, ChangeRefusal& why) { return EditCalls(e, why); };
    // The Pause key in the main window holds and releases the clock as
    // "Anhalten" and "Weiter" do, also from a spin field.
    auto* pause = new QShortcut(QKeySequence(Qt::Key_Pause), this);
    pause->setContext(Qt::WindowShortcut);
    connect(pause, &QShortcut::activated, this, &TForm1::PauseClick);
}

void TForm1::FormCreate()
{
    // The window is shown maximised: its outer size is the work area's.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    PlaceControls(ComputeLayout(s ? s->availableGeometry().size() : size()));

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
        if (!DeviceContext->handle()) throw std::runtime_error("Das OpenGL-Fenster kann nicht angelegt werden.");
        if (FailContextCreation) throw std::runtime_error("Der OpenGL-Kontext kann nicht erzeugt werden.");
        // The context about to be made starts from OpenGL's initial state.
        ResetStateInForce();
        RenderContext = new QOpenGLContext(this);
        RenderContext->setFormat(format);
        if (!RenderContext->create()) throw std::runtime_error("Der OpenGL-Kontext kann nicht erzeugt werden.");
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

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMaximised = change->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    restoring = wasMaximised && windowState() == Qt::WindowNoState;
    if (restoring) QTimer::singleShot(0, this, &TForm1::FitRestoredWindow);
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (restoring) FitRestoredWindow();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (restoring) FitRestoredWindow();
}

void TForm1::FitRestoredWindow()
{
    QScreen* s = screen();
    if (!restoring || !s || windowState() != Qt::WindowNoState) return;
    const QRect client = geometry(), outer = frameGeometry();
    // The frame is known once the window manager has put it around.
    if (outer == client) return;
    const PlaceFrame frame{client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                           outer.bottom() - client.bottom()};
    const QRect area = s->availableGeometry();
    const PlaceRect fitted = FitOnArea({client.x(), client.y(), client.width(), client.height()},
                                       {area.x(), area.y(), area.width(), area.height()}, frame);
    restoring = false;
    const QRect target(fitted.x, fitted.y, fitted.width, fitted.height);
    if (target != client) setGeometry(target);
}

std::vector<PlaceKeepFree> TForm1::PartsToKeepFree() const
{
    const auto global = [](const QWidget* w) {
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        return PlaceRect{at.x(), at.y(), w->width(), w->height()};
    };
    // The title bar with its buttons (the window manager's frame above the
    // client area), the menu bar with its captions, and the value panel,
    // which the teacher uses while reading the calls: always free. The
    // panels at the left are covered only when there is no room beside them.
    const QRect outer = frameGeometry(), inner = geometry();
    std::vector<PlaceKeepFree> parts{{{outer.x(), outer.y(), outer.width(), inner.y() - outer.y()}, true},
                                     {global(menuBar()), true}};
    for (const QWidget* panel : Panels()) parts.push_back({global(panel), panel == Panel2});
    return parts;
}

bool TForm1::focusNextPrevChild(bool next)
{
    MoveFocus(QApplication::focusWidget(), next);
    return true;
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
    PlaceControlsForRatio(in.PixelRatio);
    in.Speed = SpinEdit1->Value();
    in.Value1 = Wert1->Value();
    in.Value2 = Wert2->Value();
    in.Value3 = Wert3->Value();
    WindowSurface surface(RenderContext, DeviceContext);
    // While the window "Transformationen" is open, each frame's calls are
    // recorded and shown there.
    const bool listed = Transforms->Showing();
    // The changes tried belong to the example they were tried on.
    if (Changes.KeepFor(DemoState.CurrentExample)) ShowCaption();
    {
        const RecordThisFrame recording(listed ? &Record : nullptr);
        const ChangeThisFrame changing(listed ? &Record : nullptr, &Changes);
        ::FormPaint(DemoState, in, surface);
    }
    if (listed) Transforms->ShowRecord(Record, &Changes);
}

bool TForm1::EditCalls(const ListingEdit& e, ChangeRefusal& why)
{
    if (Changes.Empty()) Changes.Example = DemoState.CurrentExample;
    const FrameLayout layout = Changes.Layout(Record);
    bool made = true;
    switch (e.kind) {
    case ListingEdit::Arguments: made = Changes.SetArguments(layout, e.row, e.args, why); break;
    case ListingEdit::Off: made = Changes.SetOff(layout, e.row, e.off, why); break;
    case ListingEdit::Move: made = Changes.Move(layout, e.row, e.up, why); break;
    case ListingEdit::Reset: Changes.Clear(); break;
    }
    if (!made) return false;
    ShowCaption();
    FormPaint();
    return true;
}

void TForm1::UndoChanges()
{
    if (Changes.Empty()) return;
    Changes.Clear();
    ShowCaption();
}

void TForm1::Timer1Timer()
{
    // Paused, the clock stands and the picture stays as it is.
    if (!state::TimerTick(DemoState, Pause)) return;
    ++ticksSinceOpened;
    FormPaint();
}

void TForm1::PauseClick()
{
    Pause.Paused = !Pause.Paused;
    Transforms->ShowPaused(Pause.Paused);
    ShowCaption();
}

void TForm1::DrawHeldChange()
{
    if (Pause.Paused) heldFrame->start();
}

void TForm1::ShowCaption() { setWindowTitle(QString::fromStdString(WindowCaption(Pause.Paused, !Changes.Empty()))); }

void TForm1::StepClick()
{
    // One tick of the clock and its frame, as the timer makes them.
    state::SingleStep(DemoState);
    ++ticksSinceOpened;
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
    for (const ExampleInfo& e : kExamples)
        if (s == ExampleAction(e.Item)) state::Fall1Click(DemoState, e.Item);
}

void TForm1::Fall1bisClick() { WriteMenuStartValues(ExampleMenu::Fall1bis); }
void TForm1::Fall11bisClick() { WriteMenuStartValues(ExampleMenu::Fall11bis); }
void TForm1::Fall21bisClick() { WriteMenuStartValues(ExampleMenu::Fall21bis); }
void TForm1::Fall31bisClick() { WriteMenuStartValues(ExampleMenu::Fall31bis); }
void TForm1::Fall41bisClick() { WriteMenuStartValues(ExampleMenu::Fall41bis); }

void TForm1::Ende1Click() { close(); }
