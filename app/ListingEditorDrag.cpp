// The numbers of a line dragged sideways: the argument under the mouse,
// and its value following the mouse.
#include "ListingEditor.h"

#include "app/ListingDelegate.h"
#include "app/RefusalNote.h"
#include "render/record/LineEditing.h"

#include <QListWidget>
#include <QMouseEvent>

#include <cmath>

double ListingEditor::DragStep(RecordedKind kind, int argument) { return ::DragStep(kind, argument); }

int ListingEditor::ArgumentAtColumn(const QString& line, int column)
{
    return ::ArgumentAtColumn(line.toStdString(), column);
}

bool ListingEditor::ArgumentAt(QPoint p, int& row, int& argument) const
{
    const QModelIndex index = calls->indexAt(p);
    if (!index.isValid() || !shown || index.row() >= static_cast<int>(shown->Calls().size())) return false;
    const RecordedCall& call = shown->Calls()[static_cast<std::size_t>(index.row())];
    if (!Changeable(call.kind) || ArgumentCount(call.kind) == 0) return false;
    // Where the item view puts the text: the line after the gutter, less the
    // style's margins; the font has one width for every character.
    QStyleOptionViewItem option;
    option.rect = calls->visualRect(index).adjusted(ListingDelegate::Gutter(calls), 0, 0, 0);
    option.widget = calls;
    const int width = QFontMetrics(calls->font()).horizontalAdvance(QLatin1Char('0'));
    const int x = p.x() - ListingDelegate::TextRect(option).left();
    if (x < 0 || width <= 0) return false;
    argument = ArgumentAtColumn(calls->item(index.row())->text(), x / width);
    row = index.row();
    return argument >= 0 && argument < ArgumentCount(call.kind);
}

bool ListingEditor::Mouse(QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint p = mouse->position().toPoint();
    if (type == QEvent::MouseButtonPress) {
        // A reason shown holds until the next click (one on the open line
        // edit is the line edit's).
        Note->hide();
        drag = Drag{};
        int row = -1, argument = -1;
        if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier && ArgumentAt(p, row, argument)) {
            const RecordedCall& call = shown->Calls()[static_cast<std::size_t>(row)];
            drag =
                Drag{row, argument, p.x(), false, std::vector<double>(call.args, call.args + ArgumentCount(call.kind))};
        }
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        const bool moved = drag.moving;
        drag = Drag{};
        return moved;
    }
    if (drag.row < 0 || !(mouse->buttons() & Qt::LeftButton)) return false;
    const int dx = p.x() - drag.x;
    if (!drag.moving && std::abs(dx) < 3) return false;
    drag.moving = true;
    // A sideways drag: the number follows the mouse, in steps of its kind,
    // from the value it had when the drag began.
    const RecordedKind kind = shown->Calls()[static_cast<std::size_t>(drag.row)].kind;
    EditOrSayWhy({ListingEdit::Arguments, drag.row, false, DraggedArguments(kind, drag.args, drag.argument, dx)});
    return true;
}
