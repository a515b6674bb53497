// The listing's keys: Delete switches a call off and on, Alt+Up and
// Alt+Down move it, Enter opens its arguments; the mouse goes on to the drag.
#include "ListingEditor.h"

#include "app/ListingDelegate.h"
#include "app/RefusalNote.h"
#include "render/record/ListingKeys.h"

#include <QKeyEvent>
#include <QListWidget>

namespace {

// A key press in the listing's terms. The keypad's flag is no modifier here.
ListingKeyPress Press(int key, Qt::KeyboardModifiers modifiers)
{
    ListingKeyPress p;
    p.Key = key == Qt::Key_Delete                            ? ListingKey::Delete
            : key == Qt::Key_Up                              ? ListingKey::Up
            : key == Qt::Key_Down                            ? ListingKey::Down
            : key == Qt::Key_Return || key == Qt::Key_Enter ? ListingKey::Enter
                                                             : ListingKey::Other;
    p.Alt = modifiers & Qt::AltModifier;
    p.Ctrl = modifiers & Qt::ControlModifier;
    p.Shift = modifiers & Qt::ShiftModifier;
    p.Meta = modifiers & Qt::MetaModifier;
    return p;
}

}  // namespace

bool ListingEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == calls && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return Key(key->key(), key->modifiers());
    }
    if (calls && watched == calls->viewport()) return Mouse(event);
    return false;
}

bool ListingEditor::Key(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys the open line edit passes on are its own.
    if (calls->indexWidget(calls->currentIndex())) return false;
    // A reason shown holds until the next key.
    Note->hide();
    const int row = calls->currentRow();
    QListWidgetItem* item = calls->currentItem();
    if (!item) return false;
    const int state = item->data(kBoxRole).toInt();
    switch (ListingKeyActionFor(Press(key, modifiers))) {
    case ListingKeyAction::SwitchOff: EditOrSayWhy({ListingEdit::Off, row, state == kMade, {}}); return true;
    case ListingKeyAction::MoveUp:
    case ListingKeyAction::MoveDown: {
        // The call moves past its neighbour, and the selection goes with it.
        const bool up = key == Qt::Key_Up;
        if (EditOrSayWhy({ListingEdit::Move, row, false, {}, up})) calls->setCurrentRow(up ? row - 1 : row + 1);
        return true;
    }
    case ListingKeyAction::Edit:
        if (item->flags() & Qt::ItemIsEditable) calls->editItem(item);
        return true;
    case ListingKeyAction::None: break;
    }
    return false;
}
