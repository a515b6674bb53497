// The main window built: the picture, the controls and menus over it, the
// window "Transformationen", the clock, and the handlers' connections.
#include "WUERFELGEOMETRIK_U.h"

#include "app/GLPicture.h"
#include "app/ListingEditor.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"
#include "app/TransformWindow.h"
#include "app/state/ListingHeading.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>

TForm1* Form1 = nullptr;
bool TForm1::FailContextCreation = false;

namespace {

// The handler of each top-level example menu, in the order of the table.
void (TForm1::*const kMenuOpened[])() = {&TForm1::Fall1bisClick, &TForm1::Fall11bisClick, &TForm1::Fall21bisClick,
                                         &TForm1::Fall31bisClick, &TForm1::Fall41bisClick};
static_assert(std::size(kMenuOpened) == kExampleMenuCount, "each example menu has its handler");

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
