#include "MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleOptionMenuItem>

MenuKeyStyle::MenuKeyStyle(QMenuBar* b) : QProxyStyle(QApplication::style()->name()), bar(b)
{
    // Parented to the window, which deletes it after the bar and its menus:
    // a widget reads its style until it is gone.
    setParent(b->window());
    qApp->installEventFilter(this);
}

MenuKeyStyle* MenuKeyStyle::SetUp(QMenuBar* bar)
{
    auto* style = new MenuKeyStyle(bar);
    bar->setStyle(style);
    for (QAction* a : bar->actions())
        if (QMenu* menu = a->menu()) menu->setStyle(style);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, style, &MenuKeyStyle::ToggleBarKeyboard);
    return style;
}

bool MenuKeyStyle::BarHasKeyboard() const
{
    // The bar takes no focus from a click: it has it only in its keyboard
    // mode, and keeps it while a menu it opened is open.
    return bar && QApplication::focusWidget() == bar;
}

void MenuKeyStyle::ToggleBarKeyboard()
{
    if (!bar || !bar->isVisible()) return;
    // The bar's own switch to and from its keyboard mode is a tap of Alt:
    // Alt pressed (the bar sees it in the window as the shortcuts are looked
    // up) and Alt released with no other key, click or change of focus
    // between. F10 is that tap.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar->parentWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(bar, &release);
}

int MenuKeyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_MenuBar_AltKeyNavigation: return 1;
    case SH_UnderlineShortcut: return AccessKeysShown() ? 1 : 0;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void MenuKeyStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item && widget == bar && (item->state & State_Selected) && BarHasKeyboard()) {
        // The menu the keyboard is on, drawn as the menu that is open.
        QStyleOptionMenuItem highlighted = *item;
        highlighted.state |= State_Sunken;
        QProxyStyle::drawControl(element, &highlighted, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

bool MenuKeyStyle::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Keys of the bar's window and its menus; Alt held in another window
        // of the program underlines nothing here.
        const auto* receiver = qobject_cast<QWidget*>(watched);
        if (!bar || !receiver || (receiver->window() != bar->window() && !qobject_cast<const QMenu*>(receiver))) break;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt)
            SetAltHeld(event->type() == QEvent::KeyPress);
        else
            SetAltHeld(key->modifiers() & Qt::AltModifier);
        break;
    }
    case QEvent::WindowDeactivate:
        // Alt released in another window (Alt+Tab) is never seen here.
        if (bar && watched == bar->window()) SetAltHeld(false);
        break;
    default: break;
    }
    return false;
}

void MenuKeyStyle::SetAltHeld(bool held)
{
    if (held == altHeld) return;
    altHeld = held;
    if (!bar) return;
    bar->update();
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->update();
}
