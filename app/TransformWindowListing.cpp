// The window Transformationen: the listing of a frame's calls, rewritten
// where it changed, and its text copied.
#include "TransformWindow.h"

#include "app/ListingEditor.h"
#include "render/record/CallListing.h"
#include "render/record/LineDetails.h"

#include <QCheckBox>
#include <QListWidget>

#include <algorithm>
#include <string>

namespace {

// The state calls are set apart from the matrix and drawing calls in this
// colour.
const QColor kMuted(118, 118, 118);

// The item data that marks a state line.
constexpr int kStateRole = Qt::UserRole;

}  // namespace

void TransformWindow::ShowRecord(const CallRecord& record, const CallChanges* changes)
{
    shown = &record;
    shownChanges = changes;
    ++framesShown;
    ShowCalls();
    Editor->ShowMarks(record, changes);
}

int TransformWindow::SelectedRow() const
{
    if (!Calls) return -1;
    const QList<QListWidgetItem*> items = Calls->selectedItems();
    return items.isEmpty() ? -1 : Calls->row(items.front());
}

QString TransformWindow::CopiedText() const
{
    if (!shown) return QString();
    const std::string heading = HeadingText ? HeadingText() : std::string();
    return QString::fromStdString(CopyText(heading, *shown, SelectedRow(), shownChanges));
}

bool TransformWindow::ShownLine::Shows(const RecordedCall& c) const
{
    return kind == c.kind && depth == c.depth && argCount == c.argCount && text == c.text &&
           std::equal(args, args + argCount, c.args);
}

void TransformWindow::ShowCalls()
{
    const std::vector<RecordedCall>& calls = shown->Calls();
    const int row = SelectedRow();
    const int count = static_cast<int>(calls.size());
    const bool states = StateShown->isChecked();
    // The same lines are rewritten in place, and only where they changed, so
    // that the selection and the scroll position stay where they are and
    // only the changed lines are painted again. A line whose call and
    // arguments are those it shows already is neither written nor compared
    // as text (most lines of a frame are the last frame's).
    const int width = static_cast<int>(std::to_string(ListingNumber(calls.empty() ? 0 : calls.size() - 1)).size());
    if (width != numberWidth) shownLines.clear();
    numberWidth = width;
    while (Calls->count() > count) delete Calls->takeItem(Calls->count() - 1);
    shownLines.resize(static_cast<std::size_t>(Calls->count()));
    while (Calls->count() < count) {
        Calls->addItem(new QListWidgetItem());
        shownLines.emplace_back();
    }
    std::size_t longest = 0;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const RecordedCall& call = calls[index];
        // The list's item only where the line changes.
        QListWidgetItem* item = nullptr;
        const auto line = [&] { return item ? item : item = Calls->item(i); };
        ShownLine& was = shownLines[index];
        const ChangeNote* note = shownChanges ? shownChanges->NoteAt(i) : nullptr;
        if (!was.written || !was.Shows(call) || was.marked || note) {
            std::string text = MarkedLine(*shown, index, note);
            was.marked = note != nullptr;
            line()->setText(QString::fromStdString(text));
            was.written = true;
            was.kind = call.kind;
            was.depth = call.depth;
            was.argCount = call.argCount;
            std::copy(call.args, call.args + call.argCount, was.args);
            was.text = call.text;
            was.length = text.size();
        }
        longest = std::max(longest, was.length);
        const bool state = call.SetsState();
        if (was.state != state || !was.styled) {
            was.state = state;
            was.styled = true;
            line()->setData(kStateRole, state);
            line()->setForeground(state ? QBrush(kMuted) : QBrush());
        }
        const bool hide = state && !states;
        if (was.hidden != hide) {
            was.hidden = hide;
            line()->setHidden(hide);
        }
    }
    if (count > 0) {
        // The font has one width for every character.
        const QFontMetrics metrics(Calls->font());
        const QSize size(static_cast<int>(longest + 2) * metrics.horizontalAdvance(QLatin1Char('0')),
                         metrics.height() + 2);
        if (Calls->gridSize() != size) Calls->setGridSize(size);
    }
    if (row >= count) {
        const QSignalBlocker block(Calls);
        Calls->setCurrentRow(count - 1);
    }
    ShowDetails();
}

void TransformWindow::ShowStateLines()
{
    const bool states = StateShown->isChecked();
    for (int i = 0; i < Calls->count(); ++i) {
        QListWidgetItem* item = Calls->item(i);
        const bool hide = !states && item->data(kStateRole).toBool();
        if (item->isHidden() != hide) item->setHidden(hide);
        if (static_cast<std::size_t>(i) < shownLines.size()) shownLines[static_cast<std::size_t>(i)].hidden = hide;
    }
    // A selected state line hidden: no line is selected any more.
    const int row = SelectedRow();
    if (row >= 0 && Calls->item(row)->isHidden()) Calls->clearSelection();
    if (QListWidgetItem* selected = row >= 0 ? Calls->item(row) : nullptr) Calls->scrollToItem(selected);
}
