// --list-examples: the table of the examples as lines of text, for scripts
// and the browser edition's tests, which take the list from here instead of
// keeping one of their own.
#pragma once

#include <string>

// One line per example, in the order of the table, its fields separated by
// tabs: the number ("5.23"), the id, the index of its top-level menu, its
// short name, its menu item's text and its menu's title, the texts in UTF-8.
std::string ExampleListText();
