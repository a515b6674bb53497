/*
 * Supplies an empty table, which adds no entries to the catalogue.
 */
#include "TextTables.h"

std::span<const CatalogueText> ListingTexts() { return {}; }
