// The window Transformationen: its widgets, made on first opening, their
// connections, and the state of its buttons.
#include "TransformWindow.h"

#include "app/ListingEditor.h"
#include "app/MatrixView.h"
#include "app/WrappingRow.h"
#include "app/state/texts/Texts.h"
#include "render/record/LineDetails.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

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

}  // namespace

TransformWindow::TransformWindow(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setWindowTitle(QString::fromUtf8(Text("listing.title")));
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

    StateShown = new QCheckBox(QString::fromUtf8(Text("listing.showState")), this);
    StateShown->setChecked(true);
    StateShown->setToolTip(QString::fromUtf8(Text("listing.showState.tip")));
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
    auto* modelviewCaption = new QLabel(QString::fromUtf8(Text("listing.matrix.modelview")), details);
    Modelview = new MatrixView(details);
    auto* projectionCaption = new QLabel(QString::fromUtf8(Text("listing.matrix.projection")), details);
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

    PauseButton = new QPushButton(QString::fromUtf8(Text("listing.pause")), this);
    StepButton = new QPushButton(QString::fromUtf8(Text("listing.step")), this);
    StepButton->setEnabled(false);
    CopyButton = new QPushButton(QString::fromUtf8(Text("listing.copy")), this);
    for (QPushButton* b : {PauseButton, StepButton, CopyButton}) b->setAutoDefault(false);
    Editor->Attach(Calls, this);

    // The rows of buttons wrap in a narrow window (a small screen at a high
    // ratio), each button shown whole.
    auto* clock = new WrappingRow();
    clock->AddAtLeft(PauseButton);
    clock->AddAtLeft(StepButton);
    clock->AddAtRight(Editor->ResetButton);
    // With two screens: the listing on the screen without the picture (the
    // teacher's laptop beside the projector) or beside the picture.
    OtherScreen = new QCheckBox(QString::fromUtf8(Text("listing.otherScreen")), this);
    OtherScreen->setChecked(Settings().value(QStringLiteral("Transformationen/otherScreen"), true).toBool());
    OtherScreen->setToolTip(QString::fromUtf8(Text("listing.otherScreen.tip")));
    ShowScreenChoice();

    auto* more = new WrappingRow();
    more->AddAtLeft(StateShown);
    more->AddAtLeft(OtherScreen);
    more->AddAtRight(CopyButton);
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

void TransformWindow::ShowPaused(bool paused)
{
    if (!PauseButton) return;
    PauseButton->setText(QString::fromUtf8(paused ? Text("listing.resume") : Text("listing.pause")));
    StepButton->setEnabled(paused);
}

void TransformWindow::CopyClick() { QGuiApplication::clipboard()->setText(CopiedText()); }
