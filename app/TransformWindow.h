// The window "Transformationen" (F1 in the main window): the calls of the
// frame just drawn, in order and indented by glPushMatrix/glPopMatrix, with
// their arguments; for the selected line the modelview and projection
// matrices and the viewport in force there; pause and single step of the
// clock; the listing copied as text. It is a view: it shows the records it
// is given and reports what the user asks for (pause, step, the line chosen)
// in its signals; the main window owns the record and the clock. It only
// reads: the frame's calls and pictures are the same whether it is open or not.
#pragma once

#include "render/record/CallChanges.h"
#include "render/record/CallRecord.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class ListingEditor;

class TransformWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own beside the main window (owner), hidden at first;
    // F1 anywhere in the program shows and hides it. Closes with the owner.
    explicit TransformWindow(QWidget* owner);

    // Whether it is shown, and so wants each frame's record.
    bool Showing() const;
    // Shows the calls of the frame just recorded, and what the changes it
    // was made with (if any) made of them; record and changes must stay
    // until the next one is shown.
    void ShowRecord(const CallRecord& record, const CallChanges* changes = nullptr);
    // Shows whether the clock is stopped: "Weiter" and "Schritt", or "Anhalten".
    void ShowPaused(bool paused);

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
    // Trying changes in the listing; it asks for them through its OnEdit.
    ListingEditor* Editor = nullptr;

signals:
    // Shown by F1: the frame as it is now is wanted at once.
    void Opened();
    // Closed (F1 or the window's close button; not minimised).
    void Closed();
    // "Anhalten" / "Weiter", and "Schritt".
    void PauseClicked();
    void StepClicked();
    // A line of the listing chosen (its row), or none (-1).
    void LineSelected(int row);

public slots:
    void Toggle();
    void CopyClick();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Build();
    void ShowCalls();
    void ShowMatrices();

    const CallRecord* shown = nullptr;  // the record of the last frame shown
    const CallChanges* shownChanges = nullptr;
    std::string listing;  // of the calls shown
    int framesShown = 0;
};
