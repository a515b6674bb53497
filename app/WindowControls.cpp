/*
 * Builds the panels, fields and menus over the picture from tables of captions, places and ranges,
 * then lays them out and moves the keyboard focus among them. CreateControls comes first: layout,
 * raising, focus and the value fields all work through the pointers it stores. CreateMenu fills
 * the arrays behind the named example menus and items. Panels is the shared list for fonts,
 * raising and a change of pixel ratio, while SetTabOrder and MoveFocus both start from FocusStops.
 */
#include "WindowControls.h"

#include "app/MenuKeys.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"
#include "app/state/ControlCaptions.h"
#include "app/state/ExampleChoice.h"
#include "app/state/MenuTexts.h"
#include "app/state/FocusCycle.h"
#include "app/state/ValueFields.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include <algorithm>
#include <string_view>

QFont ArialPixels(int pixels)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    return f;
}

namespace {

// A panel with a raised bevel, opaque in the button-face colour.
void MakePanel(QFrame* f)
{
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(1);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    f->setPalette(p);
    // A child widget does not fill its own background by default; this makes it paint the Window
    // colour set above.
    f->setAutoFillBackground(true);
}

QRect ToQRect(const PanelRect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); }

ControlLayout ToControlLayout(const PanelLayout& p)
{
    // The values go in by position, in the member order of ControlLayout. All four are QRect, so
    // two swapped entries would still compile.
    return {ToQRect(p.Panel1), ToQRect(p.Panel2), ToQRect(p.RadioGroup1), ToQRect(p.RadioGroup2)};
}

// The controls as the design places them, each made, placed and set in that
// order.
QString Caption(PanelControl c) { return QString::fromLatin1(ControlCaption(c)); }

RadioGroup* NewRadioGroup(const RadioGroupCaptions& captions, QWidget* parent, const QRect& at)
{
    QStringList items;
    for (const char* item : captions.Items) items << QString::fromLatin1(item);
    auto* g = new RadioGroup(QString::fromLatin1(captions.Title), items, parent);
    g->setGeometry(at);
    g->SetItemIndex(0);
    QPalette p = g->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    g->setPalette(p);
    g->setAutoFillBackground(true);
    return g;
}

QFrame* NewPanel(QWidget* parent, const QRect& at)
{
    auto* f = new QFrame(parent);
    MakePanel(f);
    f->setGeometry(at);
    return f;
}

QLabel* NewLabel(PanelControl c, QWidget* parent)
{
    auto* l = new QLabel(Caption(c), parent);
    const PanelRect& at = PlaceOf(c).At;
    // Only the corner comes from the table; the size follows from adjustSize in CreateControls,
    // once the label has its font.
    l->move(at.Left, at.Top);
    return l;
}

// The two keys must name the same control: field picks the range and start value, c the place.
SpinEdit* NewSpinEdit(ValueField field, PanelControl c, QWidget* parent)
{
    const ValueFieldInfo& info = FieldInfo(field);
    auto* e = new SpinEdit(parent);
    e->setGeometry(ToQRect(PlaceOf(c).At));
    e->SetRange(info.Range.Min, info.Range.Max);
    e->SetValue(info.Start);
    return e;
}

QCheckBox* NewCheckBox(PanelControl c, QWidget* parent, bool checked)
{
    auto* box = new QCheckBox(Caption(c), parent);
    box->setGeometry(ToQRect(PlaceOf(c).At));
    box->setChecked(checked);
    return box;
}

}  // namespace

ControlLayout ComputeLayout(QSize outer) { return ToControlLayout(LayoutPanels(outer.width(), outer.height())); }

