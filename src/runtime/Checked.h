#pragma once

#include "runtime/Errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Integer arithmetic that raises instead of wrapping, and the one rounding
// rule of the game: to the nearest integer, an exact half to the even
// neighbour, computed in 80-bit extended precision.

inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        throw EIntOverflow();
    return sum;
}

inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b) {
    std::int32_t difference;
    if (__builtin_sub_overflow(a, b, &difference))
        throw EIntOverflow();
    return difference;
}

inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b) {
    std::int32_t product;
    if (__builtin_mul_overflow(a, b, &product))
        throw EIntOverflow();
    return product;
}

// Narrows a 64-bit intermediate to 32 bits, as a range check does.
inline std::int32_t CheckedNarrow(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        throw ERangeError();
    return static_cast<std::int32_t>(value);
}

// Round half to even; relies on the default rounding mode.
inline long double Nearest(long double value) {
    return std::nearbyintl(value);
}

// Rounds and checks that the result fits a signed 32-bit integer.
inline std::int32_t RoundToInt32(long double value) {
    const long double rounded = Nearest(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min()
            && rounded <= std::numeric_limits<std::int32_t>::max()))
        throw ERangeError();
    return static_cast<std::int32_t>(rounded);
}
