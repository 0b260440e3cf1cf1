#include "board/tarvek.h"
#include "frame/layout/Scaling.h"
#include "match/MatchState.h"
#include "platform/Screen.h"

#include <algorithm>
#include <climits>

// Where the board's controls go on the screen it has. Up to the widest
// screen the design was drawn for, the scaled design stands as it is (in
// the middle of a screen wider than 4:3). On a wider screen the layout is
// scaled by the screen's height, and the players' columns move out to the
// screen's edges, so that the figure between them gets the room the width
// gives and no band of the screen stays empty.

namespace {

// The design's width and the lowest edge of its controls (Start/volgende).
constexpr int DesignWidth = 800;
constexpr int DesignBottom = 521;
// The room the window's title bar takes of the work area, which the window
// manager tells only once the board is shown; the board's rows end this much
// and a small margin above the bottom of the work area.
constexpr int TitleBarAllowance = 24;
constexpr int BottomMargin = 12;
// In design pixels: a result column's distance from its edge of the screen,
// its score's from the column's captions, and the room between the longest
// caption and the widest value.
constexpr int ResultColumnMargin = 40;
constexpr int ScoreIndent = 24;
constexpr int CaptionToValueGap = 14;
// The room left between the drawing area and the columns around it.
constexpr int DrawingAreaGap = 8;

int RightmostEdge(const std::vector<TControl*>& controls) {
    int edge = INT_MIN;
    for (const TControl* control : controls)
        edge = std::max(edge, control->Left() + control->Width());
    return edge;
}

int LeftmostEdge(const std::vector<TControl*>& controls) {
    int edge = INT_MAX;
    for (const TControl* control : controls)
        edge = std::min(edge, control->Left());
    return edge;
}

} // namespace

// The layout is scaled by the screen's height on a screen wider than 4:3;
// the board still covers the whole width of the work area, with its layout
// in the middle, where the figure's vertex is.
void TForm1::CentreLayout(const std::vector<TControl*>& controls) {
    layoutLeft_ = std::max(0, Screen->WorkAreaWidth() / 2 - Scale(DesignWidth / 2));
    if (layoutLeft_ == 0)
        return;
    for (TControl* control : controls)
        control->SetLeft(control->Left() + layoutLeft_);
}

// A player's column as it moves: the up-downs follow their edits, and the
// result columns are placed apart (MirrorResultColumns).
std::vector<TControl*> TForm1::ColumnOf(std::uint8_t player) const {
    if (player == 1)
        return {Label1, Label3, Label4, Label5, Edit1, TrackBar1, OK1Button};
    return {Label2, Label6, Label7, Label8, Edit2, TrackBar2, Ok2Button, Button1};
}

// A player's score and result lines, with their captions and rule.
std::vector<TControl*> TForm1::ResultColumnOf(std::uint8_t player) const {
    if (player == 1)
        return {ScoreLabel1, Label12, Label13, Label14, Label11, GemetenLabel1, GeschatLabel1,
            Verschillabel1};
    return {ScoreLabel2, Label15, Label16, Label17, Label10, GemetenLabel2, GeschatLabel2,
        Verschillabel2};
}

void TForm1::SpreadLayout() {
    spread_ = true;
    const int width = Screen->WorkAreaWidth();
    for (TControl* control : ColumnOf(2))
        control->SetLeft(control->Left() + width - Scale(DesignWidth));
    MirrorResultColumns(width);

    // The rows from the names down go to the bottom; the figure, whose
    // size follows the board's height, gets the room above them.
    const int bottom = Screen->WorkAreaHeight() - TitleBarAllowance - Scale(BottomMargin);
    const int down = std::max(0, bottom - Scale(DesignBottom));
    std::vector<TControl*> lowerRows {Volgendebutton, waarschuwinglabel};
    for (std::uint8_t player : {1, 2})
        for (TControl* control : ColumnOf(player))
            lowerRows.push_back(control);
    for (TControl* control : lowerRows)
        control->SetTop(control->Top() + down);

    // Start/volgende and the refusal stand under the figure's vertex, in the
    // middle of the board.
    Volgendebutton->SetLeft(width / 2 - Volgendebutton->Width() / 2);
    waarschuwinglabel->SetLeft(
        width / 2 - waarschuwinglabel->TextWidth(waarschuwinglabel->Caption()) / 2);
    GemetenLabel->SetLeft(GemetenLabel->Left() + (width - Scale(DesignWidth)) / 2);
}

// Each result column stands at the same distance from its edge of the
// screen, the captions on the left and the values against their right edge,
// which lines the numbers up by their last digit. A rule starts at the
// column's outer edge and runs inwards under the whole column; one shorter
// than the column ends at its inner edge, under the values or captions.
void TForm1::MirrorResultColumns(int clientWidth) {
    const std::array<std::array<TLabel*, 3>, 2> captions {
        {{Label12, Label13, Label14}, {Label15, Label16, Label17}}};
    const std::array<TLabel*, 2> rules {Label11, Label10};
    int captionWidth = 0;
    for (const TLabel* caption : captions[0])
        captionWidth = std::max(captionWidth, caption->TextWidth(caption->Caption()));
    const int valueWidth = GemetenLabel1->TextWidth(ResultLine(Match.Rules.LargestEstimate));
    const int columnWidth = captionWidth + Scale(CaptionToValueGap) + valueWidth;
    const int margin = Scale(ResultColumnMargin);
    const std::array<int, 2> lefts {margin, clientWidth - margin - columnWidth};

    for (const PlayerSide& side : sides_) {
        const int index = side.Number - 1;
        const int left = lefts[index];
        for (TLabel* caption : captions[index])
            caption->SetLeft(left);
        for (TLabel* value : {side.Measured, side.Estimated, side.Difference}) {
            value->AlignRight(valueWidth);
            value->SetLeft(left + columnWidth - valueWidth);
        }
        TLabel& rule = *rules[index];
        const int ruleWidth = rule.TextWidth(rule.Caption());
        const int inset = std::max(0, columnWidth - ruleWidth);
        rule.SetLeft(side.Number == 1 ? left + inset : left + columnWidth - inset - ruleWidth);
        side.Score->SetLeft(left + Scale(ScoreIndent));
    }
}

std::array<TRect, 2> TForm1::DrawingArea() const {
    if (!spread_) {
        const int left = layoutLeft_;
        return {{{left + Scale(150), 0, left + Scale(640), Scale(400)},
            {left + Scale(230), Scale(400), left + Scale(518), Scale(463)}}};
    }
    // Between the columns as they stand now: the names are the players'.
    const int gap = Scale(DrawingAreaGap);
    const int namesTop = std::min(Label1->Top(), Label2->Top());
    const TRect upper {
        RightmostEdge(ResultColumnOf(1)) + gap, 0, LeftmostEdge(ResultColumnOf(2)) - gap, namesTop};
    const TRect lower {RightmostEdge({Label1, Edit1, UpDown1, OK1Button}) + gap, namesTop,
        LeftmostEdge({Label2, Edit2, UpDown2, Ok2Button}) - gap,
        std::min(TrackBar1->Top(), TrackBar2->Top())};
    return {upper, lower};
}
