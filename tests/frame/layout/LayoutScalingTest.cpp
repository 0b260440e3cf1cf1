#include "board/tarvek.h"
#include "platform/Application.h"
#include "support/GameFixture.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <ostream>

namespace {

// What the five windows' creation handlers make of the 800-pixel design on
// one screen. S is the rounding of a design value times width / 800, an
// exact half to the even neighbour; the help window rounds the same way
// within 0..65535. On a screen wider than 1024 pixels, for which the designs
// were not drawn, fonts grow with the layout: a font scaled twice (the start
// window's angle rules among them) has its size at 1024 times the factor /
// 1.28, and the fonts the tables leave alone are scaled once, as are the
// widths of the board's up-downs.
struct Layout {
    int screenWidth;
    int screenHeight;
    int nameEntryLeft; // S(13), not the design's 17
    int nameEntryTop; // S(345), not the design's 328
    int label1Left; // S(56)
    int label1Top; // S(40)
    int edit1Left; // S(208)
    int edit1Width; // S(150)
    int edit2Top; // S(80)
    int windowPoints; // S(8)
    int twicePoints; // S(S(8))
    int estimatePoints; // 8, S(8) beyond 1024
    int titlePoints; // 24, S(24) beyond 1024
    int upDownWidth; // 12, S(12) beyond 1024
    int tenPoints; // S(10)
    int twelvePoints; // S(12)
    int scorePoints; // S(28)
    int winnerPoints; // S(24)
    int imageLeft; // S(584)
    int image1Top; // S(56)
    int imageSize; // S(120)
    int boardEdit1Left; // S(64)
    int helpButtonWidth; // S(75)
    int memoLeft; // S(33)

    friend std::ostream& operator<<(std::ostream& out, const Layout& layout) {
        return out << layout.screenWidth << " x " << layout.screenHeight;
    }
};

const Layout Layouts[] = {
    {800, 600, 13, 345, 56, 40, 208, 150, 80, 8, 8, 8, 24, 12, 10, 12, 28, 24, 584, 56, 120, 64, 75,
        33},
    {1024, 768, 17, 442, 72, 51, 266, 192, 102, 10, 13, 8, 24, 12, 13, 15, 36, 31, 748, 72, 154, 82,
        96, 42},
    // Scale 1.25: 187.5 and 12.5 go down to the even neighbour.
    {1000, 750, 16, 431, 70, 50, 260, 188, 100, 10, 12, 8, 24, 12, 12, 15, 35, 30, 730, 70, 150, 80,
        94, 41},
    // Scale 1.5: 19.5 and 517.5 go up, 112.5 down, to the even neighbour.
    // Twice scaled: 13 x 1.5 / 1.28 = 15.2.
    {1200, 900, 20, 518, 84, 60, 312, 225, 120, 12, 15, 12, 36, 18, 15, 18, 42, 36, 876, 84, 180,
        96, 112, 50},
    {640, 480, 10, 276, 45, 32, 166, 120, 64, 6, 5, 8, 24, 12, 8, 10, 22, 19, 467, 45, 96, 51, 60,
        26},
};

class TheScreenOf : public GameFixture, public ::testing::WithParamInterface<Layout> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram(GetParam().screenWidth, GetParam().screenHeight);
    }

    static std::vector<int> PointsOf(std::initializer_list<const TControl*> controls) {
        std::vector<int> points;
        for (const TControl* control : controls)
            points.push_back(control->Font().Size());
        return points;
    }
};

TEST_P(TheScreenOf, PlacesTheNameEntryWindowAndItsControls) {
    const Layout& s = GetParam();

    EXPECT_EQ(Form4->Left(), s.nameEntryLeft);
    EXPECT_EQ(Form4->Top(), s.nameEntryTop);
    EXPECT_EQ(Form4->Label1->Left(), s.label1Left);
    EXPECT_EQ(Form4->Label1->Top(), s.label1Top);
    EXPECT_EQ(Form4->Edit1->Left(), s.edit1Left);
    EXPECT_EQ(Form4->Edit1->Top(), s.label1Top);
    EXPECT_EQ(Form4->Edit1->Width(), s.edit1Width);
    EXPECT_EQ(Form4->Edit2->Top(), s.edit2Top);
}

TEST_P(TheScreenOf, ScalesEveryWindowsOwnFontAndTheButtonsThatFollowIt) {
    const int s8 = GetParam().windowPoints;

    EXPECT_EQ(PointsOf({Form4, Form2, Form1, Form3, Form5}), std::vector<int>(5, s8));
    EXPECT_EQ(PointsOf({Form2->StartButton, Form2->StopButton, Form2->HelpButton, Form1->OK1Button,
                  Form1->Ok2Button, Form1->Volgendebutton, Form1->Button1}),
        std::vector<int>(7, s8));
}

// A control that takes its window's font and has a Font step of its own reads
// the already scaled window font, so its font is scaled twice.
TEST_P(TheScreenOf, ScalesTwiceTheFontsTakenFromTheWindowThatHaveAFontStep) {
    EXPECT_EQ(PointsOf({Form4->Label1, Form4->Label2, Form4->Edit1, Form4->Edit2, Form1->Label10,
                  Form1->Label11, Form1->waarschuwinglabel, Form3->Button1, Form5->Button1,
                  Form2->Label6, Form2->Label7, Form2->Label8}),
        std::vector<int>(12, GetParam().twicePoints));
}

