#include "board/BoardTest.h"
#include "board/LineWidths.h"
#include "board/WorkedExample.h"
#include "board/tarvek.h"
#include "match/MatchState.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using Kind = TCanvasOperation::Kind;

auto Where(const TCanvasOperation& operation) {
    return std::make_tuple(operation.What, operation.X, operation.Y);
}

std::vector<TCanvasOperation> Lines(const std::vector<TCanvasOperation>& operations) {
    std::vector<TCanvasOperation> lines;
    for (const auto& operation : operations)
        if (operation.What == Kind::LineTo)
            lines.push_back(operation);
    return lines;
}

class AngleFigure : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        StartProgram(800, 600);
    }
};

TEST_F(AngleFigure, IsAFanOfOneRayPerDegreeAndTwoLegsDrawnAsOnePath) {
    PinWorkedExample();
    ASSERT_EQ(Match.CenterX, 400);
    ASSERT_EQ(Match.CenterY, 206);
    ASSERT_EQ(Match.LegLength, 189.75);
    RecordCanvas();

    DrawAngle();

    const auto operations = Operations();
    ASSERT_EQ(operations.size(), 31u * 2 + 3);
    for (int ray = 0; ray <= 30; ++ray) {
        SCOPED_TRACE(ray);
        EXPECT_EQ(Where(operations[2 * ray]), std::make_tuple(Kind::MoveTo, 400, 206));
        EXPECT_EQ(operations[2 * ray + 1].What, Kind::LineTo);
        EXPECT_EQ(operations[2 * ray + 1].Color, clRed);
    }
    EXPECT_EQ(Where(operations[1]), std::make_tuple(Kind::LineTo, 415, 194));
    EXPECT_EQ(Where(operations[61]), std::make_tuple(Kind::LineTo, 406, 188));

    EXPECT_EQ(Where(operations[62]), std::make_tuple(Kind::MoveTo, 545, 84));
    EXPECT_EQ(Where(operations[63]), std::make_tuple(Kind::LineTo, 400, 206));
    EXPECT_EQ(Where(operations[64]), std::make_tuple(Kind::LineTo, 465, 28));
    EXPECT_EQ(operations[63].Color, clNavy);
    EXPECT_EQ(operations[64].Color, clNavy);
}

class FigureDrawnAgain : public BoardTest,
                         public ::testing::WithParamInterface<std::pair<int, int>> { };

// Before each step of the sweep the figure is drawn again over what the
// protractor drew. It may leave out the strokes nothing drew over, but the
// pixels must come out as a whole redraw leaves them: with one-pixel lines,
// and with wide ones, whose dots reach past a stroke's own rectangle. The
// strokes drawn over it take the figure's pen, as the protractor's do.
TEST_P(FigureDrawnAgain, OverOtherStrokesEndsAsAWholeRedrawWould) {
    StartProgram(GetParam().first, GetParam().second);
    PinWorkedExample();
    const auto line = [](TColor colour, int x1, int y1, int x2, int y2) {
        return [=](TCanvas& canvas) {
            canvas.Pen.Color = colour;
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        };
    };
    const struct {
        const char* Over;
        std::function<void(TCanvas&)> Draw;
    } cases[] = {
        {"the first leg's tip", line(clRed, 545, 84, 546, 85)},
        {"the first leg, lengthwise", line(clRed, 516, 108, 545, 84)},
        {"the second leg, across", line(clAqua, 420, 100, 470, 110)},
        {"the fan, away from the vertex", line(clYellow, 405, 180, 425, 200)},
        {"the vertex",
            [](TCanvas& canvas) {
                canvas.Brush.Color = clYellow;
                canvas.FillRect({398, 204, 403, 209});
            }},
        {"nothing of the figure", line(clRed, 10, 10, 60, 30)},
        {"just below the vertex, within a wide pen's reach", line(clYellow, 390, 207, 420, 207)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Over);
        const auto drawnAgain = [&](bool whole) {
            Form1->RepaintFromScratch(); // the background and the whole figure
            c.Draw(Form1->Canvas());
            if (whole)
                Form1->Canvas().DamageEverything();
            DrawAngle();
            return CanvasImageOf(*Form1).copy();
        };
        EXPECT_EQ(drawnAgain(false), drawnAgain(true));
    }
}

INSTANTIATE_TEST_SUITE_P(Pens, FigureDrawnAgain,
    ::testing::Values(std::pair {800, 600}, std::pair {1920, 1080}, std::pair {2560, 1440}),
    [](const auto& info) {
        return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
    });

TEST_F(AngleFigure, NothingIsDrawnOrShownWhileNoMatchIsActive) {
    PinWorkedExample();
    Match.GameActive = false;
    Form1->Label2->Hide();
    TCanvas& canvas = Form1->Canvas();
    canvas.Pen = {clAqua, 3};
    canvas.Brush = {clYellow};
    RecordCanvas();

    DrawAngle();
    EraseBoard();

    EXPECT_TRUE(strokes.empty());
    EXPECT_EQ(canvas.Pen.Color, clAqua);
    EXPECT_EQ(canvas.Pen.Width, 3);
    EXPECT_EQ(canvas.Brush.Color, clYellow);
    EXPECT_FALSE(Form1->Label2->Visible());
}

struct EraseCase {
    int ScreenWidth;
    int ScreenHeight;
    TRect Figure;
    TRect Strip;
};

