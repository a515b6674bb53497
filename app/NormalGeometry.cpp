/*
 * Shrinks the client area first and then moves it, each axis by itself, into the available area
 * less the frame's borders.
 */
#include "NormalGeometry.h"

#include <algorithm>

PlaceRect FitOnArea(PlaceRect client, PlaceRect available, PlaceFrame frame)
{
    const int left = available.x + frame.left, top = available.y + frame.top;
    const int right = available.Right() - frame.right, bottom = available.Bottom() - frame.bottom;
    PlaceRect fitted;
    fitted.width = std::max(1, std::min(client.width, right - left));
    fitted.height = std::max(1, std::min(client.height, bottom - top));
    // The outer max lets the left edge win when the width does not fit.
    fitted.x = std::max(left, std::min(client.x, right - fitted.width));
    fitted.y = std::max(top, std::min(client.y, bottom - fitted.height));
    return fitted;
}
