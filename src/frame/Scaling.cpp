/*
 * Turns design values into screen values by multiplying with one shared factor, so SetScaleFactor
 * must run first: while the factor is 0, every value scales to 0.
 */
#include "frame/Scaling.h"

#include "runtime/Checked.h"

double ScaleFactor = 0.0;

void SetScaleFactor(std::int32_t screenWidth) {
    ScaleFactor = static_cast<double>(static_cast<long double>(screenWidth) / 800.0L);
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
    // Tested before the cast, because converting a value outside the range would be undefined.
    if (!(rounded >= 0 && rounded <= 65535))
        throw ERangeError();
    return static_cast<std::uint16_t>(rounded);
}