class EraseOnScreen : public BoardTest, public ::testing::WithParamInterface<EraseCase> { };

// The erase repeats the figure's strokes in the background colour, as wide
// as the designs' line whatever the pen was (one pixel on these screens),
// then clears the protractor's area in two silver rectangles scaled to the
// screen, and shows player 2's name.
TEST_P(EraseOnScreen, CoversTheFigureStrokeForStrokeAndFillsTheProtractorArea) {
    const EraseCase& c = GetParam();
    StartProgram(c.ScreenWidth, c.ScreenHeight);
    PinRound({0, 0, c.ScreenWidth, c.ScreenHeight - 25}, 30, 40);
    Form1->Label2->Hide();
    Form1->Canvas().Pen.Width = 3;
    RecordCanvas();
    DrawAngle();
    const auto drawn = Lines(Operations());
    strokes.clear();

    EraseBoard();

    const auto operations = Operations();
    const auto erased = Lines(operations);
    ASSERT_EQ(erased.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::tie(erased[i].X2, erased[i].Y2, erased[i].X, erased[i].Y),
            std::tie(drawn[i].X2, drawn[i].Y2, drawn[i].X, drawn[i].Y));
        EXPECT_EQ(erased[i].Color, clBtnFace);
        EXPECT_EQ(erased[i].PenWidth, 1);
    }
    std::vector<std::tuple<int, int, int, int>> fills;
    for (const auto& operation : operations)
        if (operation.What == Kind::FillRect) {
            EXPECT_EQ(operation.Color, clSilver);
            fills.emplace_back(operation.X, operation.Y, operation.X2, operation.Y2);
        }
    const std::vector<std::tuple<int, int, int, int>> expected {
        {c.Figure.Left, c.Figure.Top, c.Figure.Right, c.Figure.Bottom},
        {c.Strip.Left, c.Strip.Top, c.Strip.Right, c.Strip.Bottom},
    };
    EXPECT_EQ(fills, expected);
    EXPECT_EQ(operations.back().What, Kind::FillRect);
    EXPECT_TRUE(Form1->Label2->Visible());
}

// The next round's erase must leave nothing of the last figure and its
// protractor, whatever the screen's shape and wherever the angle points.
class EraseLeavesNothing : public BoardTest,
                           public ::testing::WithParamInterface<std::pair<int, int>> { };

TEST_P(EraseLeavesNothing, OfAMeasuredAngleInAnyDirection) {
    const auto [width, height] = GetParam();
    StartProgram(width, height);
    StartMatchOnBoard();
    const BoardBounds board {Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()};
    const std::pair<int, int> anglesAndDirections[] = {{179, 0}, {179, 170}, {90, 90}, {5, 0}};
    for (const auto& [angle, direction] : anglesAndDirections) {
        SCOPED_TRACE(std::to_string(angle) + " from " + std::to_string(direction));
        PinRound(board, angle, direction);
        MeasureAngle();
        EraseBoard();
        const QImage& canvas = CanvasImageOf(*Form1);
        int left = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const QRgb pixel = canvas.pixel(x, y);
                left += pixel == ToQColor(clRed).rgb() || pixel == ToQColor(clNavy).rgb();
            }
        EXPECT_EQ(left, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EraseLeavesNothing,
    ::testing::Values(std::pair {800, 600}, std::pair {1024, 768}, std::pair {1920, 1080},
        std::pair {1366, 768}, std::pair {2560, 1440}),
    [](const auto& info) {
        return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
    });

struct LineWidthCase {
    int ScreenWidth;
    int ScreenHeight;
    int Pixels; // of every line
};

class LinesOnScreen : public BoardTest, public ::testing::WithParamInterface<LineWidthCase> { };

// Every line keeps the width, relative to the layout, that one pixel has
// at 800 x 600: one up to the screens the designs were drawn for, and on
// 16:9 screens of that height; then growing with the layout's scale.
TEST_P(LinesOnScreen, AreAsWideAsTheDesignsLineScaledToTheScreen) {
    const LineWidthCase& c = GetParam();
    StartProgram(c.ScreenWidth, c.ScreenHeight);
    StartMatchOnBoard();
    Settle();

    const DrawnLineWidths widths = MeasureDrawnLineWidths();

    std::printf("lines at %d x %d: %s device pixels\n", c.ScreenWidth, c.ScreenHeight,
        ::testing::PrintToString(widths).c_str());
    EXPECT_EQ(widths, (DrawnLineWidths {c.Pixels, c.Pixels, c.Pixels, c.Pixels}));
}

INSTANTIATE_TEST_SUITE_P(Screens, LinesOnScreen,
    ::testing::Values(LineWidthCase {800, 600, 1}, LineWidthCase {1024, 768, 1},
        LineWidthCase {1366, 768, 1}, LineWidthCase {1280, 720, 1}, LineWidthCase {1600, 900, 2},
        LineWidthCase {1920, 1080, 2}, LineWidthCase {2560, 1440, 2}),
    [](const auto& info) {
        return std::to_string(info.param.ScreenWidth) + "x"
            + std::to_string(info.param.ScreenHeight);
    });

INSTANTIATE_TEST_SUITE_P(Board, EraseOnScreen,
    ::testing::Values(EraseCase {800, 600, {150, 0, 640, 400}, {230, 400, 518, 463}},
        EraseCase {1024, 768, {192, 0, 819, 512}, {294, 512, 663, 593}}));

} // namespace
