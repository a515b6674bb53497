// Test names of the examples, from the table of the examples: "Example5_23",
// or with the short name "SolarSystem_5_23".
#pragma once

#include "app/state/Examples.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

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

// All the items, in the order of the table.
inline std::vector<ExampleItem> AllExampleItems()
{
    std::vector<ExampleItem> items;
    for (const ExampleInfo& e : kExamples) items.push_back(e.Item);
    return items;
}

// Whether the rows of a test table name every example of the table of the
// examples, in its order: an example may have several rows, one after the
// other, but none is left out. A static_assert on it makes a new row of the
// table fail the test's build until the test's table has it.
template <typename Row, std::size_t N>
constexpr bool CoversEveryExampleInOrder(const Row (&rows)[N], ExampleItem Row::*item)
{
    std::size_t next = 0;  // the index of the example the next new row must name
    for (const Row& r : rows) {
        const std::size_t i = Index(r.*item);
        if (i == next)
            ++next;
        else if (i + 1 != next)
            return false;
    }
    return next == kExampleCount;
}
