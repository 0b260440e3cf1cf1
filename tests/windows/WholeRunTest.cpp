#include "SideWindowsFixture.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "support/RulesForTests.h"
#include "windows/Unit2.h"
#include "windows/Unit5.h"

#include <string>

namespace {

// A whole run as the players make it, by keyboard and mouse through the real
// windows, from the names to the end of the program.
using WholeRun = SideWindowsTest;

TEST_F(WholeRun, FromTheNamesThroughAWonMatchToStoppen) {
    StartRunning();
    PressEnter(FocusedWidget());
    Settle();
    PressEnter(FocusedWidget());
    Settle();

    Click(Form2->StartButton);
    Settle();
    ASSERT_EQ(Application->ActiveForm(), Form1);
    EXPECT_EQ(Form1->Volgendebutton->Caption(), "Start");
    PlayRoundWonBy(1);
    EXPECT_EQ(Form1->ScoreLabel1->Caption(), "20");
    EXPECT_EQ(Form1->ScoreLabel2->Caption(), "0");
    EXPECT_FALSE(Form5->Visible());

    // Shortens the match: the next round takes the left player to the target.
    Match.Scores = {OneExactRoundFromWinning(Match.Rules), 0};
    PlayRoundWonBy(1);
    ASSERT_TRUE(Form5->Visible());
    EXPECT_EQ(Form5->WinnaarLabel->Caption(), "Speler links heeft gewonnen!");
    EXPECT_FALSE(Form1->Enabled());

    ASSERT_EQ(FocusedWidget(), Form5->Button1);
    PressKey(FocusedWidget(), Qt::Key_Space);
    Settle();
    EXPECT_FALSE(Form5->Visible());
    EXPECT_EQ(Application->ActiveForm(), Form2);
    EXPECT_TRUE(Form2->Enabled());
    EXPECT_TRUE(Form1->Enabled());

    Click(Form2->StartButton);
    Settle();
    EXPECT_EQ(Application->ActiveForm(), Form1);
    EXPECT_EQ(Form1->Volgendebutton->Caption(), "Start");
    EXPECT_EQ(Form1->ScoreLabel1->Caption(), "0");
    EXPECT_EQ(Form1->ScoreLabel2->Caption(), "0");

    Click(Form1->Button1);
    Settle();
    ASSERT_EQ(Application->ActiveForm(), Form2);
    EXPECT_FALSE(Application->Terminated());
    Click(Form2->StopButton);
    EXPECT_TRUE(Application->Terminated());
}

} // namespace
