#include "PlatformFixture.h"
#include "board/BoardTest.h"
#include "board/LineWidths.h"
#include "board/WorkedExample.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Image.h"
#include "platform/qt/FocusRing.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>

// This program's windows are on a screen scaled to 200 %, as a desktop set
// to 200 % or a 4K board shows them. Qt reads the factor when the
// application object is made, after this is set.
const bool ScreenScaledTo200 = [] { return setenv("QT_SCALE_FACTOR", "2", 1) == 0; }();

namespace {

// The rows of the area as text: '#' where the colour is, '.' elsewhere.
std::vector<std::string> Where(const QImage& image, const QRect& area, QColor colour) {
    std::vector<std::string> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::string row;
        for (int x = area.left(); x <= area.right(); ++x)
            row += image.pixelColor(x, y) == colour ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

QImage Shown(const TForm& form) {
    QImage image = WidgetOf(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

class ScaledScreen : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
        form = MakeForm();
        form->SetColor(clAqua);
        form->SetBounds(0, 0, 100, 60);
        form->Show();
        Settle();
    }

    TTestForm* form = nullptr;
};

// The window's canvas holds twice the pixels each way and shows them one to
// one: a one-pixel line is one pixel of the screen wide, and drawn again in
// the window's colour it is gone.
TEST_F(ScaledScreen, AWindowsCanvasIsDrawnAndShownAtTheScreensFullResolution) {
    const QImage blank = Shown(*form);
    TCanvas& canvas = form->Canvas();
    ASSERT_EQ(CanvasImageOf(*form).size(), 2 * WidgetOf(*form).size());
    canvas.Pen.Color = clRed;
    canvas.MoveTo(5, 10);
    canvas.LineTo(9, 10);
    canvas.LineTo(9, 12);
    Settle();

    EXPECT_EQ(Where(Shown(*form), QRect(8, 18, 12, 7), Qt::red),
        (std::vector<std::string> {
            "............",
            "............",
            "..#########.",
            "..........#.",
            "..........#.",
            "..........#.",
            "............",
        }));

    canvas.Pen.Color = clAqua;
    canvas.MoveTo(5, 10);
    canvas.LineTo(9, 10);
    canvas.LineTo(9, 12);
    Settle();
    EXPECT_EQ(Shown(*form), blank);
}

TEST_F(ScaledScreen, APictureIsMadeAndShownAtTheScreensFullResolution) {
    auto* image = new TImage(*form);
    image->SetBounds(20, 10, 30, 20);
    image->SetTransparent(true);
    TCanvas& canvas = image->Canvas();
    EXPECT_EQ(PictureOf(*image).size(), QSize(60, 40));
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(0, 5);
    canvas.LineTo(3, 5);
    image->Show();
    Settle();

    EXPECT_EQ(Where(Shown(*form), QRect(39, 29, 8, 3), Qt::black),
        (std::vector<std::string> {"........", ".######.", "........"}));
}

class ScaledBoard : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    }
};

struct ScaledLinesCase {
    int ScreenWidth; // in the layout's pixels, half the screen's own
    int ScreenHeight;
    int Pixels; // of every line, in the screen's own pixels
};

class ScaledBoardLines : public ScaledBoard,
                         public ::testing::WithParamInterface<ScaledLinesCase> { };

// At 200 % the lines are twice as many of the screen's pixels wide as on a
// screen of the same layout at 100 %, rounded as a whole: 3840 x 2160 at
// 200 % is a layout of 1920 x 1080, scale 1.8, so 3.6 pixels, drawn as 4.
TEST_P(ScaledBoardLines, AreAsWideAsTheDesignsLineAtTheScreensResolution) {
    const ScaledLinesCase& c = GetParam();
    StartProgram(c.ScreenWidth, c.ScreenHeight);
    StartMatchOnBoard();
    Settle();

    const DrawnLineWidths widths = MeasureDrawnLineWidths();

    std::printf("lines at %d x %d at 200 %%: %s device pixels\n", 2 * c.ScreenWidth,
        2 * c.ScreenHeight, ::testing::PrintToString(widths).c_str());
    EXPECT_EQ(widths, (DrawnLineWidths {c.Pixels, c.Pixels, c.Pixels, c.Pixels}));
}

// The board measures and erases at the screen's resolution, with its wide
// lines: every stroke of the figure, the protractor and its numbers is gone
// after the erase.
TEST_P(ScaledBoardLines, TheNextRoundsEraseLeavesNothingOfAMeasuredAngle) {
    StartProgram(GetParam().ScreenWidth, GetParam().ScreenHeight);
    StartMatchOnBoard();
    const BoardBounds board {Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()};
    const QImage& canvas = CanvasImageOf(*Form1);
    const std::pair<int, int> anglesAndDirections[] = {{179, 0}, {90, 90}, {35, 200}};
    for (const auto& [angle, direction] : anglesAndDirections) {
        SCOPED_TRACE(std::to_string(angle) + " from " + std::to_string(direction));
        PinRound(board, angle, direction);
        MeasureAngle();
        const auto count = [&canvas] {
            int drawn = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x) {
                    const QRgb pixel = canvas.pixel(x, y);
                    drawn += pixel == ToQColor(clRed).rgb() || pixel == ToQColor(clNavy).rgb();
                }
            return drawn;
        };
        EXPECT_EQ(canvas.size(), 2 * WidgetOf(*Form1).size());
        EXPECT_GT(count(), 0);
        EraseBoard();
        EXPECT_EQ(count(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledBoardLines,
    ::testing::Values(ScaledLinesCase {800, 600, 2}, ScaledLinesCase {1024, 768, 3},
        ScaledLinesCase {1920, 1080, 4}),
    [](const auto& info) {
        return std::to_string(2 * info.param.ScreenWidth) + "x"
            + std::to_string(2 * info.param.ScreenHeight);
    });

// On a 4K screen at 200 % the layout is 1920 × 1080, where the focus ring
// and the frame of the box whose turn it is are 4 pixels wide: 8 pixels of
// the screen, every one of them in the ring's colour.
TEST_F(ScaledBoard, TheFocusRingAndTheTurnsFrameAreDrawnAtTheScreensResolution) {
    StartProgram(1920, 1080);
    StartMatchOnBoard();
    Settle();
    const auto shown = [](const TControl& control) {
        return WidgetOf(control).grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_EQ(FocusedControl(), Form1->Volgendebutton);
    const QImage button = shown(*Form1->Volgendebutton);
    EXPECT_EQ(RunOf(button, FocusRingColor, 0, button.height() / 2, +1), 8);
    EXPECT_EQ(RunOf(button, FocusRingColor, button.width() - 1, button.height() / 2, -1), 8);

    Click(Form1->Volgendebutton);
    Settle();
    const TEdit& open = *Form1->Side(Match.Turn).Edit;
    ASSERT_EQ(FocusedControl(), &open);
    const QImage box = shown(open);
    EXPECT_EQ(RunOf(box, ToQColor(clRed), 0, box.height() / 2, +1), 8);
    EXPECT_EQ(RunOf(box, FocusRingColor, 8, box.height() / 2, +1), 8);
}

} // namespace
