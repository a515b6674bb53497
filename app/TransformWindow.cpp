#include "TransformWindow.h"

#include "app/ListingEditor.h"
#include "render/record/CallListing.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Large enough to be read from the back of a lecture hall.
constexpr int kFontPixels = 15;

QTableWidget* MakeMatrixTable(QWidget* parent, const QFont& font)
{
    auto* t = new QTableWidget(4, 4, parent);
    t->setFont(font);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int cellWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("-0000.000")) + 12;
    const int cellHeight = QFontMetrics(font).height() + 8;
    for (int i = 0; i < 4; ++i) {
        t->setColumnWidth(i, cellWidth);
        t->setRowHeight(i, cellHeight);
        for (int j = 0; j < 4; ++j) {
            auto* item = new QTableWidgetItem();
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(i, j, item);
        }
    }
    t->setFixedSize(4 * cellWidth + 2 * t->frameWidth(), 4 * cellHeight + 2 * t->frameWidth());
    return t;
}

void ShowMatrix(QTableWidget* t, const Matrix4* m)
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const QString shown = m ? QString::fromStdString(MatrixCell(*m, row, col)) : QString();
            QTableWidgetItem* item = t->item(row, col);
            if (item->text() != shown) item->setText(shown);
        }
}

}  // namespace

TransformWindow::TransformWindow(QWidget* owner) : QWidget(owner, Qt::Window)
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

    // At the right edge of the screen, over the part of the picture that
    // the examples use least.
    resize(880, 640);
    if (QScreen* s = owner->screen()) {
        const QRect area = s->availableGeometry();
        move(area.right() - width() - 20, area.top() + 60);
    }
}

void TransformWindow::Build()
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(kFontPixels);
    QFont plain = font();
    plain.setPixelSize(kFontPixels);
    setFont(plain);

    auto* callsCaption = new QLabel(QStringLiteral("Aufrufe des letzten Bildes, in ihrer Reihenfolge"), this);
    Calls = new QListWidget(this);
    Calls->setFont(fixed);
    Calls->setSelectionMode(QAbstractItemView::SingleSelection);
    // All lines one size, the first line's (ShowCalls gives it the width of
    // the longest): a changed line is then painted again without the whole
    // list being measured anew. Long lines scroll sideways.
    Calls->setUniformItemSizes(true);
    Calls->setTextElideMode(Qt::ElideNone);
    Calls->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    MatrixCaption = new QLabel(this);
    auto* modelviewCaption = new QLabel(QStringLiteral("Modelview-Matrix"), this);
    Modelview = MakeMatrixTable(this, fixed);
    auto* projectionCaption = new QLabel(QStringLiteral("Projektionsmatrix"), this);
    Projection = MakeMatrixTable(this, fixed);
    Viewport = new QLabel(this);
    Viewport->setFont(fixed);

    PauseButton = new QPushButton(QStringLiteral("Anhalten"), this);
    StepButton = new QPushButton(QStringLiteral("Schritt"), this);
    StepButton->setEnabled(false);
    CopyButton = new QPushButton(QStringLiteral("Kopieren"), this);
    for (QPushButton* b : {PauseButton, StepButton, CopyButton}) b->setAutoDefault(false);
    Editor->Attach(Calls, this);

    auto* matrices = new QVBoxLayout();
    matrices->addWidget(MatrixCaption);
    matrices->addWidget(modelviewCaption);
    matrices->addWidget(Modelview);
    matrices->addWidget(projectionCaption);
    matrices->addWidget(Projection);
    matrices->addWidget(Viewport);
    matrices->addStretch(1);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(PauseButton);
    buttons->addWidget(StepButton);
    buttons->addWidget(Editor->ResetButton);
    buttons->addStretch(1);
    buttons->addWidget(CopyButton);

    auto* grid = new QGridLayout(this);
    grid->addWidget(callsCaption, 0, 0);
    grid->addWidget(Calls, 1, 0);
    grid->addLayout(matrices, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    MatrixCaption->setWordWrap(true);
    MatrixCaption->setFixedWidth(Modelview->width());

    connect(Calls, &QListWidget::currentRowChanged, this, [this](int row) {
        ShowMatrices();
        emit LineSelected(row);
    });
    connect(PauseButton, &QPushButton::clicked, this, &TransformWindow::PauseClicked);
    connect(StepButton, &QPushButton::clicked, this, &TransformWindow::StepClicked);
    connect(CopyButton, &QPushButton::clicked, this, &TransformWindow::CopyClick);

    ShowMatrices();
}

