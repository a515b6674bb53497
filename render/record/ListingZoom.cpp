/*
 * Clamps a zoom step and scales the font by powers: step 2 gives 18.98, rounded to 19.
 */
#include "ListingZoom.h"

#include <algorithm>
#include <cmath>

int ListingZoomStep(int step) { return std::clamp(step, kListingZoomMin, kListingZoomMax); }

int ListingFontPixels(int step)
{
    constexpr int kFontPixels = 15;
    return static_cast<int>(std::lround(kFontPixels * std::pow(1.125, ListingZoomStep(step))));
}
