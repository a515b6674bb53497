#include "scenes/WholeDegrees.h"

#include <cmath>

float WholeDegreeTurn(float angle, int factor)
{
    // A float has 24 significant bits, so the product with a small factor is
    // exact in long double; nearbyint rounds it half-to-even in the default
    // rounding mode, which the program never changes.
    const long double whole = std::nearbyint(static_cast<long double>(factor) * static_cast<long double>(angle));
    // fmod is exact and keeps the sign of the dividend, like a truncating
    // integer remainder, but needs no conversion to a 64-bit integer, which
    // would overflow beyond 2^63. Adding +0 turns the -0 of a negative
    // multiple of 360 into the 0 an integer remainder gives.
    const long double rest = std::fmod(whole, 360.0L) + 0.0L;
    return static_cast<float>(rest);
}
