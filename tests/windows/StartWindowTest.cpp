#include "SideWindowsFixture.h"
#include "platform/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QImage>
#include <array>
#include <ostream>
#include <string>

namespace {

using StartWindow = SideWindowsTest;

// The strokes of one picture as "M x,y" (move) and "L x,y" (line), in order.
std::string Strokes(const std::vector<TCanvasOperation>& operations) {
    std::string text;
    for (const TCanvasOperation& operation : operations) {
        if (!text.empty())
            text += ' ';
        text += operation.What == TCanvasOperation::Kind::MoveTo ? 'M' : 'L';
        text += std::to_string(operation.X) + ',' + std::to_string(operation.Y);
    }
    return text;
}

std::array<TImage*, 3> Pictures() {
    return {Form2->Image1, Form2->Image2, Form2->Image3};
}

struct FiguresAtWidth {
    int ScreenWidth;
    int PictureSize;
    std::array<std::string, 3> Strokes; // acute, right, obtuse
};

// At 1000 pixels the scale is 1.25, and the exact halves (12.5, 37.5, 137.5)
// go to the even neighbour.
const FiguresAtWidth Figures[] = {
    {800, 120,
        {"M10,110 L110,110 M10,110 L100,30", "M10,10 L10,110 L110,110 M10,100 L20,100 L20,110",
            "M10,20 L30,110 L110,110"}},
    {1024, 154,
        {"M13,141 L141,141 M13,141 L128,38", "M13,13 L13,141 L141,141 M13,128 L26,128 L26,141",
            "M13,26 L38,141 L141,141"}},
    {1000, 150,
        {"M12,138 L138,138 M12,138 L125,38", "M12,12 L12,138 L138,138 M12,125 L25,125 L25,138",
            "M12,25 L38,138 L138,138"}},
};

void PrintTo(const FiguresAtWidth& figures, std::ostream* out) {
    *out << figures.ScreenWidth << " pixels wide";
}

class StartWindowFigures : public SideWindowsTest,
                           public ::testing::WithParamInterface<FiguresAtWidth> { };

// The figures are drawn at start-up; showing the window again runs the same
// strokes, which are recorded, onto the same pictures, which must not change.
TEST_P(StartWindowFigures, AreDrawnThroughTheScaledPointsAndRedrawnUnchanged) {
    const FiguresAtWidth& expected = GetParam();
    StartRunning(expected.ScreenWidth, expected.ScreenWidth * 3 / 4);
    std::array<QImage, 3> atStartUp;
    std::array<std::vector<TCanvasOperation>, 3> recorded;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Pictures()[i]->HasPicture());
        atStartUp[i] = PictureOf(*Pictures()[i]).copy();
        Pictures()[i]->Canvas().Recorder = [&recorded, i](const TCanvasOperation& operation) {
            recorded[i].push_back(operation);
        };
    }

    Form2->Hide();
    Form2->Show();

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("Image" + std::to_string(i + 1));
        EXPECT_EQ(Strokes(recorded[i]), expected.Strokes[i]);
        for (const TCanvasOperation& operation : recorded[i]) {
            EXPECT_EQ(operation.Color, clBlack);
            EXPECT_EQ(operation.PenWidth, 1);
        }
        EXPECT_EQ(
            PictureOf(*Pictures()[i]).size(), QSize(expected.PictureSize, expected.PictureSize));
        EXPECT_EQ(PictureOf(*Pictures()[i]), atStartUp[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, StartWindowFigures, ::testing::ValuesIn(Figures),
    [](const auto& info) { return std::to_string(info.param.ScreenWidth); });

// Only the black lines cover the window's colour; each line leaves out its
// end pixel, so the acute angle's base stops one pixel short of (141, 141).
TEST_F(StartWindow, FiguresAreBlackLinesOnTransparentPictures) {
    StartRunning(1024, 768);
    const QImage& acute = PictureOf(*Form2->Image1);
    for (int y = 0; y < acute.height(); ++y) {
        for (int x = 0; x < acute.width(); ++x) {
            const QRgb pixel = acute.pixel(x, y);
            if (qAlpha(pixel) != 0) {
                EXPECT_EQ(pixel, qRgb(0, 0, 0)) << x << ',' << y;
            }
        }
    }
    EXPECT_EQ(acute.pixel(13, 141), qRgb(0, 0, 0));
    EXPECT_EQ(acute.pixel(140, 141), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(acute.pixel(141, 141)), 0);
    EXPECT_EQ(qAlpha(acute.pixel(0, 0)), 0);
}

TEST_F(StartWindow, StoppenEndsTheProgram) {
    StartRunning();
    ConfirmNames();
    Click(Form2->StopButton);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(StartWindow, ClosingItEndsTheProgramAsStoppenDoes) {
    StartRunning();
    ConfirmNames();
    WidgetOf(*Form2).close();
    EXPECT_TRUE(Application->Terminated());
}

// While another window has locked the start window it takes no input, the
// system's close command included.
TEST_F(StartWindow, ClosingItWhileLockedDoesNothing) {
    StartRunning();
    WidgetOf(*Form2).close();
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(Form2->Visible());

    ConfirmNames();
    Click(Form2->HelpButton);
    WidgetOf(*Form2).close();
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(Form2->Visible());
    EXPECT_TRUE(Form3->Visible());
}

} // namespace
