#include "TextTables.h"

std::span<const CatalogueText> ToolTexts() { return {}; }
