#include "TransformWindow.h"

#include "app/ListingEditor.h"
#include "app/MatrixView.h"
#include "app/WindowPlacement.h"
#include "render/record/CallListing.h"
#include "render/record/LineDetails.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Large enough to be read from the back of a lecture hall; the zoom makes it
// larger still.
const int kFontPixels = ListingFontPixels(0);

// The state calls are set apart from the matrix and drawing calls in this
// colour.
const QColor kMuted(118, 118, 118);

// The item data that marks a state line.
constexpr int kStateRole = Qt::UserRole;

QSettings Settings() { return QSettings(QStringLiteral("wuerfelgeometrik"), QStringLiteral("wuerfelgeometrik")); }

// The listing: a list whose changed line is painted again alone. A plain
// list lays all its lines out anew, and paints them all, at every change of
// a line's text; with one size for all lines (its grid's, which ShowCalls
// sets) a new text needs no new layout.
class CallList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override
    {
        if (uniformItemSizes() && !roles.isEmpty() && !roles.contains(Qt::SizeHintRole) &&
            !roles.contains(Qt::FontRole))
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        else
            QListWidget::dataChanged(topLeft, bottomRight, roles);
    }
};

// A label's text, set where it changed: shown holds what it shows (the
// details are written at every frame, and most of the time they stay).
void SetText(QLabel* label, std::string& shown, std::string text)
{
    if (text == shown) return;
    label->setText(QString::fromStdString(text));
    shown = std::move(text);
}

}  // namespace

TransformWindow::TransformWindow(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Transformationen"));
    // Opened from the keyboard, it leaves the focus where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Editor = new ListingEditor(this);

    // F1 from anywhere in the program, also from a spin field, which never
    // sees the key.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), owner);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, &TransformWindow::Toggle);
}

TransformWindow::~TransformWindow()
{
    if (Calls) SaveSettings();
}

void TransformWindow::Build()
{
    QFont plain = font();
    plain.setPixelSize(kFontPixels);
    setFont(plain);

    StateShown = new QCheckBox(QStringLiteral("Zustand zeigen"), this);
    StateShown->setChecked(true);
    StateShown->setToolTip(QStringLiteral("glClear und die Zustandsaufrufe (grau) in der Liste zeigen"));
    Calls = new CallList(this);
    Calls->setSelectionMode(QAbstractItemView::SingleSelection);
    // All lines one size, a grid's (ShowCalls gives it the width of the
    // longest): a changed line is then painted again without the whole list
    // being measured anew. Long lines scroll sideways.
    Calls->setUniformItemSizes(true);
    Calls->setTextElideMode(Qt::ElideNone);
    Calls->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Sideways by pixels: by items, a list of one column has no sideways
    // range at all.
    Calls->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Calls->viewport()->installEventFilter(this);

    // The details of the selected line, scrolled when the window is small.
    auto* details = new QWidget();
    MatrixCaption = new QLabel(details);
    MatrixCaption->setWordWrap(true);
    MatrixCaption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    OwnPart = new QWidget(details);
    OwnCaption = new QLabel(OwnPart);
    Before = new MatrixView(OwnPart);
    // The captions that name no matrix mode, the same for every call.
    const OwnMatrixCaptions captions = OwnCaptions(RecordedCall{});
    auto* ownCaption = new QLabel(QString::fromStdString(captions.own), OwnPart);
    Own = new MatrixView(OwnPart);
    auto* afterCaption = new QLabel(QString::fromStdString(captions.after), OwnPart);
    After = new MatrixView(OwnPart);
    auto* own = new QVBoxLayout(OwnPart);
    own->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{OwnCaption, Before, ownCaption, Own, afterCaption, After})
        own->addWidget(w);
    auto* modelviewCaption = new QLabel(QStringLiteral("Modelview-Matrix"), details);
    Modelview = new MatrixView(details);
    auto* projectionCaption = new QLabel(QStringLiteral("Projektionsmatrix"), details);
    Projection = new MatrixView(details);
    Viewport = new QLabel(details);
    StateText = new QLabel(details);
    StateText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* column = new QVBoxLayout(details);
    for (QWidget* w : std::initializer_list<QWidget*>{MatrixCaption, OwnPart, modelviewCaption, Modelview,
                                                      projectionCaption, Projection, Viewport, StateText})
        column->addWidget(w);
    column->addStretch(1);
    Details = new QScrollArea(this);
    Details->setWidget(details);
    Details->setWidgetResizable(true);
    Details->viewport()->installEventFilter(this);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(Calls);
    split->addWidget(Details);
    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    PauseButton = new QPushButton(QStringLiteral("Anhalten"), this);
    StepButton = new QPushButton(QStringLiteral("Schritt"), this);
    StepButton->setEnabled(false);
    CopyButton = new QPushButton(QStringLiteral("Kopieren"), this);
    for (QPushButton* b : {PauseButton, StepButton, CopyButton}) b->setAutoDefault(false);
    Editor->Attach(Calls, this);

    auto* clock = new QHBoxLayout();
    clock->addWidget(PauseButton);
    clock->addWidget(StepButton);
    clock->addStretch(1);
    clock->addWidget(Editor->ResetButton);
    // With two screens: the listing on the screen without the picture (the
    // teacher's laptop beside the projector) or beside the picture.
    OtherScreen = new QCheckBox(QStringLiteral("Liste auf dem anderen Bildschirm"), this);
    OtherScreen->setChecked(Settings().value(QStringLiteral("Transformationen/otherScreen"), true).toBool());
    OtherScreen->setToolTip(
        QStringLiteral("Aus: die Liste steht auf dem Bildschirm des Hauptfensters, neben dessen Bedienelementen"));
    ShowScreenChoice();

    auto* more = new QHBoxLayout();
    more->addWidget(StateShown);
    more->addWidget(OtherScreen);
    more->addStretch(1);
    more->addWidget(CopyButton);
    auto* all = new QVBoxLayout(this);
    all->addLayout(clock);
    all->addWidget(split, 1);
    all->addLayout(more);

    connect(Calls, &QListWidget::itemSelectionChanged, this, [this] {
        ShowDetails();
        emit LineSelected(SelectedRow());
    });
    connect(StateShown, &QCheckBox::toggled, this, [this] { ShowStateLines(); });
    connect(PauseButton, &QPushButton::clicked, this, &TransformWindow::PauseClicked);
    connect(StepButton, &QPushButton::clicked, this, &TransformWindow::StepClicked);
    connect(CopyButton, &QPushButton::clicked, this, &TransformWindow::CopyClick);
    // The choice moves the window at once to where it opens with it.
    connect(OtherScreen, &QCheckBox::toggled, this, [this](bool other) {
        Settings().setValue(QStringLiteral("Transformationen/otherScreen"), other);
        Place(isVisible(), false);
    });
    connect(qApp, &QGuiApplication::screenAdded, this, &TransformWindow::ShowScreenChoice);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TransformWindow::ShowScreenChoice);

    setMinimumSize(kPlaceMinWidth, kPlaceMinHeight);
    zoomStep = std::clamp(Settings().value(QStringLiteral("Transformationen/zoom"), 0).toInt(), kZoomMin, kZoomMax);
    ApplyZoom();
    Place();
    ShowDetails();
}

