#include "board/Figure.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Pause.h"
#include "platform/Translation.h"
#include "runtime/Checked.h"
#include "runtime/SysUtils.h"

#include <initializer_list>
#include <limits>

namespace {

// No step waits longer than this, however close the sweep is to the second leg.
constexpr std::int32_t LongestStepMs = 250;

// The sweep keeps an even pace, base delay per degree, until past half of
// what is left, then slows by 8 ms for every whole unit of (k - 1) / (left).
std::uint16_t StepDelay(std::int32_t k, std::int32_t angle, std::int32_t baseDelay) {
    const long double slowdown
        = static_cast<long double>(CheckedSub(k, 1)) / CheckedAdd(CheckedSub(angle, k), 1);
    std::int32_t delay = CheckedAdd(baseDelay, CheckedMul(8, RoundToInt32(slowdown)));
    if (delay > LongestStepMs)
        delay = LongestStepMs;
    if (delay < 0 || delay > std::numeric_limits<std::uint16_t>::max())
        throw ERangeError();
    return static_cast<std::uint16_t>(delay);
}

// Ticks point inwards from the arc: long at every tenth degree, middle at
// every fifth, short otherwise.
long double TickStartFactor(std::int32_t k) {
    if (k % 10 == 0)
        return 0.8L;
    return k % 5 == 0 ? 0.9L : 0.97L;
}

// The degree count, right-aligned just outside the arc: the box's right edge
// 5 px right of the arc's direction at 1.07 legs, its top 5 px above 1.05 legs.
void DrawNumber(TCanvas& canvas, std::int32_t k, const Heading& heading) {
    canvas.Font.Color = clRed;
    canvas.Brush.Color = clBtnFace;
    const std::string text = IntToStr(k);
    const std::int32_t width = canvas.TextWidth(text);
    const std::int32_t left = CheckedSub(CheckedAdd(Match.CenterX, 5), width);
    const std::int32_t top = CheckedSub(Match.CenterY, 5);
    const std::int32_t x = RoundToInt32(left + LegFraction(1.07L) * heading.Cos);
    const std::int32_t y = RoundToInt32(top - LegFraction(1.05L) * heading.Sin);
    canvas.TextOut(x, y, text);
}

// Step k of the sweep: the figure again on top, the wait, then the arc by
// half a degree and a whole one, the tick and at every tenth degree the
// number. Returns the arc's new end.
CanvasPoint DrawStep(TCanvas& canvas, Timetable& timetable, std::int32_t k, std::int32_t baseDelay,
    CanvasPoint arcEnd) {
    const std::int32_t d = CheckedAdd(Match.BaseDirection, k);
    DrawAngle();
    timetable.Wait(StepDelay(k, Match.Angle, baseDelay));

    const Heading halfway = HeldHeadingOf(d - 0.5L);
    const Heading heading = HeldHeadingOf(d);
    const long double radius = LegFraction(1.0L);
    UseDesignLine(canvas);
    canvas.Pen.Color = clRed;
    MoveTo(canvas, arcEnd);
    LineTo(canvas, PointAt(halfway, radius));
    arcEnd = PointAt(heading, radius);
    LineTo(canvas, arcEnd);

    MoveTo(canvas, PointAt(heading, LegFraction(TickStartFactor(k))));
    LineTo(canvas, arcEnd);
    if (k % 10 == 0) {
        DrawNumber(canvas, k, heading);
        MoveTo(canvas, arcEnd);
    }
    return arcEnd;
}

void LockInputsForMeasuring() {
    for (TControl* control : std::initializer_list<TControl*> {Form1->Edit1, Form1->Edit2,
             Form1->TrackBar1, Form1->TrackBar2, Form1->OK1Button, Form1->Ok2Button})
        control->SetEnabled(false);
}

} // namespace

void MeasureAngle() {
    // The Stop button goes first: from the first wait on, messages are
    // dispatched and nothing may stop the match halfway through.
    Form1->Button1->SetEnabled(false);
    if (!Match.GameActive || Match.Angle == 0)
        return;
    const std::int32_t baseDelay = 5000 / Match.Angle;
    LockInputsForMeasuring();
    Timetable timetable;
    timetable.Wait(100);
    DrawAngle();

    TCanvas& canvas = Form1->Canvas();
    canvas.Font.Color = clRed;
    CanvasPoint arcEnd = PointAt(Match.BaseDirection, LegFraction(1.0L));
    for (std::int32_t k = 0; k <= Match.Angle; ++k)
        arcEnd = DrawStep(canvas, timetable, k, baseDelay, arcEnd);
    Form1->Volgendebutton->SetCaption(Tr("Board", "volgende"));
}
