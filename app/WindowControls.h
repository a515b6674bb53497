// The main window's controls over the picture and its menus: their creation
// with captions, ranges, places and fonts, the layout over the picture and
// its re-placement at a new pixel ratio, the members of the example menus as
// the table of the examples lists them, and the keyboard's focus stops.
// The main window TForm1 has them as its own members (it derives from
// WindowControls), under the names of its design: form->Wert1, form->Fall1.
// How they are wired to the handlers is in WUERFELGEOMETRIK_U.cpp.
#pragma once

#include "app/state/ControlLayout.h"
#include "app/state/Examples.h"
#include "app/state/FocusCycle.h"
#include "app/state/ValueFields.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QSize>

#include <array>
#include <cstddef>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;
class MenuKeyStyle;
class RadioGroup;
class SpinEdit;

// Places of the four moved controls, in client coordinates, for a window whose
// outer size (frame, title bar and menu bar included) is outer (LayoutPanels).
struct ControlLayout {
    QRect Panel1, Panel2, RadioGroup1, RadioGroup2;
};
ControlLayout ComputeLayout(QSize outer);

// "Arial" at a height of the given pixels, the font of the window and its controls.
QFont ArialPixels(int pixels);

// A caption of the table of the examples (Latin-1) as a menu shows it, with
// its access key marked by "&" at the place that is underlined (AccessKeyAt);
// an "&" of the caption itself is doubled, so that it shows as it is.
QString WithAccessKey(const char* latin1, char key);

class WindowControls {
public:
    WindowControls() = default;
    WindowControls(const WindowControls&) = delete;
    WindowControls& operator=(const WindowControls&) = delete;

    // The controls over the picture, children of the client area, each panel
    // a native window above the native picture window.
    void CreateControls(QWidget* client);
    // The example menus and their items as the table lists them, the empty
    // sixth entry and "Ende", with their access keys, and the menu bar's
    // keyboard (MenuKeys).
    void CreateMenu(QMenuBar* bar);
    // The panels at the places of a layout.
    void PlaceControls(const ControlLayout& l);
    // After a change of the device pixel ratio (the window moved to another
    // screen) the native panels are placed and sized anew; the first ratio
    // only is noted.
    void PlaceControlsForRatio(qreal ratio);
    // The panels above the picture.
    void RaiseControls();

    // The four panels over the picture, in the order they are raised.
    std::array<QWidget*, 4> Panels() const;
    // The keyboard's stops in Tab order (FocusCycle): each radio group once
    // (at its selected item), then the speed field, the two check boxes and
    // the three value fields.
    QList<QWidget*> FocusStops() const;
    // The widget of a stop.
    QWidget* StopWidget(FocusStop stop) const;
    // The order Qt's own focus chain gives the controls' widgets.
    void SetTabOrder();
    // Tab (next) or Shift+Tab: the focus to the next or previous stop from
    // the widget that has it, in a cycle (NextFocusStop).
    void MoveFocus(QWidget* current, bool next);

    // The spin field of a value field.
    SpinEdit* Field(ValueField field) const;
    // Opening a top-level example menu: its start values to the value
    // fields (OpenExampleMenu).
    void WriteMenuStartValues(ExampleMenu menu);

    // The menu item of an example, and a top-level example menu.
    QAction* ExampleAction(ExampleItem item) const { return ExampleItems[Index(item)]; }
    QMenu* ExampleMenuBox(ExampleMenu menu) const { return ExampleMenus[Index(menu)]; }

    // Every example menu and menu item, in the order of the table.
    std::array<QMenu*, kExampleMenuCount> ExampleMenus{};
    std::array<QAction*, kExampleCount> ExampleItems{};

    // The menu bar from the keyboard: Alt, the access keys and F10.
    MenuKeyStyle* MenuKeys = nullptr;

    RadioGroup* RadioGroup1 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    // The example menus and items under the names of the design, in its
    // order: menu, its items (Ende1 after the first menu).
    QMenu*& Fall1bis = Menu(ExampleMenu::Fall1bis);
    QAction*& Fall1 = Item(ExampleItem::Fall1);
    QAction*& Fall2 = Item(ExampleItem::Fall2);
    QAction* Ende1 = nullptr;
    QMenu*& Fall11bis = Menu(ExampleMenu::Fall11bis);
    QAction *&Fall11 = Item(ExampleItem::Fall11), *&Fall12 = Item(ExampleItem::Fall12);
    QMenu*& Fall21bis = Menu(ExampleMenu::Fall21bis);
    QAction *&Fall21 = Item(ExampleItem::Fall21), *&Fall22 = Item(ExampleItem::Fall22);
    QMenu*& Fall31bis = Menu(ExampleMenu::Fall31bis);
    QAction *&Fall31 = Item(ExampleItem::Fall31), *&Fall32 = Item(ExampleItem::Fall32),
            *&Fall33 = Item(ExampleItem::Fall33);
    QMenu*& Fall41bis = Menu(ExampleMenu::Fall41bis);
    QAction*& Fall41 = Item(ExampleItem::Fall41);
    QAction* Fall51bis = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QFrame* Panel2 = nullptr;
    SpinEdit* Wert1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    SpinEdit* Wert2 = nullptr;
    QLabel* Label3 = nullptr;
    SpinEdit* Wert3 = nullptr;
    QLabel* Panel = nullptr;

private:
    QAction*& Item(ExampleItem item) { return ExampleItems[Index(item)]; }
    QMenu*& Menu(ExampleMenu menu) { return ExampleMenus[Index(menu)]; }

    qreal controlsRatio = 0;
};
