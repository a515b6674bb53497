/*
 * Converts sizes of the 96-dpi picture to device pixels, each function first passing the ratio
 * through ValidPixelRatio and returning early at 1, so that no rounding touches the unscaled
 * picture.
 */
#include "PixelScale.h"

#include <cmath>
#include <limits>

namespace {

// x * ratio to the nearest integer, ties to even, within the range of GLint.
GLint Scale(long long value, double ratio)
{
    const double scaled = std::nearbyint(static_cast<double>(value) * ratio);
    constexpr double lo = std::numeric_limits<GLint>::min(), hi = std::numeric_limits<GLint>::max();
    // Clamped before the cast, because converting a double outside the range of GLint is
    // undefined.
    return static_cast<GLint>(scaled < lo ? lo : scaled > hi ? hi : scaled);
}

GLfloat ScaleFloat(GLfloat value, double ratio)
{
    ratio = ValidPixelRatio(ratio);
    if (ratio == 1.0) return value;
    return static_cast<GLfloat>(static_cast<double>(value) * ratio);
}

}  // namespace

double ValidPixelRatio(double ratio) { return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0; }

void ScaledViewport(double ratio, GLint x, GLint y, GLsizei width, GLsizei height)
{
    ratio = ValidPixelRatio(ratio);
    if (ratio == 1.0) {
        glViewport(x, y, width, height);
        return;
    }
    // Corners are scaled, not sizes: at ratio 1.5, x = 1 and width 1 give 2 to 3, and the
    // neighbour at x = 2 starts at 3.
    const GLint x0 = Scale(x, ratio), y0 = Scale(y, ratio);
    // Added as long long, since x + width could overflow a GLint.
    const GLint x1 = Scale(static_cast<long long>(x) + width, ratio);
    const GLint y1 = Scale(static_cast<long long>(y) + height, ratio);
    glViewport(x0, y0, x1 - x0, y1 - y0);
}

GLfloat ScaledLineWidth(GLfloat width, double ratio) { return ScaleFloat(width, ratio); }

GLfloat ScaledPointSize(GLfloat size, double ratio) { return ScaleFloat(size, ratio); }

std::int32_t ScaledFontHeight(std::int32_t pixelHeight, double ratio)
{
    ratio = ValidPixelRatio(ratio);
    if (ratio == 1.0) return pixelHeight;
    const GLint h = Scale(pixelHeight, ratio);
    return h < 1 ? 1 : h;
}
