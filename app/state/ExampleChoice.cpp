/*
 * Turns a menu's table row into field writes: ChooseFromMenu first sends the three start values
 * through the caller's setter, then stores the example's id in the state.
 */
#include "ExampleChoice.h"

std::optional<std::int32_t> MenuStartValue(ExampleMenu menu, ValueField field)
{
    const ValueReset v = state::FallBisValues(menu);
    switch (field) {
    case ValueField::Wert1: return v.Wert1;
    case ValueField::Wert2: return v.Wert2;
    case ValueField::Wert3: return v.Wert3;
    // The speed has no start value, so OpenExampleMenu skips it.
    case ValueField::SpinEdit1: return std::nullopt;
    }
    return std::nullopt;
}

void OpenExampleMenu(ExampleMenu menu, const SetField& set)
{
    for (const ValueFieldInfo& f : kValueFields)
        if (const auto v = MenuStartValue(menu, f.Field)) set(f.Field, *v);
}

void ChooseFromMenu(TDemoState& s, ExampleItem item, const SetField& set)
{
    OpenExampleMenu(state::MenuOf(item), set);
    state::Fall1Click(s, item);
}
