#include "TextTables.h"

std::span<const CatalogueText> PictureTexts() { return {}; }
