// What choosing an example from the menu bar does: opening its top-level
// menu writes that menu's start values to the three value fields, then the
// item chosen selects the example. The window and the page call the two
// steps as their menus open and their items are chosen; the programs without
// a window (and the page's address) take both at once.
#pragma once

#include "app/state/DemoState.h"
#include "app/state/ValueFields.h"

#include <cstdint>
#include <functional>
#include <optional>

// Writes one field's text.
using SetField = std::function<void(ValueField, std::int32_t)>;

// The value opening `menu` writes to a field, or none for a field it leaves
// (the speed).
std::optional<std::int32_t> MenuStartValue(ExampleMenu menu, ValueField field);

// Opening a top-level example menu: each value it writes, in the order of
// the fields.
void OpenExampleMenu(ExampleMenu menu, const SetField& set);

// Choosing an item from its menu: the menu opens, then the item selects the
// example.
void ChooseFromMenu(TDemoState& s, ExampleItem item, const SetField& set);
