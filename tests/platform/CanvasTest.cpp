#include "platform/Canvas.h"

#include "PlatformFixture.h"
#include "platform/Image.h"

#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <vector>

namespace {

const QColor White(255, 255, 255);

// The image as rows of text: '#' where anything but white was painted.
std::vector<std::string> Picture(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixelColor(x, y) == White ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// A white canvas of 8 x 6 layout pixels, held in `ratio` image pixels each
// way, with a black pen.
class CanvasOfRatio : public ::testing::Test {
protected:
    explicit CanvasOfRatio(int ratio)
        : image(8 * ratio, 6 * ratio, QImage::Format_RGB32), canvas(CanvasPeerOn(image)) {
        image.setDevicePixelRatio(ratio);
        image.fill(White);
        canvas.Pen.Color = clBlack;
    }

    void Line(int x1, int y1, int x2, int y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    }

    QImage image;
    TCanvas canvas;
};

class Canvas : public CanvasOfRatio {
protected:
    Canvas() : CanvasOfRatio(1) { }
};

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    std::vector<std::string> expected;
};

class CanvasLine : public Canvas, public ::testing::WithParamInterface<LineCase> { };

// LineTo paints from the current position up to, not including, its end point.
TEST_P(CanvasLine, LeavesOutItsEndPixel) {
    Line(GetParam().x1, GetParam().y1, GetParam().x2, GetParam().y2);

    EXPECT_EQ(Picture(image), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Directions, CanvasLine,
    ::testing::Values(LineCase {"Rightwards", 1, 1, 6, 1,
                          {"........", ".#####..", "........", "........", "........", "........"}},
        LineCase {"Leftwards", 6, 1, 1, 1,
            {"........", "..#####.", "........", "........", "........", "........"}},
        LineCase {"Downwards", 2, 0, 2, 4,
            {"..#.....", "..#.....", "..#.....", "..#.....", "........", "........"}},
        LineCase {"Upwards", 2, 5, 2, 1,
            {"........", "........", "..#.....", "..#.....", "..#.....", "..#....."}},
        LineCase {"DiagonallyDown", 1, 1, 5, 5,
            {"........", ".#......", "..#.....", "...#....", "....#...", "........"}},
        LineCase {"DiagonallyUp", 5, 5, 1, 1,
            {"........", "........", "..#.....", "...#....", "....#...", ".....#.."}},
        LineCase {"ToItsOwnStart", 3, 3, 3, 3,
            {"........", "........", "........", "........", "........", "........"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WideLineCase {
    const char* name;
    int width;
    int x1, y1, x2, y2;
    std::vector<std::string> expected;
};

class CanvasWideLine : public Canvas, public ::testing::WithParamInterface<WideLineCase> { };

// A wide pen draws a round dot of its width at every pixel a thin line
// steps through: as wide across in any direction, round at its ends, and
// still without the dot of its end pixel.
TEST_P(CanvasWideLine, IsARoundDotAtEveryPixelOfTheThinLine) {
    canvas.Pen.Width = GetParam().width;
    Line(GetParam().x1, GetParam().y1, GetParam().x2, GetParam().y2);

    EXPECT_EQ(Picture(image), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, CanvasWideLine,
    ::testing::Values(WideLineCase {"TwoDiagonally", 2, 1, 1, 5, 5,
                          {"........", ".##.....", ".###....", "..###...", "...###..", "....##.."}},
        WideLineCase {"ThreeLeftwards", 3, 6, 2, 1, 2,
            {"........", ".#######", ".#######", ".#######", "........", "........"}},
        WideLineCase {"FourRoundAtItsEnds", 4, 2, 2, 4, 2,
            {"........", "..###...", ".#####..", ".#####..", "..###...", "........"}},
        WideLineCase {"FourToItsOwnStart", 4, 3, 3, 3, 3,
            {"........", "........", "........", "........", "........", "........"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Canvas, ConsecutiveLinesJoinWithoutGapsOrDoubleEnds) {
    canvas.MoveTo(1, 4);
    canvas.LineTo(1, 1);
    canvas.LineTo(6, 1);

    EXPECT_EQ(Picture(image),
        (std::vector<std::string> {
            "........", ".#####..", ".#......", ".#......", ".#......", "........"}));
    EXPECT_EQ(canvas.PenX(), 6);
    EXPECT_EQ(canvas.PenY(), 1);
}

TEST_F(Canvas, FillRectLeavesOutTheRightColumnAndBottomRow) {
    canvas.Brush.Color = clSilver;

    canvas.FillRect({1, 1, 5, 4});

    EXPECT_EQ(Picture(image),
        (std::vector<std::string> {
            "........", ".####...", ".####...", ".####...", "........", "........"}));
}

// Same coordinates, same pixels: the game erases a figure by drawing it again
// in the background colour.
TEST_F(Canvas, ALineDrawnAgainInTheBackgroundColourErasesItExactly) {
    const QImage blank = image.copy();
    const int lines[][4] = {{0, 0, 7, 5}, {7, 0, 0, 3}, {3, 5, 4, 0}, {1, 2, 6, 3}, {6, 5, 2, 4}};
    for (const auto& l : lines)
        Line(l[0], l[1], l[2], l[3]);
    ASSERT_NE(image, blank);

    canvas.Pen.Color = clWhite;
    for (const auto& l : lines)
        Line(l[0], l[1], l[2], l[3]);

    EXPECT_EQ(Picture(image), Picture(blank));
}

// A line asks for a repaint of the area of the pixels it changed and no
// more: drawn again over itself it asks for none.
TEST_F(Canvas, AsksToRepaintOnlyThePixelsALineChanged) {
    std::vector<QRect> changes;
    canvas.OnChanged = [&](const TRect& area) { changes.push_back(ToQRect(area)); };

    Line(1, 1, 6, 1);
    Line(1, 1, 6, 1);
    Line(3, 0, 3, 5);
    Line(1, 3, 6, 3);
    canvas.Pen.Color = clWhite;
    Line(3, 1, 3, 4);

    const std::vector<QRect> expected {
        QRect(1, 1, 5, 1), // the first line
        QRect(3, 0, 1, 5), // the upright one: (3, 1) was black already
        QRect(1, 3, 5, 1), // across it, around the shared pixel (3, 3)
        QRect(3, 1, 1, 3), // part of the upright line erased
    };
    EXPECT_EQ(changes, expected);
}

TEST(CanvasText, TextOutFillsABoxInTheBrushColourAndMovesThePenPastTheText) {
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(White);
    TCanvas canvas(CanvasPeerOn(image));
    canvas.Brush.Color = clYellow;
    canvas.Font.Color = clRed;
    const int width = canvas.TextWidth("170");
    ASSERT_GT(width, 0);

    canvas.TextOut(10, 5, "170");

    const QColor yellow(255, 255, 0);
    EXPECT_EQ(image.pixelColor(10, 5), yellow);
    EXPECT_EQ(image.pixelColor(10 + width - 1, 5), yellow);
    EXPECT_EQ(image.pixelColor(9, 5), White);
    EXPECT_EQ(image.pixelColor(10 + width, 5), White);
    EXPECT_EQ(image.pixelColor(10, 4), White);
    bool redInk = false;
    for (int x = 10; x < 10 + width; ++x)
        for (int y = 5; y < 25; ++y)
            redInk = redInk
                || (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100);
    EXPECT_TRUE(redInk);
    EXPECT_EQ(canvas.PenX(), 10 + width);
    EXPECT_EQ(canvas.PenY(), 5);
}

TEST(CanvasText, AWiderTextMeasuresWider) {
    QImage image(1, 1, QImage::Format_RGB32);
    TCanvas canvas(CanvasPeerOn(image));

    EXPECT_GT(canvas.TextWidth("180"), canvas.TextWidth("0"));
    EXPECT_EQ(canvas.TextWidth(""), 0);
}

// An image for a screen scaled to 200 %: 8 x 6 pixels of the layout held
// in 16 x 12 of its own.
class CanvasAtRatio2 : public CanvasOfRatio {
protected:
    CanvasAtRatio2() : CanvasOfRatio(2) { }
};

// The layout's points land on the image's own pixels, and a one-pixel line
// is one of those wide, twice as long, still without its end pixel.
TEST_F(CanvasAtRatio2, DrawsLinesOnePixelOfTheScreenWideBetweenThePointsOfTheLayout) {
    Line(1, 1, 6, 1);
    Line(7, 5, 7, 2);
    Line(1, 2, 4, 5);

    EXPECT_EQ(Picture(image),
        (std::vector<std::string> {
            "................",
            "................",
            "..##########....",
            "................",
            "..#.............",
            "...#..........#.",
            "....#.........#.",
            ".....#........#.",
            "......#.......#.",
            ".......#......#.",
            "..............#.",
            "................",
        }));
}

TEST_F(CanvasAtRatio2, FillsExactlyThePixelsOfItsLayoutRectangle) {
    canvas.Brush.Color = clSilver;

    canvas.FillRect({1, 1, 5, 4});
    canvas.FillRect({6, 4, 7, 5});

    EXPECT_EQ(Picture(image),
        (std::vector<std::string> {
            "................",
            "................",
            "..########......",
            "..########......",
            "..########......",
            "..########......",
            "..########......",
            "..########......",
            "............##..",
            "............##..",
            "................",
            "................",
        }));
}

// Lines of every width drawn again in the background colour leave nothing,
// and what each line changes lies within its end points' rectangle widened
// by the pen's reach, which a drawer of damaged strokes relies on.
TEST_F(CanvasAtRatio2, WideLinesEraseExactlyAndChangeNothingBeyondThePensReach) {
    const QImage blank = image.copy();
    const int lines[][4] = {{0, 0, 7, 5}, {7, 0, 0, 3}, {3, 5, 4, 0}, {1, 2, 6, 3}, {6, 5, 2, 4}};
    for (const int width : {2, 3, 4, 5, 7}) {
        SCOPED_TRACE(width);
        canvas.Pen.Width = width;
        canvas.Pen.Color = clBlack;
        for (const auto& l : lines) {
            std::vector<QRect> changes;
            canvas.OnChanged = [&](const TRect& area) { changes.push_back(ToQRect(area)); };
            Line(l[0], l[1], l[2], l[3]);
            const int reach = canvas.PenReach();
            const QRect within = QRect(QPoint(std::min(l[0], l[2]), std::min(l[1], l[3])),
                QPoint(std::max(l[0], l[2]), std::max(l[1], l[3])))
                                     .adjusted(-reach, -reach, reach, reach);
            // Over wide lines already drawn, a line may change nothing.
            ASSERT_LE(changes.size(), 1u);
            for (const QRect& change : changes)
                EXPECT_TRUE(within.contains(change)) << l[0] << "," << l[1];
        }
        canvas.OnChanged = {};
        canvas.Pen.Color = clWhite;
        for (const auto& l : lines)
            Line(l[0], l[1], l[2], l[3]);
        EXPECT_EQ(Picture(image), Picture(blank));
    }
}

// Lines, fills and text drawn again in the background colour (text by
// filling its box) leave nothing, and the areas reported as changed are
// the layout's pixels that were touched.
TEST_F(CanvasAtRatio2, ErasesExactlyAndReportsChangesInTheLayoutsPixels) {
    const QImage blank = image.copy();
    std::vector<QRect> changes;
    canvas.OnChanged = [&](const TRect& area) { changes.push_back(ToQRect(area)); };
    const int lines[][4] = {{0, 0, 7, 5}, {7, 0, 0, 3}, {3, 5, 4, 0}, {1, 2, 6, 3}, {6, 5, 2, 4}};
    for (const auto& l : lines)
        Line(l[0], l[1], l[2], l[3]);
    ASSERT_NE(image, blank);
    EXPECT_EQ(changes.front(), QRect(0, 0, 7, 5));

    canvas.Pen.Color = clWhite;
    for (const auto& l : lines)
        Line(l[0], l[1], l[2], l[3]);
    EXPECT_EQ(Picture(image), Picture(blank));

    QImage wide(240, 80, QImage::Format_RGB32);
    wide.setDevicePixelRatio(2);
    wide.fill(White);
    TCanvas text(CanvasPeerOn(wide));
    const QImage wideBlank = wide.copy();
    text.Brush.Color = clBtnFace;
    text.Font.Color = clRed;
    text.Font.Height = -13;
    text.TextOut(10, 5, "170");
    ASSERT_NE(wide, wideBlank);
    text.Brush.Color = clWhite;
    text.FillRect(
        {10, 5, 10 + text.TextWidth("170"), 5 + QFontMetrics(ToQFont(text.Font)).height()});
    EXPECT_EQ(wide, wideBlank);
}

// Text is set at the image's resolution: within its box, it is what the
// font at twice the pixel height draws on an image of one pixel per unit,
// not the layout's text with each pixel doubled.
TEST(CanvasTextAtRatio2, IsSetInTheFontAtTheImagesResolution) {
    const auto draw = [](qreal ratio, int height, int x, int y) {
        QImage image(240, 80, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(White);
        TCanvas canvas(CanvasPeerOn(image));
        canvas.Brush.Color = clWhite;
        canvas.Font.Color = clBlack;
        canvas.Font.Height = height;
        canvas.TextOut(x, y, "170");
        return std::pair(
            image, QSize(canvas.TextWidth("170"), QFontMetrics(ToQFont(canvas.Font)).height()));
    };
    const auto [sharp, layoutBox] = draw(2, -13, 5, 3);
    const QImage reference = draw(1, -26, 10, 6).first;
    const QRect box(10, 6, 2 * layoutBox.width(), 2 * layoutBox.height());
    QImage drawn = sharp.copy(box);
    drawn.setDevicePixelRatio(1);

    EXPECT_EQ(drawn, reference.copy(box));
    const std::vector<std::string> blank(drawn.height(), std::string(drawn.width(), '.'));
    EXPECT_NE(Picture(drawn), blank);
}

class Image : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        form = MakeForm();
        form->SetColor(clAqua);
        image = new TImage(*form);
        image->SetBounds(20, 10, 30, 20);
        image->SetTransparent(true);
    }

    TTestForm* form = nullptr;
    TImage* image = nullptr;
};

TEST_F(Image, MakesItsPictureOnFirstUseAtTheImagesSizeThenKeepsIt) {
    EXPECT_FALSE(image->HasPicture());

    image->Canvas();
    ASSERT_TRUE(image->HasPicture());
    EXPECT_EQ(PictureOf(*image).size(), QSize(30, 20));

    image->SetBounds(20, 10, 60, 40);
    image->Canvas().MoveTo(0, 0);
    EXPECT_EQ(PictureOf(*image).size(), QSize(30, 20));
}

// Only the lines show; elsewhere the window's colour shows through.
TEST_F(Image, ATransparentImageShowsOnlyWhatWasDrawnOnIt) {
    TCanvas& canvas = image->Canvas();
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(0, 5);
    canvas.LineTo(30, 5);

    EXPECT_EQ(PictureOf(*image).pixelColor(3, 5), QColor(0, 0, 0));
    EXPECT_EQ(PictureOf(*image).pixelColor(3, 6).alpha(), 0);

    form->SetBounds(0, 0, 100, 60);
    form->Show();
    Settle();
    const QImage window = WidgetOf(*form).grab().toImage();
    EXPECT_EQ(window.pixelColor(20 + 3, 10 + 5), QColor(0, 0, 0));
    EXPECT_EQ(window.pixelColor(20 + 3, 10 + 6), QColor(0, 255, 255));
}

TEST_F(Image, DrawingTheSameLinesAgainLeavesThePictureAsItWas) {
    const auto draw = [this] {
        TCanvas& canvas = image->Canvas();
        canvas.Pen.Color = clBlack;
        canvas.MoveTo(1, 18);
        canvas.LineTo(28, 18);
        canvas.MoveTo(1, 18);
        canvas.LineTo(25, 2);
    };
    draw();
    const QImage once = PictureOf(*image).copy();

    draw();

    EXPECT_EQ(PictureOf(*image), once);
}

} // namespace
