#include "board/Figure.h"

#include "board/tarvek.h"
#include "frame/Scaling.h"
#include "match/MatchState.h"
#include "runtime/Checked.h"

#include <cmath>
#include <vector>

Heading HeadingOf(long double degrees) {
    const long double radians = degrees * static_cast<long double>(Match.DegToRad);
    return {std::cos(radians), std::sin(radians)};
}

Heading HeldHeadingOf(long double degrees) {
    const Heading exact = HeadingOf(degrees);
    return {static_cast<double>(exact.Cos), static_cast<double>(exact.Sin)};
}

CanvasPoint PointAt(const Heading& heading, long double distance) {
    return {RoundToInt32(Match.CenterX + heading.Cos * distance),
        RoundToInt32(Match.CenterY - heading.Sin * distance)};
}

CanvasPoint PointAt(long double degrees, long double distance) {
    return PointAt(HeadingOf(degrees), distance);
}

long double LegFraction(long double factor) {
    return factor * static_cast<long double>(Match.LegLength);
}

void MoveTo(TCanvas& canvas, CanvasPoint point) {
    canvas.MoveTo(point.X, point.Y);
}

void LineTo(TCanvas& canvas, CanvasPoint point) {
    canvas.LineTo(point.X, point.Y);
}

namespace {

CanvasPoint Vertex() {
    return {Match.CenterX, Match.CenterY};
}

// The figure's points follow from the round's geometry alone. The protractor
// draws the figure again at every one of its steps, so they are worked out
// once for each geometry and kept.
struct FigurePoints {
    std::int32_t Angle = 0;
    std::int32_t BaseDirection = 0;
    std::int32_t CenterX = 0;
    std::int32_t CenterY = 0;
    double LegLength = 0.0;
    double DegToRad = 0.0;
    std::vector<CanvasPoint> RayEnds; // one per degree, both legs' directions included
    CanvasPoint FirstTip;
    CanvasPoint SecondTip;

    bool Describe(const MatchState& state) const {
        return Angle == state.Angle && BaseDirection == state.BaseDirection
            && CenterX == state.CenterX && CenterY == state.CenterY && LegLength == state.LegLength
            && DegToRad == state.DegToRad && !RayEnds.empty();
    }
};

const FigurePoints& PointsOfFigure() {
    static FigurePoints kept;
    if (kept.Describe(Match))
        return kept;
    FigurePoints made {Match.Angle, Match.BaseDirection, Match.CenterX, Match.CenterY,
        Match.LegLength, Match.DegToRad, {}, {}, {}};
    const long double rayLength = LegFraction(0.1L);
    for (std::int32_t i = 0; i <= Match.Angle; ++i)
        made.RayEnds.push_back(PointAt(CheckedAdd(Match.BaseDirection, i), rayLength));
    const long double legLength = LegFraction(1.0L);
    made.FirstTip = PointAt(Match.BaseDirection, legLength);
    made.SecondTip = PointAt(CheckedAdd(Match.BaseDirection, Match.Angle), legLength);
    kept = std::move(made);
    return kept;
}

// One short ray per degree from the vertex, so the opening looks filled.
void DrawFan(TCanvas& canvas) {
    for (const CanvasPoint& end : PointsOfFigure().RayEnds) {
        MoveTo(canvas, Vertex());
        LineTo(canvas, end);
    }
}

// The legs as one path: first tip, vertex, second tip.
void DrawLegs(TCanvas& canvas) {
    const FigurePoints& points = PointsOfFigure();
    MoveTo(canvas, points.FirstTip);
    LineTo(canvas, Vertex());
    LineTo(canvas, points.SecondTip);
}

} // namespace

void DrawAngle() {
    TCanvas& canvas = Form1->Canvas();
    if (!Match.GameActive)
        return;
    canvas.Pen.Color = clRed;
    DrawFan(canvas);
    canvas.Pen.Color = clNavy;
    DrawLegs(canvas);
}

void EraseBoard() {
    TCanvas& canvas = Form1->Canvas();
    if (!Match.GameActive)
        return;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clBtnFace;
    DrawFan(canvas);
    DrawLegs(canvas);
    // The protractor reaches beyond the figure; these two areas hold all of
    // it, from the top edge down past the players' names.
    canvas.Brush.Color = clSilver;
    canvas.FillRect({Scale(150), 0, Scale(640), Scale(400)});
    canvas.FillRect({Scale(230), Scale(400), Scale(518), Scale(463)});
    Form1->Label2->Show();
}
