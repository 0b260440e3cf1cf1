/*
 * Derives one factor from the screen size and scales layout values, fonts and line widths by it.
 * SetScaleFactor sets the factor and both flags together and the other functions only read them,
 * so it must run first.
 */
#include "frame/layout/Scaling.h"

#include "platform/Graphics.h"
#include "runtime/Checked.h"

#include <algorithm>
#include <cmath>

double ScaleFactor = 0.0;

namespace {
bool beyondDesigned = false;
bool widerThanLayout = false;
} // namespace

void SetScaleFactor(std::int32_t screenWidth, std::int32_t screenHeight) {
    long double factor = static_cast<long double>(screenWidth) / 800.0L;
    // At 1920 by 1080 the width gives 2.4 and the height 1.8, so the factor is 1.8.
    if (screenHeight > 0)
        factor = std::min(factor, static_cast<long double>(screenHeight) / 600.0L);
    ScaleFactor = static_cast<double>(factor);
    beyondDesigned = screenWidth > WidestDesignedScreen;
    // Cross-multiplied in 64 bits to stay exact without overflow: 1024 by 768 gives 614400 on both
    // sides, so it is not wider.
    widerThanLayout = screenHeight > 0
        && static_cast<std::int64_t>(screenWidth) * 600
            > static_cast<std::int64_t>(screenHeight) * 800;
}

namespace {

long double ScaledAndRounded(std::int32_t value) {
    return Nearest(static_cast<long double>(value) * static_cast<long double>(ScaleFactor));
}

} // namespace

std::int32_t Scale(std::int32_t value) {
    return RoundToInt32(ScaledAndRounded(value));
}

std::uint16_t ScaleToWord(std::int32_t value) {
    const long double rounded = ScaledAndRounded(value);
    if (!(rounded >= 0 && rounded <= 65535))
        throw ERangeError();
    return static_cast<std::uint16_t>(rounded);
}

std::int32_t MarkWidth() {
    constexpr std::int32_t designed = 2;
    // At a factor of 0.6 Scale gives 1, and the mark stays 2.
    return std::max(designed, Scale(designed));
}

bool LayoutBeyondDesigned() {
    return beyondDesigned;
}

// The design size is the once-scaled value scaled back, which rounding
// cannot have moved by half a point.
std::int32_t ScaleAgain(std::int32_t value, std::int32_t (*scale)(std::int32_t)) {
    if (!LayoutBeyondDesigned())
        return scale(value);
    const long double factor = ScaleFactor;
    const long double designed = WidestDesignedFactor;
    // At factor 1.8 a design size of 10 arrives as 18 and is brought back to 10; two roundings at
    // 1.28 give 13, then 17, and 17 * 1.8 / 1.28 rounds to 24.
    const long double design = Nearest(value / factor);
    const long double atWidestDesigned = Nearest(Nearest(design * designed) * designed);
    return RoundToInt32(atWidestDesigned * factor / designed);
}

double DesignLineThickness() {
    return ScaleFactor;
}

int DesignLineWidth(double pixelRatio) {
    return WholePixels(DesignLineThickness(), pixelRatio);
}

bool ScreenWiderThanLayout() {
    return widerThanLayout;
}

std::int32_t ScaleNotSmaller(std::int32_t points) {
    if (!LayoutBeyondDesigned())
        return Scale(points);
    // A product that is a whole number but for the factor's last bits stays
    // that number.
    const long double product = static_cast<long double>(points) * ScaleFactor;
    // At factor 1.8, 9 points give 16.2 and become 17, where Scale would give 16.
    return RoundToInt32(std::ceil(product - 1e-9L));
}
