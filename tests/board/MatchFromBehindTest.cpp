#include "board/BoardTest.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "platform/Sound.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QRect>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>

namespace {

// The start window lies enabled behind the board on a wide screen, where a
// window manager may still bring it forward or pass it a click. A match runs
// on the board.
class MatchOnAWideScreen : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        StartProgram(1920, 1080);
        Form2->SetEnabled(true);
        for (TButton* button : {Form2->StartButton, Form2->StopButton, Form2->HelpButton})
            button->SetEnabled(true);
        Form2->Show();
        StartMatchOnBoard();
        Settle();
    }

    // What a child can do to the start window behind the board.
    static void UseTheStartWindow() {
        Click(Form2->StartButton);
        PressKey(Form2->StartButton, Qt::Key_Return);
        Click(Form2->HelpButton);
        WidgetOf(*Form2).close();
    }

    // Both players hit the angle exactly, so both scores count up.
    static void PlayARound() {
        Click(Form1->Volgendebutton);
        Settle();
        for (int player = 0; player < 2; ++player) {
            QWidget* edit = FocusedWidget();
            PressKey(edit, Qt::Key_Backspace);
            TypeText(edit, std::to_string(Match.Angle));
            PressEnter(edit);
        }
        Settle();
    }

    void ExpectTheRoundPlayedOut() {
        EXPECT_TRUE(Match.GameActive);
        EXPECT_EQ(Form1->Volgendebutton->Caption(), "volgende");
        EXPECT_EQ(Form1->GeschatLabel1->Caption(), ResultLine(Match.Angle));
        EXPECT_EQ(Form1->GeschatLabel2->Caption(), ResultLine(Match.Angle));
        const std::int32_t exact = Match.Rules.ExactPoints;
        EXPECT_EQ(Match.Scores, (std::array<std::int32_t, 2> {exact, exact}));
        EXPECT_EQ(Form1->ScoreLabel1->Caption(), std::to_string(exact));
        EXPECT_EQ(Form1->ScoreLabel2->Caption(), std::to_string(exact));
        EXPECT_FALSE(Form3->Visible());
        EXPECT_FALSE(Application->Terminated());
        EXPECT_EQ(Application->WindowInUse(), Form1);
        EXPECT_TRUE(ErrorMessages().empty());
    }
};

TEST_F(MatchOnAWideScreen, TheStartWindowBesideTheBoardCannotTouchTheSweep) {
    QTimer::singleShot(0, [] { UseTheStartWindow(); });
    PlayARound();
    ExpectTheRoundPlayedOut();
}

TEST_F(MatchOnAWideScreen, TheStartWindowBesideTheBoardCannotTouchTheCountUp) {
    int beeps = 0;
    SetBeepPlayer([&beeps] {
        if (++beeps == 1)
            UseTheStartWindow();
    });
    PlayARound();
    ExpectTheRoundPlayedOut();
}

// The figure is computed from the board's bounds, which are its outer
// bounds: the first match of a run, before the board has ever been framed,
// uses the same as every later one.
TEST_F(BoardTest, TheFirstMatchOfARunHasTheBoardAndFigureOfEveryLaterOne) {
    StartProgram(1024, 768);
    const auto boardAndFigure = [] {
        StartMatchOnBoard();
        Settle();
        Click(Form1->Volgendebutton);
        Settle();
        const auto figure = std::tuple {Match.CenterX, Match.CenterY, Match.LegLength};
        const QRect bounds(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height());
        const QRect frame = WidgetOf(*Form1).frameGeometry();
        Form1->Button1Click();
        return std::tuple {bounds, frame, figure};
    };

    const auto first = boardAndFigure();
    const auto later = boardAndFigure();

    EXPECT_EQ(std::get<0>(first), QRect(0, 0, 1024, 743));
    EXPECT_EQ(std::get<1>(first), QRect(0, 0, 1024, 743));
    EXPECT_EQ(first, later);
}

} // namespace