// TForm1 connects its handlers after this call, so the start values and check marks set here reach
// none of them.
void WindowControls::CreateControls(QWidget* client)
{
    const QFont controlFont = ArialPixels(13);

    const ControlLayout design = ToControlLayout(DesignPanels());
    RadioGroup1 = NewRadioGroup(MotionGroup(), client, design.RadioGroup1);
    RadioGroup2 = NewRadioGroup(ProjectionGroup(), client, design.RadioGroup2);

    // The controls inside a panel are its children, so their places count from the panel's corner,
    // not from the client area's.
    Panel1 = NewPanel(client, design.Panel1);
    Label1 = NewLabel(PanelControl::Label1, Panel1);
    SpinEdit1 = NewSpinEdit(ValueField::SpinEdit1, PanelControl::SpinEdit1, Panel1);
    CheckBox1 = NewCheckBox(PanelControl::CheckBox1, Panel1, kAxesBoxChecked);
    CheckBox2 = NewCheckBox(PanelControl::CheckBox2, Panel1, kMotionBoxChecked);

    Panel2 = NewPanel(client, design.Panel2);
    Label2 = NewLabel(PanelControl::Label2, Panel2);
    Label4 = NewLabel(PanelControl::Label4, Panel2);
    Label3 = NewLabel(PanelControl::Label3, Panel2);
    Wert1 = NewSpinEdit(ValueField::Wert1, PanelControl::Wert1, Panel2);
    Wert2 = NewSpinEdit(ValueField::Wert2, PanelControl::Wert2, Panel2);
    Wert3 = NewSpinEdit(ValueField::Wert3, PanelControl::Wert3, Panel2);

    Panel = new QLabel(QString::fromLatin1(ControlCaption(PanelControl::Caption)), Panel2);
    // QLabel derives from QFrame, so the caption can take the same bevel and fill as a panel.
    MakePanel(Panel);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setGeometry(ToQRect(PlaceOf(PanelControl::Caption).At));

    // Every control in the 13-pixel Arial; labels size themselves to their text.
    for (QWidget* w : Panels()) {
        w->setFont(controlFont);
        // findChildren searches at every depth, so the widgets nested inside a group or a spin
        // field get the font too.
        for (QWidget* c : w->findChildren<QWidget*>()) c->setFont(controlFont);
    }
    // This has to follow the fonts, since a label's size is worked out from the font it has at
    // that moment.
    for (QLabel* l : {Label1, Label2, Label3, Label4}) l->adjustSize();

    // Native child windows, so that they lie above the native picture window.
    for (QWidget* w : Panels()) w->setAttribute(Qt::WA_NativeWindow);
    RaiseControls();
}

QString WithAccessKey(const char* latin1, char key)
{
    const std::string_view text(latin1);
    const std::size_t at = AccessKeyAt(text, key);
    QString marked;
    // With "A & B" and the key found at 0 the result is "&A && B": one mark before the A, and the
    // caption's own sign doubled. A position at or past the end of the text matches no character,
    // and nothing is marked.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const QChar c = QChar::fromLatin1(text[i]);
        if (i == at) marked += u'&';
        if (c == u'&') marked += u'&';
        marked += c;
    }
    return marked;
}

void WindowControls::CreateMenu(QMenuBar* bar)
{
    MainMenu1 = bar;
    // Set explicitly, because the main window's own 19-pixel Arial would otherwise pass down to
    // the bar.
    MainMenu1->setFont(QApplication::font("QMenuBar"));

    // The example menus and their items, as the table of the examples lists
    // them, each with its access key.
    for (const ExampleMenuInfo& m : kExampleMenus) {
        QMenu* menu = MainMenu1->addMenu(WithAccessKey(ExampleMenuTitle(m), m.AccessKey));
        // Fall1bis and the other named menus are references to elements of this array, so storing
        // the pointer here sets them as well; the same holds for the items below.
        ExampleMenus[Index(m.Menu)] = menu;
        // The whole table is searched for each menu, so items of one menu need not stand together
        // in it; within a menu they keep the table's order.
        for (const ExampleInfo& e : kExamples)
            if (e.Menu == m.Menu) ExampleItems[Index(e.Item)] = menu->addAction(WithAccessKey(ExampleMenuText(e), e.AccessKey));
    }

    // The empty entry chooses nothing; the arrow keys pass over it.
    Fall51bis = MainMenu1->addAction(QString());
    Fall51bis->setEnabled(false);
    Ende1 = MainMenu1->addAction(WithAccessKey(EndEntryTitle(), kEndEntry.AccessKey));

    MenuKeys = MenuKeyStyle::SetUp(MainMenu1);
}

void WindowControls::PlaceControls(const ControlLayout& l)
{
    // The controls inside a panel move with it and keep their places in it.
    Panel1->setGeometry(l.Panel1);
    Panel2->setGeometry(l.Panel2);
    RadioGroup1->setGeometry(l.RadioGroup1);
    RadioGroup2->setGeometry(l.RadioGroup2);
}

// The order matters to RaiseControls: the panel raised last, Panel2, ends up on top where panels
// overlap.
std::array<QWidget*, 4> WindowControls::Panels() const { return {RadioGroup1, RadioGroup2, Panel1, Panel2}; }

