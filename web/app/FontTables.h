// The glyph tables the page loads for the text (see FontTables.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

// Takes one table as the build wrote it; false when it is not one.
bool AddGlyphTable(const std::uint8_t* data, std::size_t size);
bool HasGlyphTable(int pixelHeight);
