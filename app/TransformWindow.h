// The window "Transformationen" (F1 in the main window): the calls of the
// frame just drawn, numbered, in order and indented by glPushMatrix/
// glPopMatrix, with their arguments; the state calls among them muted (and
// hidden with "Zustand zeigen" off); for the selected line the modelview and
// projection matrices, the viewport and the state in force there, and for a
// matrix call the matrix before it and its own; pause and single step of the
// clock; the whole copied as text. It is a view: it shows the records it is
// given and reports what the user asks for (pause, step, the line chosen) in
// its signals; the main window owns the record and the clock. It only reads:
// the frame's calls and pictures are the same whether it is open or not.
//
// It belongs to the main window (a tool window of it: above it, minimised
// and closed with it), stands where the placement (app/WindowPlacement)
// puts it on first opening (beside the parts of the main window the main
// window names, or on another screen) and where the user left it after
// that, also in the next run (QSettings, with its zoom and the choice of
// screen).
#pragma once

#include "app/WindowPlacement.h"
#include "render/record/CallChanges.h"
#include "render/record/CallRecord.h"
#include "render/record/ListingZoom.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSettings;
class ListingEditor;
class MatrixView;

class TransformWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own above the main window (owner), hidden at first;
    // F1 anywhere in the program shows and hides it. Closes with the owner.
    explicit TransformWindow(QWidget* owner);
    ~TransformWindow() override;

    // Whether it is shown, and so wants each frame's record.
    bool Showing() const;
    // Shows the calls of the frame just recorded, and what the changes it
    // was made with (if any) made of them; record and changes must stay
    // until the next one is shown.
    void ShowRecord(const CallRecord& record, const CallChanges* changes = nullptr);
    // Shows whether the clock is stopped: "Weiter" and "Schritt", or "Anhalten".
    void ShowPaused(bool paused);

    // The heading of the copied text (what the frame shows), asked for when
    // copying; the main window sets it.
    std::function<std::string()> HeadingText;
    // The parts of the main window it leaves free when it opens on the main
    // window's screen (its title bar, menu bar and control panels), in
    // screen coordinates, asked for when it is placed; the main window sets it.
    std::function<std::vector<PlaceKeepFree>()> KeepFree;
    // The client width at which the details show the four columns of a
    // matrix without scrolling sideways, at the zoom in force.
    int MatrixWidth() const;
    // What "Kopieren" copies: heading, numbered listing, and the selected
    // line's matrices and state (the snapshot tool's --explain writes the same).
    QString CopiedText() const;
    // The selected line's row, -1 when none is selected.
    int SelectedRow() const;
    // Frames shown since the window was made.
    int FramesShown() const { return framesShown; }

    // The listing's zoom: steps from the normal size (0), each about 12 %.
    int ZoomStep() const { return zoomStep; }
    void SetZoom(int step);
    static constexpr int kZoomMin = kListingZoomMin;
    static constexpr int kZoomMax = kListingZoomMax;
    // The pixel size of the listing's and the details' text at a zoom step.
    static int FontPixels(int step);

    // Made when the window is first opened.
    QListWidget* Calls = nullptr;
    QCheckBox* StateShown = nullptr;  // "Zustand zeigen"
    // "Liste auf dem anderen Bildschirm": shown with two screens or more;
    // off, the window stands on the main window's screen.
    QCheckBox* OtherScreen = nullptr;
    QLabel* MatrixCaption = nullptr;  // the heading of the details: the selected line in full
    QLabel* OwnCaption = nullptr;     // "Matrix davor", shown for a matrix call
    MatrixView* Before = nullptr;
    MatrixView* Own = nullptr;
    MatrixView* After = nullptr;
    QWidget* OwnPart = nullptr;  // the three above, hidden for other lines
    MatrixView* Modelview = nullptr;
    MatrixView* Projection = nullptr;
    QLabel* Viewport = nullptr;
    QLabel* StateText = nullptr;  // the state in force at the line
    QScrollArea* Details = nullptr;
    QPushButton* PauseButton = nullptr;  // "Anhalten" / "Weiter"
    QPushButton* StepButton = nullptr;   // "Schritt"
    QPushButton* CopyButton = nullptr;   // "Kopieren"
    // Trying changes in the listing; it asks for them through its OnEdit.
    ListingEditor* Editor = nullptr;

signals:
    // Shown by F1: the frame as it is now is wanted at once.
    void Opened();
    // Closed (F1, Escape or the window's close button; not minimised).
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
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pixel size of the text at the normal zoom: large enough to be read
    // from the back of a lecture hall; the zoom makes it larger still.
    static inline const int kFontPixels = ListingFontPixels(0);
    // Where the window keeps its place, zoom and choice of screen.
    static QSettings Settings();

    void Build();
    // Where it opens: where it was left (kept) or, without a kept place or
    // with kept false, where it first opens. With framed, for the frame the
    // window manager gave it.
    QRect Placement(bool framed, bool kept = true) const;
    void Place(bool framed = false, bool kept = true);
    // The choice of screen shown with two screens or more.
    void ShowScreenChoice();
    void SaveSettings() const;
    void ApplyZoom();
    void ShowCalls();
    void ShowDetails();
    void ShowStateLines();

    // What a line of the list shows now: the call and arguments its text
    // was made from, and whether it is a state line and hidden.
    struct ShownLine {
        bool written = false, styled = false, state = false, hidden = false;
        bool marked = false;  // shows what a change made of its call
        RecordedKind kind{};
        int depth = 0;
        int argCount = 0;
        double args[16] = {};
        std::string text;
        std::size_t length = 0;
        bool Shows(const RecordedCall& call) const;
    };
    std::vector<ShownLine> shownLines;
    // What the labels of the details show (they start empty).
    struct {
        std::string heading, viewport, state, own;
    } shownTexts;
    int numberWidth = 0;

    const CallRecord* shown = nullptr;  // the record of the last frame shown
    const CallChanges* shownChanges = nullptr;
    int framesShown = 0;
    int zoomStep = 0;
};