TEST_P(TheScreenOf, ScalesOnceTheFontsOfTheirOwnThatHaveAFontStep) {
    const Layout& s = GetParam();

    EXPECT_EQ(
        PointsOf({Form1->ScoreLabel1, Form1->ScoreLabel2}), std::vector<int>(2, s.scorePoints));
    EXPECT_EQ(PointsOf({Form1->Label1, Form1->Label2, Form1->GemetenLabel}),
        std::vector<int>(3, s.twelvePoints));
    EXPECT_EQ(PointsOf({Form1->Label3, Form1->Label4, Form1->Label5, Form1->Label6, Form1->Label7,
                  Form1->Label8}),
        std::vector<int>(6, s.windowPoints));
    EXPECT_EQ(PointsOf({Form1->GemetenLabel1, Form1->GeschatLabel1, Form1->Verschillabel1,
                  Form1->GemetenLabel2, Form1->GeschatLabel2, Form1->Verschillabel2, Form1->Label12,
                  Form1->Label13, Form1->Label14, Form1->Label15, Form1->Label16, Form1->Label17,
                  Form3->Memo1}),
        std::vector<int>(13, s.tenPoints));
    EXPECT_EQ(Form5->WinnaarLabel->Font().Size(), s.winnerPoints);
}

TEST_P(TheScreenOf, LeavesUnscaledTheFontsOfTheirOwnWithoutAFontStep) {
    EXPECT_EQ(
        PointsOf({Form1->Edit1, Form1->Edit2}), std::vector<int>(2, GetParam().estimatePoints));
    EXPECT_EQ(Form2->Panel1->Font().Size(), GetParam().titlePoints);
}

// The table sets the start window's bounds from the screen before it is
// first shown; a standalone start window shows what it set.
TEST_P(TheScreenOf, SpansTheStartWindowOverTheScreenLess25Pixels) {
    TForm2 startWindow;
    startWindow.FormCreate();

    EXPECT_EQ(startWindow.Left(), 0);
    EXPECT_EQ(startWindow.Top(), 0);
    EXPECT_EQ(startWindow.Width(), GetParam().screenWidth);
    EXPECT_EQ(startWindow.Height(), GetParam().screenHeight - 25);
    EXPECT_EQ(Form2->Left(), 0);
    EXPECT_EQ(Form2->Top(), 0);
}

TEST_P(TheScreenOf, ScalesTheStartWindowsImagesAndDrawsAtTheirScaledSize) {
    const Layout& s = GetParam();

    for (const TImage* image : {Form2->Image1, Form2->Image2, Form2->Image3}) {
        EXPECT_EQ(image->Left(), s.imageLeft);
        EXPECT_EQ(image->Width(), s.imageSize);
        EXPECT_EQ(image->Height(), s.imageSize);
        ASSERT_TRUE(image->HasPicture());
        EXPECT_EQ(PictureOf(*image).size(), QSize(s.imageSize, s.imageSize));
    }
    EXPECT_EQ(Form2->Image1->Top(), s.image1Top);
}

TEST_P(TheScreenOf, ScalesTheBoardsEditsButLeavesItsUpDownsAttachedAndLabel9InPlace) {
    EXPECT_EQ(Form1->Edit1->Left(), GetParam().boardEdit1Left);

    for (const auto& [edit, upDown] :
        {std::pair {Form1->Edit1, Form1->UpDown1}, std::pair {Form1->Edit2, Form1->UpDown2}}) {
        EXPECT_EQ(upDown->Width(), GetParam().upDownWidth);
        EXPECT_EQ(upDown->Left(), edit->Left() + edit->Width());
        EXPECT_EQ(upDown->Top(), edit->Top());
    }
    EXPECT_EQ(Form1->Label9->Left(), 224);
    EXPECT_EQ(Form1->Label9->Top(), 152);
}

TEST_P(TheScreenOf, ScalesTheHelpWindowWithinSixteenBits) {
    EXPECT_EQ(Form3->Button1->Width(), GetParam().helpButtonWidth);
    EXPECT_EQ(Form3->Memo1->Left(), GetParam().memoLeft);
    EXPECT_TRUE(ErrorMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(Widths, TheScreenOf, ::testing::ValuesIn(Layouts),
    [](const auto& info) { return "Width" + std::to_string(info.param.screenWidth); });

// Classroom screens are mostly wider than the 4:3 the windows were drawn
// for; scaled by the width alone, Beginnen, Stoppen and the board's sliders
// would fall below the bottom of the screen.
class AWideScreen : public GameFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The controls whose bottom or right edge lies outside the window's
    // bounds. The layout was drawn up to the outer edge (the board's rule
    // lines end on it), so the frame may hide their last pixels.
    static std::vector<std::string> Outside(const TForm& window) {
        std::vector<std::string> outside;
        for (const QWidget* child :
            WidgetOf(window).findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect bounds = child->geometry();
            if (bounds.right() >= window.Width() || bounds.bottom() >= window.Height())
                outside.push_back(child->metaObject()->className() + std::string(" at ")
                    + std::to_string(bounds.x()) + "," + std::to_string(bounds.y()));
        }
        return outside;
    }
};

TEST_P(AWideScreen, KeepsEveryControlOfTheStartWindowAndTheBoardOnTheScreen) {
    const auto [width, height] = GetParam();
    StartProgram(width, height);
    Form2->SetBounds(0, 0, width, height - 25);
    StartMatchOnBoard();

    EXPECT_EQ(Outside(*Form2), std::vector<std::string> {});
    EXPECT_EQ(Outside(*Form1), std::vector<std::string> {});
    EXPECT_LE(Form4->Top() + Form4->Height(), height);
}

INSTANTIATE_TEST_SUITE_P(Screens, AWideScreen,
    ::testing::Values(std::pair {1920, 1080}, std::pair {1366, 768}, std::pair {1280, 800},
        std::pair {1024, 768}),
    [](const auto& info) {
        return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
    });

} // namespace
