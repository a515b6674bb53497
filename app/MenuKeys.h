// The menu bar from the keyboard, as desktop programs have it. Alt with a
// menu's access key opens that menu; F10, or Alt pressed and released alone,
// puts the keyboard on the menu bar with its first menu highlighted and no
// menu open; there the arrow keys move between the menus and their items,
// Enter (or Down) opens and chooses, a menu's key alone opens it, and Escape
// closes the open menu and then gives the keyboard back to the control that
// had it. The access keys are underlined while Alt is held and while the bar
// has the keyboard, and not otherwise.
//
// The toolkit's menu bar does the moving and choosing (the texts carry their
// keys marked with "&", see WindowControls). What it lacks is given here by a
// style for the bar and its menus: the keyboard mode switched on whatever the
// desktop's style says, the highlighted menu drawn while the bar has the
// keyboard (the plain style draws it only while its menu is open), the
// underlines only then and with Alt held (the plain style always draws them),
// and F10.
#pragma once

#include <QPointer>
#include <QProxyStyle>

class QMenuBar;

class MenuKeyStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Gives the bar and the menus it has now this style (the application's
    // style with the changes above), and F10 to the bar's window, which owns
    // the style.
    static MenuKeyStyle* SetUp(QMenuBar* bar);

    // Whether the access keys are shown: Alt held, or the bar has the keyboard.
    bool AccessKeysShown() const { return altHeld || BarHasKeyboard(); }
    // The bar has the keyboard: from F10 or Alt alone until Escape or a
    // choice, also while a menu it opened from the keyboard is open.
    bool BarHasKeyboard() const;
    // F10: the keyboard to the menu bar, or back from it when it has it.
    void ToggleBarKeyboard();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

protected:
    // Follows Alt (every key event of the program passes here).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MenuKeyStyle(QMenuBar* bar);
    void SetAltHeld(bool held);

    QPointer<QMenuBar> bar;
    bool altHeld = false;
};
