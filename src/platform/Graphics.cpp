/*
 * Converts font sizes between points and pixel heights, and scales layout widths to surface
 * pixels.
 */
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>

int TFont::Size() const {
    return static_cast<int>(std::lround(-Height * 72.0 / PixelsPerInch));
}

void TFont::SetSize(int points) {
    // For example, 8 points is 10.67 pixels, stored as -11; Size turns that into 8.25 and returns
    // 8.
    Height = -static_cast<int>(std::lround(points * static_cast<double>(PixelsPerInch) / 72.0));
}

int WholePixels(double layoutWidth, double ratio) {
    const double pixels = std::nearbyint(layoutWidth * ratio);
    // The cap comes before the cast, so a huge width cannot overflow int.
    return pixels >= 1 ? static_cast<int>(std::min(pixels, 1e6)) : 1;
}
