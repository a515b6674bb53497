// Whole-degree turning angles of the solar system.
#pragma once

// factor * angle, formed exactly, rounded to the nearest whole number (a tie
// going to the even one) and reduced by 360 with the sign of the product:
// a result from -359 to 359, +0 for every multiple of 360. Exact for every
// finite angle, however large (a float beyond 2^63 included); a NaN or an
// infinite angle gives NaN.
float WholeDegreeTurn(float angle, int factor);
