/*
 * Converts between 0-based rows and 1-based numbers: row 20 is 21.
 */
#include "ListingNumber.h"

int ListingNumber(int row) { return row + 1; }

int ListingNumber(std::size_t index) { return ListingNumber(static_cast<int>(index)); }

int ListingRow(int number) { return number - 1; }
