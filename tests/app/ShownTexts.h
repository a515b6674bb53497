// Every text the main window shows, outside the window "Transformationen":
// its title, the menu bar's menus and entries and the menus' items, the
// labels, check boxes, radio buttons and group boxes, and every widget's
// tooltip and accessible name, each with the widget that shows it. The walk
// goes the same way in every language, so that two walks pair up text by text.
#pragma once

#include <QList>
#include <QString>

class QWidget;
class TForm1;

struct ShownText {
    QString Where;  // what shows it ("check box", "menu item", ...)
    QString Text;   // as the screen shows it: a menu's "&" dropped
    QWidget* Widget = nullptr;
    bool Caption = true;  // false: a tooltip or an accessible name, not on the screen
};

QList<ShownText> TextsOfTheWindow(const TForm1* form);