void WindowControls::RaiseControls()
{
    for (QWidget* w : Panels()) w->raise();
}

void WindowControls::PlaceControlsForRatio(qreal ratio)
{
    // A stored ratio of 0 means none has been seen yet. For the calls 1, 1, 1.5 the first is only
    // noted, the second returns here, and the third renews the panels' geometry.
    if (ratio == controlsRatio) return;
    const bool first = controlsRatio == 0;
    controlsRatio = ratio;
    if (first) return;
    // The toolkit keeps a native child window's size and place in device
    // pixels of the old ratio until its geometry changes: change it and put
    // it back, so that the window system moves and sizes it for the new one.
    for (QWidget* w : Panels()) {
        const QRect g = w->geometry();
        // Setting an unchanged geometry does nothing, hence the detour: a panel of 200 by 100
        // becomes 201 by 101 and then 200 by 100 again.
        w->setGeometry(g.adjusted(0, 0, 1, 1));
        w->setGeometry(g);
    }
}

void WindowControls::SetTabOrder()
{
    // Every item of a radio group, the text part of a spin field.
    QList<QWidget*> order;
    // Stops made of several widgets are taken apart here, because Qt's chain links the widgets
    // that hold the focus themselves. A group therefore adds all its items, although MoveFocus
    // stops at it once.
    for (QWidget* stop : FocusStops()) {
        if (auto* g = qobject_cast<RadioGroup*>(stop))
            for (int i = 0; i < g->Count(); ++i) order << g->Item(i);
        else if (auto* field = qobject_cast<SpinEdit*>(stop))
            order << field->Edit();
        else
            order << stop;
    }
    // Each call links one neighbouring pair, so three widgets take two calls; the order must run
    // from front to back.
    for (int i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

QWidget* WindowControls::StopWidget(FocusStop stop) const
{
    switch (stop) {
    case FocusStop::RadioGroup1: return RadioGroup1;
    case FocusStop::RadioGroup2: return RadioGroup2;
    case FocusStop::SpinEdit1: return SpinEdit1;
    case FocusStop::CheckBox1: return CheckBox1;
    case FocusStop::CheckBox2: return CheckBox2;
    case FocusStop::Wert1: return Wert1;
    case FocusStop::Wert2: return Wert2;
    case FocusStop::Wert3: return Wert3;
    }
    // A new stop needs its case above, as MoveFocus sets the focus on the result without a test
    // for null.
    return nullptr;
}

QList<QWidget*> WindowControls::FocusStops() const
{
    QList<QWidget*> stops;
    // The cast relies on the stops being numbered from 0 without gaps; their numbers are the order
    // of the list.
    for (std::size_t i = 0; i < kFocusStopCount; ++i) stops << StopWidget(static_cast<FocusStop>(i));
    return stops;
}

void WindowControls::MoveFocus(QWidget* current, bool next)
{
    const QList<QWidget*> stops = FocusStops();
    // The search runs while at is negative, so kNoStop must be negative too. It remains when the
    // focus is nowhere or outside the stops, and NextFocusStop then decides where to begin.
    int at = kNoStop;
    // The focus usually sits in a part of a stop, such as the edit of a spin field, so an ancestor
    // of the focused widget counts as a match.
    for (qsizetype i = 0; i < stops.size() && at < 0; ++i)
        if (current && (stops[i] == current || stops[i]->isAncestorOf(current))) at = static_cast<int>(i);
    QWidget* target = StopWidget(NextFocusStop(at, next));
    // A group hands the focus to its selected item; an index of -1 is raised to 0, the first item.
    if (auto* g = qobject_cast<RadioGroup*>(target)) target = g->Item(std::max(g->ItemIndex(), 0));
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

SpinEdit* WindowControls::Field(ValueField field) const
{
    switch (field) {
    case ValueField::SpinEdit1: return SpinEdit1;
    case ValueField::Wert1: return Wert1;
    case ValueField::Wert2: return Wert2;
    case ValueField::Wert3: return Wert3;
    }
    // A new value field needs its case above, since WriteMenuStartValues uses the result at once.
    return nullptr;
}

void WindowControls::WriteMenuStartValues(ExampleMenu menu)
{
    // OpenExampleMenu decides which fields get which values; the callback only writes each one it
    // is given into its spin field.
    OpenExampleMenu(menu, [this](ValueField f, std::int32_t v) { Field(f)->SetValue(v); });
}
