// The listing's lines edited: a click on a check box, and the arguments
// typed into a line edit over the line; both asked of the ListingEditor.
#include "ListingDelegate.h"

#include "app/ListingEditor.h"
#include "render/record/CallListing.h"
#include "render/record/LineEditing.h"
#include "render/record/TypedArguments.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <vector>

namespace {

// The row an argument editor was opened for.
constexpr const char* kRowProperty = "row";

}  // namespace

// Mouse presses, releases and double-clicks on a line's box end here; all other events go on to
// the base class.
bool ListingDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Read anew at each event, because the edit asks for the opposite of what the box shows: kMade
    // sends off = true, kLeftOut sends off = false.
    const int state = index.data(kBoxRole).toInt();
    if (state == kNoBox || !GutterRect(option).contains(mouse->position().toPoint()))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // A click on the box switches the call; a double-click there opens nothing.
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
        owner->EditOrSayWhy({ListingEdit::Off, index.row(), state == kMade, {}});
    // Press and double-click count as handled too, though only the left button's release switches
    // anything; otherwise the view could take the double-click as a wish to edit the line.
    return true;
}

QWidget* ListingDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    auto* line = new QLineEdit(parent);
    line->setFont(option.font);
    line->setFrame(false);
    // eventFilter is given only the editor, not an index, so the row travels with the widget.
    line->setProperty(kRowProperty, index.row());
    return line;
}

void ListingDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<QLineEdit*>(editor);
    const CallRecord* shown = owner->shown;
    // A property never set reads as false, so the first call gets through. Without a record, or
    // with a row past its last call, the editor stays unfilled and a later call can still fill it.
    if (line->property("filled").toBool() || !shown || index.row() >= static_cast<int>(shown->Calls().size())) return;
    line->setText(QString::fromStdString(ArgumentsText(shown->Calls()[static_cast<std::size_t>(index.row())])));
    line->selectAll();
    line->setProperty("filled", true);
}

// The change goes to the owner, not to the model. Edit is asked only once the text has been read
// into args; if either step fails, the beep is the only answer and why is dropped.
void ListingDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    std::vector<double> args;
    ChangeRefusal why;
    if (!ReadTypedArguments(static_cast<QLineEdit*>(editor)->text().toStdString(), args, why) ||
        !owner->Edit({ListingEdit::Arguments, index.row(), false, args}, why))
        QApplication::beep();
}

void ListingDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const
{
    // The editor starts to the right of the gutter, so the check box stays visible while the
    // arguments are typed.
    editor->setGeometry(option.rect.adjusted(Gutter(option.widget), 0, 0, 0));
}

bool ListingDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // ApplyTyped has already been given the text, so the editor is closed without a
            // commitData, which would send the same arguments again through setModelData.
            if (owner->ApplyTyped(editor->property(kRowProperty).toInt(), editor->text()))
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            // Enter is swallowed even when the arguments are refused; passed on, it would reach
            // the base class, which commits and closes the editor on that key.
            return true;
        }
    }
    // The remaining keys and the loss of focus keep the base class's handling, such as Escape
    // closing the editor without applying it.
    return QStyledItemDelegate::eventFilter(object, event);
}
