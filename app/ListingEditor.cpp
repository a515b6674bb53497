#include "ListingEditor.h"

#include "app/FixedGlyphs.h"
#include "app/RefusalNote.h"
#include "render/record/CallListing.h"
#include "render/record/RefusalText.h"
#include "render/record/TypedArguments.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

// A line's check box: none (no matrix call that can change), the call made,
// the call left out.
constexpr int kBoxRole = Qt::UserRole + 1;  // Qt::UserRole marks the state lines (TransformWindowListing.cpp)
enum LineState { kNoBox = 0, kMade = 1, kLeftOut = 2 };

// A changed line's background: a pale amber, readable on a projector.
const QColor kChangedBackground(255, 236, 160);

// The row an argument editor was opened for.
constexpr const char* kRowProperty = "row";

QString ArgumentsText(const RecordedCall& call)
{
    QStringList parts;
    for (int i = 0; i < ArgumentCount(call.kind); ++i) parts << QString::fromStdString(Decimals(call.args[i], 2));
    return parts.join(QStringLiteral(", "));
}

// Where the style puts a line's text: a line has no check indicator and no
// icon of the style's own (the gutter is this file's), so the text has the
// whole line, less the style's margins on both sides. (Asking the style
// would lay the text out only to find that.)
QRect TextRect(const QStyleOptionViewItem& option)
{
    const QWidget* w = option.widget;
    const QStyle* style = w ? w->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    return option.rect.adjusted(margin, 0, -margin, 0);
}

}  // namespace

// Paints each line with a gutter at its left, which holds the check box of
// a matrix call's line (so all lines keep their indentation), and edits the
// arguments in a line edit over the line.
class ListingDelegate : public QStyledItemDelegate {
public:
    ListingDelegate(ListingEditor* editor, QObject* parent) : QStyledItemDelegate(parent), owner(editor) {}

    static int Gutter(const QWidget* w) { return w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) + 8; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int state = index.data(kBoxRole).toInt();
        if (state != kNoBox) {
            QStyleOptionViewItem box = option;
            const QWidget* w = option.widget;
            const QSize size(w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w),
                             w->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w));
            box.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, size, GutterRect(option));
            box.state = QStyle::State_Enabled | (state == kMade ? QStyle::State_On : QStyle::State_Off);
            w->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, w);
        }
        QStyleOptionViewItem text = option;
        text.rect.setLeft(text.rect.left() + Gutter(option.widget));
        if (!PaintLine(painter, text, index)) QStyledItemDelegate::paint(painter, text, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(Gutter(option.widget), 0);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int state = index.data(kBoxRole).toInt();
        if (state == kNoBox || !GutterRect(option).contains(mouse->position().toPoint()))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        // A click on the box switches the call; a double-click there opens nothing.
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            owner->EditOrSayWhy({ListingEdit::Off, index.row(), state == kMade, {}});
        return true;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* line = new QLineEdit(parent);
        line->setFont(option.font);
        line->setFrame(false);
        line->setProperty(kRowProperty, index.row());
        return line;
    }

    // The arguments as the call is made now, once: the frames that follow
    // leave what is typed as it is.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = static_cast<QLineEdit*>(editor);
        const CallRecord* shown = owner->shown;
        if (line->property("filled").toBool() || !shown || index.row() >= static_cast<int>(shown->Calls().size()))
            return;
        line->setText(ArgumentsText(shown->Calls()[static_cast<std::size_t>(index.row())]));
        line->selectAll();
        line->setProperty("filled", true);
    }

    // The line edit left for another part of the window: what was typed is
    // applied when it can be, and dropped with a beep when not (the line is
    // no longer open to say why).
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        std::vector<double> args;
        ChangeRefusal why;
        if (!ReadTypedArguments(static_cast<QLineEdit*>(editor)->text().toStdString(), args, why) ||
            !owner->Edit({ListingEdit::Arguments, index.row(), false, args}, why))
            QApplication::beep();
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect.adjusted(Gutter(option.widget), 0, 0, 0));
    }

