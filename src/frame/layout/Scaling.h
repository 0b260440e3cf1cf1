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

// The designs were drawn for screens up to 1024 pixels wide, where some
// fonts are scaled twice (once with their window's font, once on their own
// row) and still fit. Beyond that, text scaled twice outgrows the room the
// layout gives it, so on a wider screen every font grows with the layout
// alone, and the controls a finger works grow too.
inline constexpr int WidestDesignedScreen = 1024;
inline constexpr double WidestDesignedFactor = WidestDesignedScreen / 800.0;

// Whether the screen is wider than the designs were drawn for; set with the
// factor.
bool LayoutBeyondDesigned();

// A size already scaled once scaled again: by ScaleFactor on the screens
// the designs were drawn for, and on wider ones to the size it has on the
// widest of those, grown with the layout from there.
std::int32_t ScaleAgain(std::int32_t value, std::int32_t (*scale)(std::int32_t));

// A line of the designs is one pixel wide on a screen of 800 by 600, and
// keeps that width relative to the layout: ScaleFactor layout pixels, drawn
// in whole pixels of the surface's own resolution (WholePixels). So it stays
// one pixel up to 1024 by 768 and on 16:9 screens of that height, and is
// two at 1920 by 1080 and four at 3840 by 2160 scaled to 200 %. The angle
// figure, the protractor, the start window's drawings and the sliders'
// tick marks all take their width from here.
double DesignLineThickness();
int DesignLineWidth(double pixelRatio);

// Whether the screen is wider than 4:3. The factor then follows the height,
// and the layout scaled by it leaves room beside it: the windows lay
// themselves out anew for the width they have. Set with the factor; a 4:3
// or narrower screen keeps the layout as designed.
bool ScreenWiderThanLayout();

// A font size in points scaled as Scale does, except that beyond the
// designed screens it is never rounded down: the text is then no smaller,
// against the screen, than on the designed screens.
std::int32_t ScaleNotSmaller(std::int32_t points);

// The width of a mark that must be seen from across a room, the keyboard
// focus ring and the frame round the estimate box whose turn it is: 2
// pixels on the 800-pixel layout, grown with it, and never thinner.
std::int32_t MarkWidth();
