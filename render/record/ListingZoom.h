// The zoom of the listing of the window "Transformationen", the same in the
// page's listing: steps from the normal size (0), each about 12 % larger,
// from three steps smaller to ten steps larger.
#pragma once

inline constexpr int kListingZoomMin = -3;
inline constexpr int kListingZoomMax = 10;

// A step held to the steps there are.
int ListingZoomStep(int step);
// The pixel size of the listing's and the details' text at a zoom step:
// 15 at the normal size, large enough to be read from the back of a
// lecture hall.
int ListingFontPixels(int step);