void TransformWindow::Toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    // The widgets are made when the window is first opened: a program that
    // never opens it pays nothing for them.
    if (!Calls) Build();
    show();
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

QString TransformWindow::ListingText() const { return QString::fromStdString(listing); }

void TransformWindow::ShowCalls()
{
    const std::vector<RecordedCall>& calls = shown->Calls();
    listing = shownChanges ? ::ListingText(*shown, *shownChanges) : ::ListingText(*shown);
    const int row = Calls->currentRow();
    const int count = static_cast<int>(calls.size());
    // The same lines are rewritten in place, and only where they changed, so
    // that the selection and the scroll position stay where they are and
    // only the changed lines are painted again.
    while (Calls->count() > count) delete Calls->takeItem(Calls->count() - 1);
    int longest = 0;
    for (int i = 0; i < count; ++i) {
        const QString line = QString::fromStdString(
            ListingLine(calls[static_cast<std::size_t>(i)], shownChanges ? shownChanges->NoteAt(i) : nullptr));
        longest = std::max(longest, static_cast<int>(line.size()));
        if (i < Calls->count()) {
            if (Calls->item(i)->text() != line) Calls->item(i)->setText(line);
        } else {
            Calls->addItem(line);
        }
    }
    if (count > 0) {
        // The font has one width for every character.
        const QFontMetrics metrics(Calls->font());
        const QSize size((longest + 2) * metrics.horizontalAdvance(QLatin1Char('0')), metrics.height() + 2);
        if (Calls->item(0)->sizeHint() != size) Calls->item(0)->setSizeHint(size);
    }
    if (row >= count) {
        const QSignalBlocker block(Calls);
        Calls->setCurrentRow(count - 1);
    }
    ShowMatrices();
}

void TransformWindow::ShowMatrices()
{
    static const std::vector<RecordedCall> kNone;
    const std::vector<RecordedCall>& calls = shown ? shown->Calls() : kNone;
    const int row = Calls->currentRow();
    const RecordedCall* call = nullptr;
    if (row >= 0 && row < static_cast<int>(calls.size())) {
        call = &calls[static_cast<std::size_t>(row)];
        MatrixCaption->setText(
            QStringLiteral("In Kraft bei Zeile %1:\n%2").arg(row + 1).arg(QString::fromStdString(CallText(*call))));
    } else if (!calls.empty()) {
        call = &calls.back();
        MatrixCaption->setText(QStringLiteral("In Kraft am Ende des Bildes\n(eine Zeile wählen)"));
    } else {
        MatrixCaption->setText(QStringLiteral("Noch kein Bild aufgezeichnet"));
    }
    ShowMatrix(Modelview, call ? &call->modelview : nullptr);
    ShowMatrix(Projection, call ? &call->projection : nullptr);
    Viewport->setText(call ? QString::fromStdString(ViewportText(*call)) : QString());
}

void TransformWindow::ShowPaused(bool paused)
{
    if (!PauseButton) return;
    PauseButton->setText(paused ? QStringLiteral("Weiter") : QStringLiteral("Anhalten"));
    StepButton->setEnabled(paused);
}

void TransformWindow::CopyClick() { QGuiApplication::clipboard()->setText(ListingText()); }

void TransformWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimised by the window manager, it keeps the clock as it is.
    if (PauseButton && !event->spontaneous()) emit Closed();
}
