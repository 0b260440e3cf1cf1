#pragma once

#include "platform/Graphics.h"

#include <cstddef>
#include <cstdint>

// The pixels a canvas keeps, as both platforms hold them: rows of 32-bit
// values, `Stride` values from the start of one row to the next.
struct TPixelRows {
    std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    std::ptrdiff_t Stride = 0;
};

// Sets the pixels of a line `width` pixels wide, without smoothing, from
// (x0, y0) towards (x1, y1), the end point left out, whichever way it runs:
// the pixels a one-pixel line steps through, each widened to a round dot of
// `width` pixels across, so that the line is as wide in every direction and
// its pieces join without a notch. A one-pixel line sets exactly the pixels
// it steps through. The same line always covers the same pixels, so drawing
// it again in the background colour erases it exactly. Pixels outside the
// surface are left alone. Returns the smallest rectangle of pixels whose
// value changed (right and bottom edges outside, as in TRect): a line drawn
// again over itself changes nothing.
TRect StrokeLine(
    const TPixelRows& surface, int x0, int y0, int x1, int y1, int width, std::uint32_t value);

// How far, in pixels, the dots of a line `width` pixels wide reach past the
// pixels it steps through, on any side.
int StrokeReach(int width);