QRect TransformWindow::Placement(bool framed, bool kept) const
{
    // Until the window manager has framed the window its frame is guessed;
    // once it has, the place is worked out again with the frame it has.
    PlaceFrame frame;
    if (framed) {
        const QRect outer = frameGeometry(), inner = geometry();
        frame = {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                 outer.bottom() - inner.bottom()};
    }
    std::vector<PlaceScreen> screens;
    int main = 0;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (QScreen* s : all) {
        const QRect a = s->availableGeometry();
        if (s == parentWidget()->screen()) main = static_cast<int>(screens.size());
        screens.push_back({{a.x(), a.y(), a.width(), a.height()}, s->devicePixelRatio()});
    }
    PlaceWish wish;
    if (KeepFree) wish.keepFree = KeepFree();
    wish.width = MatrixWidth();
    // The buttons, a dozen lines of the listing and a matrix of the details
    // at the normal size; the zoom wants more.
    wish.height = 400 * FontPixels(zoomStep) / kFontPixels;
    wish.otherScreen = OtherScreen->isChecked();
    const QRect keptPlace = Settings().value(QStringLiteral("Transformationen/geometry")).toRect();
    const PlaceRect r = kept && keptPlace.isValid()
                            ? KeptPlacement({keptPlace.x(), keptPlace.y(), keptPlace.width(), keptPlace.height()},
                                            screens, main, frame, wish)
                            : FirstPlacement(screens, main, frame, wish);
    return {r.x, r.y, r.width, r.height};
}

void TransformWindow::Place(bool framed, bool kept)
{
    const QRect r = Placement(framed, kept);
    if (r != geometry()) setGeometry(r);
}

int TransformWindow::MatrixWidth() const
{
    // A matrix, the margins of the details' column, the scroll area's frame
    // and its scroll bar, and the window's own margins.
    const QMargins column = Details->widget()->layout()->contentsMargins();
    const QMargins all = layout()->contentsMargins();
    return Modelview->minimumWidth() + column.left() + column.right() + 2 * Details->frameWidth() +
           Details->verticalScrollBar()->sizeHint().width() + all.left() + all.right();
}

void TransformWindow::ShowScreenChoice()
{
    if (OtherScreen) OtherScreen->setVisible(QGuiApplication::screens().size() > 1);
}

