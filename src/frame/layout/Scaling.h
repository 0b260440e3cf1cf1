#pragma once

#include <cstdint>

// Every window is designed for a screen of 800 by 600 pixels and scales its
// layout by ScaleFactor when it is created. The name entry window, created
// first, sets it once from the screen; until then it is 0.
extern double ScaleFactor;

// The screen width / 800; on a screen wider than 4:3 the height / 600 instead,
// so that the bottom rows of every window (the start window's Beginnen and
// Stoppen, the board's sliders and buttons) stay on the screen. A screen that
// reports no height leaves the width alone.
void SetScaleFactor(std::int32_t screenWidth, std::int32_t screenHeight);

// A design value for the 800-pixel layout as a value for this screen, rounded
// half to even; raises ERangeError when the result leaves the int32 range.
std::int32_t Scale(std::int32_t value);

// As Scale, for a result that must fit 0 to 65535.
std::uint16_t ScaleToWord(std::int32_t value);
