#pragma once

#include <cstdint>
#include <string>

// A colour as 0x00BBGGRR, or a system colour (high bit set) that is resolved
// when it is drawn.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clGrayText = 0x80000011;

// Screen pixels per inch of the layout; font points convert through it.
constexpr int PixelsPerInch = 96;

// A font as the designs hold it: a negative Height is the character height in
// pixels without internal leading. Size reads and writes whole points,
// rounding halves away from zero.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    bool Bold = false;
    TColor Color = clWindowText;

    int Size() const;
    void SetSize(int points);

    bool operator==(const TFont&) const = default;
};

enum class TPenStyle { psSolid, psClear };

// A width in layout pixels as whole pixels of a surface that holds `ratio`
// of its own pixels per layout pixel each way: the nearest, an exact half
// going to the even neighbour, and never less than one.
int WholePixels(double layoutWidth, double ratio);

// Width counts the pixels of the surface drawn on (WholePixels).
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
    TColor Color = clWhite;
};

// A rectangle whose right column and bottom row lie just outside it: it
// is Right - Left wide, and empty when that or its height is not positive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TRect&) const = default;
};
