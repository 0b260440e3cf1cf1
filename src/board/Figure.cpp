#include "board/Figure.h"

#include "board/tarvek.h"
#include "frame/layout/Scaling.h"
#include "match/MatchState.h"
#include "runtime/Checked.h"

#include <algorithm>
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

void UseDesignLine(TCanvas& canvas) {
    canvas.Pen.Width = DesignLineWidth(canvas.PixelRatio());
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
    std::uint64_t Generation = 0; // counts the geometries worked out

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
        Match.LegLength, Match.DegToRad, {}, {}, {}, kept.Generation + 1};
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

// The figure as it was last put down whole: on which canvas, which
// geometry, with which pen. Since then only the canvas's damage can have
// touched it.
struct DrawnFigure {
    const TCanvas* Canvas = nullptr;
    std::uint64_t Generation = 0;
    int PenWidth = 0;
    TPenStyle PenStyle = TPenStyle::psSolid;
    bool operator==(const DrawnFigure&) const = default;
};

DrawnFigure& LastDrawnFigure() {
    static DrawnFigure drawn;
    return drawn;
}

// Whether the stroke's rectangle, both end points included and widened by
// the pen's reach, meets the damage.
bool Touches(const TRect& damage, int reach, CanvasPoint from, CanvasPoint to) {
    const TRect stroke {std::min(from.X, to.X) - reach, std::min(from.Y, to.Y) - reach,
        std::max(from.X, to.X) + 1 + reach, std::max(from.Y, to.Y) + 1 + reach};
    return !damage.Empty() && stroke.Left < damage.Right && damage.Left < stroke.Right
        && stroke.Top < damage.Bottom && damage.Top < stroke.Bottom;
}

} // namespace

// The protractor draws the figure again before every step, over what it has
// drawn so far. Only the strokes that something drew over since the figure
// was last whole are drawn again; the rest already stand as they would be
// drawn. A ray drawn again crosses the vertex, so the legs then follow, as
// they follow the fan in a whole figure.
void DrawAngle() {
    TCanvas& canvas = Form1->Canvas();
    if (!Match.GameActive)
        return;
    UseDesignLine(canvas);
    const FigurePoints& points = PointsOfFigure();
    const DrawnFigure now {&canvas, points.Generation, canvas.Pen.Width, canvas.Pen.Style};
    const bool whole = LastDrawnFigure() != now;
    const TRect damage = canvas.Damage();
    const int reach = canvas.PenReach();
    canvas.Pen.Color = clRed;
    bool fanTouched = false;
    for (const CanvasPoint& end : points.RayEnds) {
        if (whole || Touches(damage, reach, Vertex(), end)) {
            MoveTo(canvas, Vertex());
            LineTo(canvas, end);
            fanTouched = true;
        }
    }
    canvas.Pen.Color = clNavy;
    if (fanTouched || Touches(damage, reach, points.FirstTip, Vertex())
        || Touches(damage, reach, Vertex(), points.SecondTip))
        DrawLegs(canvas);
    else
        MoveTo(canvas, points.SecondTip);
    canvas.ClearDamage();
    LastDrawnFigure() = now;
}

void EraseBoard() {
    TCanvas& canvas = Form1->Canvas();
    if (!Match.GameActive)
        return;
    UseDesignLine(canvas);
    canvas.Pen.Color = clBtnFace;
    DrawFan(canvas);
    DrawLegs(canvas);
    // The protractor reaches beyond the figure; the drawing area holds all
    // of it, from the top edge down past the players' names.
    canvas.Brush.Color = clSilver;
    for (const TRect& area : Form1->DrawingArea())
        canvas.FillRect(area);
    Form1->Label2->Show();
}
