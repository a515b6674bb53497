// The program's texts are Latin-1 bytes (the picture's fonts hold Latin-1
// glyphs); the listing, the copied text and the tools write UTF-8.
#pragma once

#include <string>
#include <string_view>

std::string Utf8FromLatin1(std::string_view latin1);
