// The catalogue's tables, one per part of the program; Texts.cpp joins them.
#pragma once

#include "CatalogueText.h"

#include <span>

std::span<const CatalogueText> WindowTexts();   // menus, controls, the caption, the window's messages
std::span<const CatalogueText> PictureTexts();  // what the frames write into the picture
std::span<const CatalogueText> ListingTexts();  // the window Transformationen, Kopieren, --explain
std::span<const CatalogueText> PageTexts();     // the page's own texts and notes
std::span<const CatalogueText> ToolTexts();     // the snapshot tool's help and messages