void TransformWindow::SaveSettings() const
{
    QSettings s = Settings();
    s.setValue(QStringLiteral("Transformationen/geometry"), geometry());
    s.setValue(QStringLiteral("Transformationen/zoom"), zoomStep);
}

void TransformWindow::SetZoom(int step)
{
    const int wanted = std::clamp(step, kZoomMin, kZoomMax);
    if (wanted == zoomStep || !Calls) return;
    zoomStep = wanted;
    ApplyZoom();
    SaveSettings();
}

int TransformWindow::FontPixels(int step) { return ListingFontPixels(step); }

void TransformWindow::ApplyZoom()
{
    const int pixels = FontPixels(zoomStep);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(pixels);
    QFont plain = font();
    plain.setPixelSize(pixels);
    Calls->setFont(fixed);
    for (MatrixView* m : {Before, Own, After, Modelview, Projection}) m->SetCellFont(fixed);
    Details->widget()->setFont(plain);
    Viewport->setFont(fixed);
    StateText->setFont(fixed);
    if (shown) ShowCalls();
    // The chosen line stays in view at the new size.
    const int row = SelectedRow();
    if (QListWidgetItem* selected = row >= 0 ? Calls->item(row) : nullptr) Calls->scrollToItem(selected);
}

void TransformWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes it; Ctrl with plus, minus and 0 zoom, as in every
    // reader program. The keys reach it from whichever of its parts has the
    // keyboard and does not use them itself.
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        hide();
        return;
    }
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key == Qt::Key_Plus || key == Qt::Key_Equal) return SetZoom(zoomStep + 1);
        if (key == Qt::Key_Minus) return SetZoom(zoomStep - 1);
        if (key == Qt::Key_0) return SetZoom(0);
    }
    QWidget::keyPressEvent(event);
}

bool TransformWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl and the wheel zoom, over the listing and over the details.
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            if (delta != 0) SetZoom(zoomStep + (delta > 0 ? 1 : -1));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TransformWindow::Toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    // The widgets are made when the window is first opened: a program that
    // never opens it pays nothing for them.
    const bool first = !Calls;
    if (first) Build();
    show();
    // Placed again once the window manager has framed it, when its frame is
    // larger than the guessed one on a side or leaves the screen: the window
    // would reach beyond its room, over a part of the main window it leaves
    // free or beyond the screen's edge.
    if (first)
        QTimer::singleShot(300, this, [this] {
            if (!isVisible()) return;
            const QRect outer = frameGeometry(), inner = geometry();
            const PlaceFrame guessed;
            if (inner.left() - outer.left() > guessed.left || inner.top() - outer.top() > guessed.top ||
                outer.right() - inner.right() > guessed.right || outer.bottom() - inner.bottom() > guessed.bottom ||
                !screen()->availableGeometry().contains(outer))
                Place(true);
        });
    emit Opened();
}

bool TransformWindow::Showing() const { return Calls && isVisible(); }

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

void TransformWindow::ShowDetails()
{
    static const CallRecord kNone;
    const CallRecord& record = shown ? *shown : kNone;
    const int row = SelectedRow();
    SetText(MatrixCaption, shownTexts.heading, LineHeading(record, row));
    const int at = DetailRow(record, row);
    const RecordedCall* call = at >= 0 ? &record.Calls()[static_cast<std::size_t>(at)] : nullptr;
    Modelview->Show(call ? &call->modelview : nullptr);
    Projection->Show(call ? &call->projection : nullptr);
    SetText(Viewport, shownTexts.viewport, call ? ViewportText(*call) : std::string());
    std::string state = call ? "Zustand:\n" + StateInForceText(call->state) : std::string();
    if (!state.empty() && state.back() == '\n') state.pop_back();  // no empty line below it
    SetText(StateText, shownTexts.state, std::move(state));
    // For a selected matrix call: before × own = after.
    const std::optional<Matrix4> own = call && at == row ? OwnMatrix(*call) : std::nullopt;
    OwnPart->setVisible(own.has_value());
    if (!own) return;
    const auto index = static_cast<std::size_t>(at);
    const Matrix4 before = MatrixBefore(record, index);
    SetText(OwnCaption, shownTexts.own, OwnCaptions(*call).before);
    Before->Show(&before);
    Own->Show(&*own);
    After->Show(&MatrixAfter(*call));
}

void TransformWindow::ShowPaused(bool paused)
{
    if (!PauseButton) return;
    PauseButton->setText(paused ? QStringLiteral("Weiter") : QStringLiteral("Anhalten"));
    StepButton->setEnabled(paused);
}

void TransformWindow::CopyClick() { QGuiApplication::clipboard()->setText(CopiedText()); }

void TransformWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimised by the window manager, it keeps the clock as it is.
    if (PauseButton && !event->spontaneous()) {
        SaveSettings();
        emit Closed();
    }
}
