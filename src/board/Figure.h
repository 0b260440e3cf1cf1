#pragma once

#include "platform/Canvas.h"

#include <cstdint>

// The geometry shared by the angle figure and the protractor. Points are
// computed in 80-bit extended precision and rounded half to even, so the
// same round always lands on the same pixels and an erase in the
// background colour covers a stroke exactly.

struct CanvasPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const CanvasPoint&) const = default;
};

// A direction as its cosine and sine.
struct Heading {
    long double Cos = 0;
    long double Sin = 0;
};

// The heading of a direction in degrees, counter-clockwise from the x axis.
Heading HeadingOf(long double degrees);

// The same heading with cosine and sine rounded to doubles. The protractor
// computes each step's points from such a held pair.
Heading HeldHeadingOf(long double degrees);

// The pixel at the heading and distance from the round's vertex; y grows
// downwards on the canvas, so the sine is subtracted.
CanvasPoint PointAt(const Heading& heading, long double distance);

// P(t, r): the pixel at direction t degrees and distance r from the vertex.
CanvasPoint PointAt(long double degrees, long double distance);

// A fraction of the leg length. The product is formed before it meets a
// sine or cosine, which decides the last bit of some points.
long double LegFraction(long double factor);

// The figure and the protractor are drawn, and erased, with lines as wide
// as the designs' (DesignLineWidth).
void UseDesignLine(TCanvas& canvas);

void MoveTo(TCanvas& canvas, CanvasPoint point);
void LineTo(TCanvas& canvas, CanvasPoint point);
