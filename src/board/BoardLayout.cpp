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

// The design's screen and the lowest edge of its controls (Start/volgende).
constexpr int DesignWidth = 800;
constexpr int DesignHeight = 600;
constexpr int DesignBottom = 521;
// The room of a task bar, as a window that covers the screen leaves it.
constexpr int TaskBarAllowance = 25;
// The room the window's title bar takes of the work area, which the window
// manager tells only once the board is shown; the board's rows end this much
// and a small margin above the bottom of the work area.
constexpr int TitleBarAllowance = 24;
constexpr int BottomMargin = 12;
// In design pixels: a result column's distance from its edge of the screen,
// its width (captions, values and rule) and its score's indent. The drawing
// area is worked out from these and from the controls' places, never from
// the widths of texts, so that it lies on the same pixels on every
// platform, whose fonts measure a little differently.
constexpr int ResultColumnMargin = 40;
constexpr int ResultColumnWidth = 112;
constexpr int ScoreIndent = 24;
// The room a player's name may take right of its start (twenty letters).
constexpr int NameRoom = 180;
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

void TForm1::SpreadLayout() {
    const int width = Screen->WorkAreaWidth();
    spreadWidth_ = width;
    for (TControl* control : ColumnOf(2))
        control->SetLeft(control->Left() + width - Scale(DesignWidth));
    MirrorResultColumns(width);

    // The rows from the names down go to the bottom; the figure, whose
    // size follows the board's height, gets the room above them. The
    // bottom is the screen's height the layout was scaled for, less the
    // room of a task bar, or the work area's, if that is lower: so the
    // desktop and the web page, whose work areas differ, draw alike.
    const int screenBottom
        = std::min(Scale(DesignHeight) - TaskBarAllowance, Screen->WorkAreaHeight());
    const int bottom = screenBottom - TitleBarAllowance - Scale(BottomMargin);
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
// screen, the captions on the left and the values against its right edge,
// which lines the numbers up by their last digit; the rule spans it.
void TForm1::MirrorResultColumns(int clientWidth) {
    const std::array<std::array<TLabel*, 3>, 2> captions {
        {{Label12, Label13, Label14}, {Label15, Label16, Label17}}};
    const std::array<TLabel*, 2> rules {Label11, Label10};
    const int valueWidth = GemetenLabel1->TextWidth(ResultLine(Match.Rules.LargestEstimate));
    const int columnWidth = Scale(ResultColumnWidth);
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
        rules[index]->AlignRight(columnWidth);
        rules[index]->SetLeft(left);
        side.Score->SetLeft(left + Scale(ScoreIndent));
    }
}

std::array<TRect, 2> TForm1::DrawingArea() const {
    if (spreadWidth_ == 0) {
        const int left = layoutLeft_;
        return {{{left + Scale(150), 0, left + Scale(640), Scale(400)},
            {left + Scale(230), Scale(400), left + Scale(518), Scale(463)}}};
    }
    const int gap = Scale(DrawingAreaGap);
    const int column = Scale(ResultColumnMargin) + Scale(ResultColumnWidth) + gap;
    const int namesTop = std::min(Label1->Top(), Label2->Top());
    const TRect upper {column, 0, spreadWidth_ - column, namesTop};
    const int leftInputs
        = std::max(RightmostEdge({Edit1, UpDown1, OK1Button}), Label1->Left() + Scale(NameRoom));
    const TRect lower {leftInputs + gap, namesTop,
        LeftmostEdge({Label2, Edit2, UpDown2, Ok2Button}) - gap,
        std::min(TrackBar1->Top(), TrackBar2->Top())};
    return {upper, lower};
}
