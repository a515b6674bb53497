// What the picture shows, in words, for those who do not see it (the browser
// page's text alternative of its picture): the texts the frame drew, in
// their order, then the three values it was drawn with, named as the labels
// over the value fields name them. Latin-1, as the texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The texts each with its runs of blanks made one and cut at its ends, the
// empty ones left out, joined by ". "; then "Value1=v1, Value2=v2, Value3=v3".
std::string PictureDescription(const std::vector<std::string>& drawnTexts, std::int32_t value1, std::int32_t value2,
                               std::int32_t value3);
