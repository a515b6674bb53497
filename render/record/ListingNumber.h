// The numbers of the listing's lines: the one place that numbers them, for
// the listing itself, the details' heading, the marks of moved calls, the
// reasons of refused changes and the snapshot tool's line numbers.
#pragma once

#include <cstddef>

// The number a call of the record is listed with: its place in the whole
// record, from 1, state calls included (whether they are shown or not).
// A row before the first has a number too (0 for -1), for a message about it.
int ListingNumber(std::size_t index);
int ListingNumber(int row);
// The row (0-based) of the line listed with number: -1 for 0.
int ListingRow(int number);
