#include "platform/Graphics.h"

#include <cmath>

int TFont::Size() const {
    return static_cast<int>(std::lround(-Height * 72.0 / PixelsPerInch));
}

void TFont::SetSize(int points) {
    Height = -static_cast<int>(std::lround(points * static_cast<double>(PixelsPerInch) / 72.0));
}
