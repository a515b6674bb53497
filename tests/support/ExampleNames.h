// Test names of the examples, from the table of the examples: "Example5_23",
// or with the short name "SolarSystem_5_23".
#pragma once

#include "app/state/Examples.h"

#include <gtest/gtest.h>

#include <string>

inline std::string NumberPart(const ExampleInfo& e)
{
    std::string n = e.Number;
    for (char& c : n)
        if (c == '.') c = '_';
    return n;
}

inline std::string ExampleTestName(ExampleItem item) { return "Example" + NumberPart(Example(item)); }
inline std::string ShortTestName(ExampleItem item)
{
    return std::string(Example(item).Name) + "_" + NumberPart(Example(item));
}

// All ten items, in the order of the table.
inline std::vector<ExampleItem> AllExampleItems()
{
    std::vector<ExampleItem> items;
    for (const ExampleInfo& e : kExamples) items.push_back(e.Item);
    return items;
}
