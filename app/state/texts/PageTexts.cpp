#include "TextTables.h"

std::span<const CatalogueText> PageTexts() { return {}; }
