// The edits of the listing asked for, the reasons of those refused, and the
// marks of the changed lines.
#include "ListingEditor.h"

#include "app/ListingDelegate.h"
#include "app/RefusalNote.h"
#include "app/state/texts/Texts.h"
#include "render/record/RefusalText.h"
#include "render/record/TypedArguments.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// A changed line's background: a pale amber, readable on a projector.
const QColor kChangedBackground(255, 236, 160);

}  // namespace

ListingEditor::ListingEditor(QObject* parent) : QObject(parent) {}

void ListingEditor::Attach(QListWidget* list, QWidget* window)
{
    calls = list;
    auto* delegate = new ListingDelegate(this, calls);
    calls->setItemDelegate(delegate);
    Note = new RefusalNote(calls, ListingDelegate::Gutter(calls));
    // The reason for arguments refused goes with their line edit.
    connect(delegate, &QAbstractItemDelegate::closeEditor, Note, &QWidget::hide);
    calls->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Key presses arrive at the list itself and mouse events at its viewport, so eventFilter has
    // to watch both objects.
    calls->installEventFilter(this);
    calls->viewport()->installEventFilter(this);
    ResetButton = new QPushButton(QString::fromUtf8(Text("listing.reset")), window);
    ResetButton->setAutoDefault(false);
    ResetButton->setEnabled(false);
    ResetButton->setToolTip(QString::fromUtf8(Text("listing.reset.tip")));
    connect(ResetButton, &QPushButton::clicked, this, [this] {
        Note->hide();
        // A reset belongs to no line, so the reason for a refused one is dropped.
        ChangeRefusal none;
        Edit({ListingEdit::Reset, 0, false, {}}, none);
    });
}

// Counts as refused, with why as the caller passed it, while OnEdit is not set.
bool ListingEditor::Edit(const ListingEdit& e, ChangeRefusal& why) { return OnEdit && OnEdit(e, why); }

bool ListingEditor::EditOrSayWhy(const ListingEdit& e)
{
    ChangeRefusal why;
    if (Edit(e, why)) return true;
    SayWhy(e.row, why);
    return false;
}

bool ListingEditor::ApplyTyped(int row, const QString& text)
{
    std::vector<double> args;
    ChangeRefusal why;
    if (!ReadTypedArguments(text.toStdString(), args, why)) {
        // ReadTypedArguments gets only the text, so the line is named here; with both rows equal,
        // the note avoids no neighbour.
        why.row = row;
        SayWhy(row, why);
        return false;
    }
    if (!EditOrSayWhy({ListingEdit::Arguments, row, false, args})) return false;
    Note->hide();
    return true;
}

void ListingEditor::SayWhy(int row, const ChangeRefusal& why)
{
    QApplication::beep();
    // For a refused move why.row can be the neighbour, and the note then prefers the side away
    // from it.
    Note->ShowAt(row, QString::fromStdString(WindowText(why)), why.row);
}

void ListingEditor::ShowMarks(const CallRecord& record, const CallChanges* changes)
{
    if (!calls) return;
    // Kept as a pointer: the drag code reads the record's calls later, so the record must live
    // until the next ShowMarks.
    shown = &record;
    const std::vector<RecordedCall>& lines = record.Calls();
    // List and record can differ in length: with 12 items and 10 calls, rows 0 to 9 are marked and
    // the last two left alone.
    const int count = std::min(calls->count(), static_cast<int>(lines.size()));
    // Rows added here start with a null item, which equals no list item, so the comparison below
    // never skips them.
    marks.resize(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        QListWidgetItem* item = calls->item(row);
        const RecordedKind kind = lines[static_cast<std::size_t>(row)].kind;
        const ChangeNote* note = changes ? changes->NoteAt(row) : nullptr;
        // A note alone does not make a call kLeftOut: one changed but not off stays kMade and just
        // gets the background.
        const int state = !Changeable(kind) ? kNoBox : note && note->off ? kLeftOut : kMade;
        // The line's item as it was marked last: nothing to look at.
        Mark& mark = marks[static_cast<std::size_t>(row)];
        const Mark now{item, kind, state, note != nullptr};
        if (mark.item == now.item && mark.kind == now.kind && mark.box == now.box && mark.changed == now.changed)
            continue;
        mark = now;
        if (item->data(kBoxRole).toInt() != state) item->setData(kBoxRole, state);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (ArgumentCount(kind) > 0) flags |= Qt::ItemIsEditable;
        if (item->flags() != flags) item->setFlags(flags);
        // An invalid QVariant takes the colour off a line no longer changed.
        const QVariant background = note ? QVariant(kChangedBackground) : QVariant();
        if (item->data(Qt::BackgroundRole) != background) item->setData(Qt::BackgroundRole, background);
    }
    ResetButton->setEnabled(changes && !changes->Empty());
    Note->Place();
}

int ListingEditor::GutterWidth(const QWidget* list) { return ListingDelegate::Gutter(list); }
