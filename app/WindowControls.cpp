#include "WindowControls.h"

#include "app/MenuKeys.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"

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
    f->setAutoFillBackground(true);
}

// The controls as the design places them, each made, placed and set in that
// order.
RadioGroup* NewRadioGroup(const QString& title, const QStringList& items, QWidget* parent, const QRect& at)
{
    auto* g = new RadioGroup(title, items, parent);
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

QLabel* NewLabel(const QString& text, QWidget* parent, QPoint at)
{
    auto* l = new QLabel(text, parent);
    l->move(at);
    return l;
}

SpinEdit* NewSpinEdit(QWidget* parent, const QRect& at, int value)
{
    auto* e = new SpinEdit(parent);
    e->setGeometry(at);
    e->SetValue(value);
    return e;
}

QCheckBox* NewCheckBox(const QString& text, QWidget* parent, const QRect& at, bool checked)
{
    auto* c = new QCheckBox(text, parent);
    c->setGeometry(at);
    c->setChecked(checked);
    return c;
}

}  // namespace

ControlLayout ComputeLayout(QSize outer)
{
    const int H = outer.height(), W = outer.width();
    ControlLayout l;
    l.Panel1.setSize(QSize(201, 89));
    l.Panel2.setSize(QSize(193, 145));
    l.RadioGroup1.setSize(QSize(201, 105));
    l.RadioGroup2.setSize(QSize(201, 57));
    l.Panel1.moveTopLeft(
        QPoint(25, H - (l.RadioGroup2.height() + 70 + 10 + l.RadioGroup1.height() + 10 + l.Panel1.height())));
    l.Panel2.moveTopLeft(QPoint(W - (l.Panel2.width() + 25), H - (l.Panel2.height() + 70)));
    l.RadioGroup1.moveTopLeft(QPoint(25, H - (l.RadioGroup2.height() + 70 + 10 + l.RadioGroup1.height())));
    l.RadioGroup2.moveTopLeft(QPoint(25, H - (l.RadioGroup2.height() + 70)));
    return l;
}

void WindowControls::CreateControls(QWidget* client)
{
    const QFont controlFont = ArialPixels(13);

    RadioGroup1 = NewRadioGroup(
        QStringLiteral("Bewegungen"),
        {QStringLiteral("keine Bewegung"), QStringLiteral("Bewegung, x-Achse"), QStringLiteral("Bewegung, y-Achse"),
         QStringLiteral("Bewegung, z-Achse"), QStringLiteral("Bewegung, alle Achsen")},
        client, {24, 496, 201, 105});
    RadioGroup2 = NewRadioGroup(QStringLiteral("Projektionsart"),
                                {QStringLiteral("Perspektivprojektion"), QStringLiteral("Parallelprojektion")}, client,
                                {24, 608, 201, 57});

    Panel1 = NewPanel(client, {24, 400, 201, 89});
    Label1 = NewLabel(QStringLiteral("Geschwindigkeit"), Panel1, {80, 33});
    SpinEdit1 = NewSpinEdit(Panel1, {8, 31, 65, 26}, 1);
    CheckBox1 = NewCheckBox(QStringLiteral("Koordinatenachsen ein / aus"), Panel1, {8, 8, 185, 17}, false);
    CheckBox2 = NewCheckBox(QStringLiteral("Bewegung aus / ein"), Panel1, {8, 64, 169, 17}, true);

    Panel2 = NewPanel(client, {800, 528, 193, 145});
    Label2 = NewLabel(QStringLiteral("Value1= "), Panel2, {16, 48});
    Label4 = NewLabel(QStringLiteral("Value3="), Panel2, {16, 112});
    Label3 = NewLabel(QStringLiteral("Value2="), Panel2, {16, 80});
    Wert1 = NewSpinEdit(Panel2, {120, 48, 65, 26}, 0);
    Wert1->SetRange(-20, 6);
    Wert2 = NewSpinEdit(Panel2, {120, 80, 65, 26}, 0);
    Wert3 = NewSpinEdit(Panel2, {120, 112, 65, 26}, 0);

    Panel = new QLabel(QStringLiteral("Panel"), Panel2);
    MakePanel(Panel);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setGeometry(16, 16, 169, 25);

    // Every control in the 13-pixel Arial; labels size themselves to their text.
    for (QWidget* w : Panels()) {
        w->setFont(controlFont);
        for (QWidget* c : w->findChildren<QWidget*>()) c->setFont(controlFont);
    }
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
    MainMenu1->setFont(QApplication::font("QMenuBar"));

    // The example menus and their items, as the table of the examples lists
    // them, each with its access key.
    for (const ExampleMenuInfo& m : kExampleMenus) {
        QMenu* menu = MainMenu1->addMenu(WithAccessKey(m.Title, m.AccessKey));
        ExampleMenus[Index(m.Menu)] = menu;
        for (const ExampleInfo& e : kExamples)
            if (e.Menu == m.Menu) ExampleItems[Index(e.Item)] = menu->addAction(WithAccessKey(e.MenuText, e.AccessKey));
    }

    // The empty entry chooses nothing; the arrow keys pass over it.
    Fall51bis = MainMenu1->addAction(QString());
    Fall51bis->setEnabled(false);
    Ende1 = MainMenu1->addAction(WithAccessKey(kEndEntry.Title, kEndEntry.AccessKey));

    MenuKeys = MenuKeyStyle::SetUp(MainMenu1);
}

void WindowControls::PlaceControls(const ControlLayout& l)
{
    Panel1->setGeometry(l.Panel1);
    Panel2->setGeometry(l.Panel2);
    RadioGroup1->setGeometry(l.RadioGroup1);
    RadioGroup2->setGeometry(l.RadioGroup2);
}

std::array<QWidget*, 4> WindowControls::Panels() const { return {RadioGroup1, RadioGroup2, Panel1, Panel2}; }

void WindowControls::RaiseControls()
{
    for (QWidget* w : Panels()) w->raise();
}

void WindowControls::PlaceControlsForRatio(qreal ratio)
{
    if (ratio == controlsRatio) return;
    const bool first = controlsRatio == 0;
    controlsRatio = ratio;
    if (first) return;
    // The toolkit keeps a native child window's size and place in device
    // pixels of the old ratio until its geometry changes: change it and put
    // it back, so that the window system moves and sizes it for the new one.
    for (QWidget* w : Panels()) {
        const QRect g = w->geometry();
        w->setGeometry(g.adjusted(0, 0, 1, 1));
        w->setGeometry(g);
    }
}

void WindowControls::SetTabOrder()
{
    QList<QWidget*> order;
    for (RadioGroup* g : {RadioGroup1, RadioGroup2})
        for (int i = 0; i < g->Count(); ++i) order << g->Item(i);
    order << SpinEdit1->Edit() << CheckBox1 << CheckBox2 << Wert1->Edit() << Wert2->Edit() << Wert3->Edit();
    for (int i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

QList<QWidget*> WindowControls::FocusStops() const
{
    return {RadioGroup1, RadioGroup2, SpinEdit1, CheckBox1, CheckBox2, Wert1, Wert2, Wert3};
}

void WindowControls::MoveFocus(QWidget* current, bool next)
{
    const QList<QWidget*> stops = FocusStops();
    qsizetype at = -1;
    for (qsizetype i = 0; i < stops.size() && at < 0; ++i)
        if (current && (stops[i] == current || stops[i]->isAncestorOf(current))) at = i;
    const qsizetype n = stops.size();
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    QWidget* target = stops[to];
    if (auto* g = qobject_cast<RadioGroup*>(target)) target = g->Item(std::max(g->ItemIndex(), 0));
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