protected:
    // Enter applies at once (not after the key has gone on to the listing)
    // and closes the line; arguments refused keep it open, the reason shown.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (owner->ApplyTyped(editor->property(kRowProperty).toInt(), editor->text()))
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // The line as the style paints it (background, selection, focus), its
    // text from the font's glyphs where the line has only characters of
    // the font (the lines that change at every frame are numbers); false
    // for the style to paint it all.
    bool PaintLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem line = option;
        initStyleOption(&line, index);
        if (line.state & QStyle::State_Editing) return false;
        if (line.font != glyphsFont) {
            glyphs.SetFont(line.font);
            glyphsFont = line.font;
        }
        const QWidget* w = line.widget;
        const QStyle* style = w ? w->style() : QApplication::style();
        const QRect text = TextRect(line);
        if (!glyphs.Add(line.text, QPointF(text.left(), text.top() + glyphs.ItemBaseline(text.height())))) return false;
        QPalette::ColorGroup group = line.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(line.state & QStyle::State_Active)) group = QPalette::Inactive;
        const QColor pen =
            line.palette.color(group, line.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        // The style's line without its text and focus frame, then the text,
        // then the frame over it, in the style's order.
        const bool focus = line.state & QStyle::State_HasFocus;
        line.text.clear();
        line.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &line, painter, w);
        painter->save();
        painter->setClipRect(line.rect, Qt::IntersectClip);
        painter->setPen(pen);
        glyphs.Draw(*painter);
        if (focus) {
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(line);
            frame.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &line, w);
            frame.backgroundColor = line.palette.color(
                line.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                line.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, w);
        }
        painter->restore();
        return true;
    }

    static QRect GutterRect(const QStyleOptionViewItem& option)
    {
        return QRect(option.rect.left(), option.rect.top(), Gutter(option.widget), option.rect.height());
    }

    ListingEditor* owner;
    mutable FixedGlyphs glyphs;
    mutable QFont glyphsFont;
};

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
    calls->installEventFilter(this);
    calls->viewport()->installEventFilter(this);
    ResetButton = new QPushButton(QStringLiteral("Zurücksetzen"), window);
    ResetButton->setAutoDefault(false);
    ResetButton->setEnabled(false);
    ResetButton->setToolTip(QStringLiteral("Alle Änderungen an den Aufrufen zurücknehmen"));
    connect(ResetButton, &QPushButton::clicked, this, [this] {
        Note->hide();
        ChangeRefusal none;
        Edit({ListingEdit::Reset, 0, false, {}}, none);
    });
}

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
    Note->ShowAt(row, QString::fromStdString(GermanText(why)), why.row);
}

void ListingEditor::ShowMarks(const CallRecord& record, const CallChanges* changes)
{
    if (!calls) return;
    shown = &record;
    const std::vector<RecordedCall>& lines = record.Calls();
    const int count = std::min(calls->count(), static_cast<int>(lines.size()));
    marks.resize(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        QListWidgetItem* item = calls->item(row);
        const RecordedKind kind = lines[static_cast<std::size_t>(row)].kind;
        const ChangeNote* note = changes ? changes->NoteAt(row) : nullptr;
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
        const QVariant background = note ? QVariant(kChangedBackground) : QVariant();
        if (item->data(Qt::BackgroundRole) != background) item->setData(Qt::BackgroundRole, background);
    }
    ResetButton->setEnabled(changes && !changes->Empty());
    Note->Place();
}

int ListingEditor::GutterWidth(const QWidget* list) { return ListingDelegate::Gutter(list); }

double ListingEditor::DragStep(RecordedKind kind, int argument)
{
    const bool angle = argument == 0 && (kind == RecordedKind::Rotatef || kind == RecordedKind::Rotated ||
                                         kind == RecordedKind::Perspective);
    return angle ? 1.0 : 0.01;
}

int ListingEditor::ArgumentAtColumn(const QString& line, int column)
{
    const int open = static_cast<int>(line.indexOf(QLatin1Char('(')));
    const int close = static_cast<int>(line.indexOf(QLatin1Char(')'), open + 1));
    if (open < 0 || close < 0 || column <= open || column >= close) return -1;
    const QChar c = line[column];
    if (c == QLatin1Char(',') || c == QLatin1Char(' ')) return -1;
    return static_cast<int>(line.mid(open + 1, column - open - 1).count(QLatin1Char(',')));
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
    const int x = p.x() - TextRect(option).left();
    if (x < 0 || width <= 0) return false;
    argument = ArgumentAtColumn(calls->item(index.row())->text(), x / width);
    row = index.row();
    return argument >= 0 && argument < ArgumentCount(call.kind);
}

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
    if (key == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        EditOrSayWhy({ListingEdit::Off, row, state == kMade, {}});
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && modifiers == Qt::AltModifier) {
        // The call moves past its neighbour, and the selection goes with it.
        const bool up = key == Qt::Key_Up;
        if (EditOrSayWhy({ListingEdit::Move, row, false, {}, up})) calls->setCurrentRow(up ? row - 1 : row + 1);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        if (item->flags() & Qt::ItemIsEditable) calls->editItem(item);
        return true;
    }
    return false;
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
    std::vector<double> args = drag.args;
    const double value = args[static_cast<std::size_t>(drag.argument)] + dx * DragStep(kind, drag.argument);
    args[static_cast<std::size_t>(drag.argument)] = std::round(value * 100) / 100;
    EditOrSayWhy({ListingEdit::Arguments, drag.row, false, args});
    return true;
}
