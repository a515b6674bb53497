// The main window: the OpenGL picture over the whole client area, the control
// panels over its lower part, the example menus and the animation timer.
#pragma once

#include "app/WindowControls.h"
#include "app/state/ClockPause.h"
#include "app/state/DemoState.h"

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QSize>

class GLPicture;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QOpenGLContext;
class QTimer;
class QWidget;
class RadioGroup;
class SpinEdit;
class TransformWindow;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Sets the geometry to the work area and shows the window maximised.
    void ShowMaximisedOnWorkArea();

    // One frame into the picture; nothing without a usable context.
    void FormPaint();
    // Whether the OpenGL context was made at creation.
    bool HasRenderContext() const { return RenderContext != nullptr; }
    // The client area (the central widget) that carries picture and controls.
    QWidget* ClientArea() const { return client; }
    // The native OpenGL window of the picture and its context.
    GLPicture* Picture() const { return DeviceContext; }
    QOpenGLContext* Context() const { return RenderContext; }

    // The menu item of an example, and a top-level example menu.
    QAction* ExampleAction(ExampleItem item) const;
    QMenu* ExampleMenuBox(ExampleMenu menu) const;

    // Lets the next window's context creation fail, to exercise the error path.
    static bool FailContextCreation;

    QTimer* Timer1;
    RadioGroup* RadioGroup1;
    RadioGroup* RadioGroup2;
    QMenuBar* MainMenu1;
    QMenu* Fall1bis;
    QAction* Fall1;
    QAction* Fall2;
    QAction* Ende1;
    QMenu* Fall11bis;
    QAction* Fall11;
    QAction* Fall12;
    QMenu* Fall21bis;
    QAction* Fall21;
    QAction* Fall22;
    QMenu* Fall31bis;
    QAction* Fall31;
    QAction* Fall32;
    QAction* Fall33;
    QMenu* Fall41bis;
    QAction* Fall41;
    QAction* Fall51bis;
    QFrame* Panel1;
    QLabel* Label1;
    SpinEdit* SpinEdit1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QFrame* Panel2;
    SpinEdit* Wert1;
    QLabel* Label2;
    QLabel* Label4;
    SpinEdit* Wert2;
    QLabel* Label3;
    SpinEdit* Wert3;
    QLabel* Panel;

    // The window "Transformationen" (F1) and the clock's pause it sets.
    TransformWindow* Transforms;
    TClockPause Pause;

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
    // Tab and Shift+Tab walk the focus stops in a cycle (see FocusStops).
    bool focusNextPrevChild(bool next) override;

private:
    // The controls and the menus (WindowControls.cpp).
    void CreateControls();
    void CreateMenu();
    // The keyboard focus order and the handlers' connections.
    void SetTabOrder();
    void ConnectHandlers();
    void FormCreate();
    void FormDestroy();
    void SetValues(const ValueReset& v);
    void RaiseControls();
    // The keyboard's stops in Tab order: each radio group once (at its
    // selected item), then the speed field, the two check boxes and the
    // three value fields.
    QList<QWidget*> FocusStops() const;

    // After a change of the device pixel ratio (the window moved to another
    // screen) the native control windows are placed and sized anew.
    void PlaceControlsForRatio(qreal ratio);

    QWidget* client = nullptr;
    qreal controlsRatio = 0;
    QWidget* pictureContainer = nullptr;
    QOpenGLContext* RenderContext = nullptr;
    GLPicture* DeviceContext = nullptr;
};

// The main window, from the start of its construction.
extern TForm1* Form1;
