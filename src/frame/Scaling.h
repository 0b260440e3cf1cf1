#pragma once

#include <cstdint>

// Every window is designed for a screen 800 pixels wide and scales its layout
// by ScaleFactor when it is created. The name entry window, created first,
// sets it once from the screen width; until then it is 0.
extern double ScaleFactor;

void SetScaleFactor(std::int32_t screenWidth);

// A design value for the 800-pixel layout as a value for this screen, rounded
// half to even; raises ERangeError when the result leaves the int32 range.
std::int32_t Scale(std::int32_t value);

// As Scale, for a result that must fit 0 to 65535.
std::uint16_t ScaleToWord(std::int32_t value);
