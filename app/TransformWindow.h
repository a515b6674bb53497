// The window "Transformationen" (F1 in the main window): the calls of the
// frame just drawn, in order and indented by glPushMatrix/glPopMatrix, with
// their arguments; for the selected line the modelview and projection
// matrices and the viewport in force there; pause and single step of the
// clock; the listing copied as text. It only reads: the frame's calls and
// pictures are the same whether it is open or not.
#pragma once

#include "render/record/CallRecord.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class TForm1;

class TransformWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own beside the main window, hidden at first; F1
    // anywhere in the program shows and hides it. Closes with the main window.
    explicit TransformWindow(TForm1* form);

    // Around each frame of the main window: records the frame's calls while
    // the window is shown, and then shows them.
    void BeginFrame();
    void EndFrame();

    // The listing of the last frame shown, as "Kopieren" copies it.
    QString ListingText() const;
    // Frames shown since the window was made.
    int FramesShown() const { return framesShown; }

    // Made when the window is first opened.
    QListWidget* Calls = nullptr;
    QLabel* MatrixCaption = nullptr;
    QTableWidget* Modelview = nullptr;
    QTableWidget* Projection = nullptr;
    QLabel* Viewport = nullptr;
    QPushButton* PauseButton = nullptr;  // "Anhalten" / "Weiter"
    QPushButton* StepButton = nullptr;   // "Schritt"
    QPushButton* CopyButton = nullptr;   // "Kopieren"

public slots:
    void Toggle();
    void PauseClick();
    void StepClick();
    void CopyClick();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Build();
    void ShowCalls();
    void ShowMatrices();
    void SetPaused(bool paused);

    TForm1* form;
    CallRecord record;
    std::string listing;  // of the calls shown
    int framesShown = 0;
};
