// Trying changes in the listing of the window "Transformationen": on a
// matrix call's line a check box switches the call off and on (also the
// Delete key), a double-click or Enter opens its arguments for editing
// (Enter applies, Escape cancels), dragging a number of the line sideways
// changes it continuously, and Alt+Up / Alt+Down move the call past its
// neighbour. Changed lines are marked. "Zurücksetzen" undoes every change.
// An edit refused says why at its line (RefusalNote), in the words of the
// change model (RefusalText.h): arguments that cannot be applied keep the
// line open until they are corrected or Escape cancels; a move names the
// neighbour that blocks it.
// The editor only asks: whoever owns the frames applies an edit through
// OnEdit (true when it was made, and the frame drawn with it; false with
// the reason) and shows the records made with the changes through
// ShowMarks.
#pragma once

#include "render/record/CallChanges.h"
#include "render/record/CallRecord.h"

#include <QObject>

#include <functional>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;
class RefusalNote;

// One edit asked for, by a line (row) of the record shown.
struct ListingEdit {
    enum Kind { Arguments, Off, Move, Reset } kind = Arguments;
    int row = 0;
    bool off = false;          // Off: switched off, or on again
    std::vector<double> args;  // Arguments: all of the call's arguments
    bool up = false;           // Move: past the line above, or below
};

class ListingEditor : public QObject {
    Q_OBJECT
public:
    explicit ListingEditor(QObject* parent);

    // Takes over the editing of the listing; the button "Zurücksetzen" is
    // made in window.
    void Attach(QListWidget* calls, QWidget* window);

    // The check boxes, the editable lines and the marks of the changed lines
    // for the record shown and the changes it was made with (none: no marks).
    void ShowMarks(const CallRecord& record, const CallChanges* changes);

    std::function<bool(const ListingEdit&, ChangeRefusal&)> OnEdit;
    QPushButton* ResetButton = nullptr;  // "Zurücksetzen"
    RefusalNote* Note = nullptr;         // why the last edit was refused, while it matters

    // The width of the gutter at the left of every line, which holds a
    // matrix call's check box.
    static int GutterWidth(const QWidget* list);

    // How much a number changes per pixel of a sideways drag: a degree for
    // angles, a hundredth for the other numbers.
    static double DragStep(RecordedKind kind, int argument);

    // The argument (0-based) the character at column of a line of the
    // listing belongs to; -1 outside the arguments.
    static int ArgumentAtColumn(const QString& line, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Edit(const ListingEdit& e, ChangeRefusal& why);
    // An edit that says why, at row, when it is refused.
    bool EditOrSayWhy(const ListingEdit& e);
    // The arguments typed into the line at row, applied; false with the
    // reason shown at the line when they cannot be.
    bool ApplyTyped(int row, const QString& text);
    void SayWhy(int row, const ChangeRefusal& why);
    bool Key(int key, Qt::KeyboardModifiers modifiers);
    bool Mouse(QEvent* event);
    // The argument under a point of the list's viewport, on a line with
    // arguments: its row and argument, or false.
    bool ArgumentAt(QPoint p, int& row, int& argument) const;

    friend class ListingDelegate;
    QListWidget* calls = nullptr;
    const CallRecord* shown = nullptr;
    // How each line's item was marked last.
    struct Mark {
        const QListWidgetItem* item = nullptr;
        RecordedKind kind{};
        int box = -1;
        bool changed = false;
    };
    std::vector<Mark> marks;
    // A drag of a number: where it started and the call's arguments then.
    struct Drag {
        int row = -1, argument = -1;
        int x = 0;
        bool moving = false;
        std::vector<double> args;
    } drag;
};
