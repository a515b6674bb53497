// The main window: the OpenGL picture over the whole client area, the control
// panels over its lower part (WindowControls), the example menus, the
// animation timer, and the window "Transformationen" with the record of the
// frames it lists and the clock's pause.
#pragma once

#include "app/WindowControls.h"
#include "app/WindowPlacement.h"
#include "app/state/ClockPause.h"
#include "app/state/DemoState.h"
#include "render/record/CallChanges.h"
#include "render/record/CallRecord.h"

#include <QMainWindow>

class GLPicture;
class QOpenGLContext;
class QTimer;
class QWidget;
class TransformWindow;
struct ListingEdit;

class TForm1 : public QMainWindow, public WindowControls {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Sets the geometry to the work area and shows the window maximised.
    void ShowMaximisedOnWorkArea();

    // The parts of the window the window "Transformationen" leaves free when
    // it opens beside them: the title bar, the menu bar and the control
    // panels, in screen coordinates.
    std::vector<PlaceKeepFree> PartsToKeepFree() const;

    // One frame into the picture; nothing without a usable context.
    void FormPaint();
    // Whether the OpenGL context was made at creation.
    bool HasRenderContext() const { return RenderContext != nullptr; }
    // The client area (the central widget) that carries picture and controls.
    QWidget* ClientArea() const { return client; }
    // The native OpenGL window of the picture and its context.
    GLPicture* Picture() const { return DeviceContext; }
    QOpenGLContext* Context() const { return RenderContext; }

    // Lets the next window's context creation fail, to exercise the error path.
    static bool FailContextCreation;

    QTimer* Timer1;

    // The window "Transformationen" (F1), the record of the frames it lists,
    // and the clock's pause it sets.
    TransformWindow* Transforms;
    CallRecord Record;
    TClockPause Pause;
    // The changes tried in the window "Transformationen", in force in the
    // frames it lists; undone when it closes or another example is chosen.
    CallChanges Changes;

public slots:
    void Timer1Timer();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void Fall1Click();
    void Fall1bisClick();
    void Fall11bisClick();
    void Fall21bisClick();
    void Fall31bisClick();
    void Fall41bisClick();
    void Ende1Click();

protected:
    void showEvent(QShowEvent* event) override;
    // Un-maximised, the window is held to the screen's available area with
    // its frame (see FitOnArea).
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab and Shift+Tab walk the focus stops in a cycle (see FocusStops).
    bool focusNextPrevChild(bool next) override;

private:
    // The client area with the picture window under the controls.
    void CreatePicture();
    // The handlers' connections.
    void ConnectHandlers();
    void FormCreate();
    void FormDestroy();
    // Pause and single step from the window "Transformationen" (and the
    // Pause key); the caption shows a held clock.
    void PauseClick();
    void StepClick();
    // An edit of the listing: made on the changes, then the frame drawn with
    // them at once; false, with the reason in why, when the line cannot take it.
    bool EditCalls(const ListingEdit& edit, ChangeRefusal& why);
    void UndoChanges();
    void ShowCaption();
    // While the clock is held, a choice or a value draws its frame at once
    // (the clock's tick draws it otherwise); see heldFrame.
    void DrawHeldChange();

    QWidget* client = nullptr;
    QWidget* pictureContainer = nullptr;
    QOpenGLContext* RenderContext = nullptr;
    GLPicture* DeviceContext = nullptr;
    QTimer* heldFrame = nullptr;
    // Set when the window left the maximised state, until its geometry has
    // been held to the screen.
    bool restoring = false;
    void FitRestoredWindow();
    // Ticks of the clock since the window "Transformationen" was opened.
    long ticksSinceOpened = 0;
};

// The main window, from the start of its construction.
extern TForm1* Form1;
