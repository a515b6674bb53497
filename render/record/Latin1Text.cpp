/*
 * Turns each Latin-1 byte into UTF-8: ASCII stays one byte, 0xFC becomes 0xC3 0xBC.
 */
#include "Latin1Text.h"

std::string Utf8FromLatin1(std::string_view latin1)
{
    std::string out;
    for (const unsigned char c : latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
