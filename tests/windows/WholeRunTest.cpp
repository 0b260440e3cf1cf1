#include "SideWindowsFixture.h"
#include "board/tarvek.h"
#include "frame/start/Settings.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "support/RulesForTests.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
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
    EXPECT_EQ(Form1->ScoreLabel1->Caption(), std::to_string(Match.Rules.ExactPoints));
    EXPECT_EQ(Form1->ScoreLabel2->Caption(), "0");
    EXPECT_FALSE(Form5->Visible());

    // Shortens the match: the next round takes the left player to the target.
    Match.Scores = {OneExactRoundFromWinning(Match.Rules), 0};
    PlayRoundWonBy(1);
    ASSERT_TRUE(Form5->Visible());
    EXPECT_EQ(Form5->WinnaarLabel->Caption(), "Speler links heeft gewonnen!");
    EXPECT_FALSE(Form1->Enabled());

    ASSERT_EQ(FocusedControl(), Form5->Button1);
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

// A school that set the target to 100: the left player estimates every
// angle exactly and wins in the round that reaches 100, through the real
// windows, and the help window says so.
TEST_F(WholeRun, AMatchToTheTargetASchoolSetEndsThere) {
    GameSettings school;
    school.Rules.Target = 100;
    ApplySettings(school);
    StartRunning();
    ConfirmNames();
    Click(Form2->HelpButton);
    Settle();
    EXPECT_EQ(Form3->Memo1->Lines()[12], "De speler die het eerst 100 punten behaalt, wint!");
    Click(Form3->Button1);
    Settle();

    Click(Form2->StartButton);
    Settle();
    const int exact = Match.Rules.ExactPoints;
    for (int round = 1; round <= ExactRoundsToWin(Match.Rules); ++round) {
        SCOPED_TRACE(round);
        ASSERT_FALSE(Form5->Visible());
        PlayRoundWonBy(1);
        EXPECT_EQ(Form1->ScoreLabel1->Caption(), std::to_string(exact * round));
    }
    ASSERT_TRUE(Form5->Visible());
    EXPECT_EQ(Form5->WinnaarLabel->Caption(), "Speler links heeft gewonnen!");
    EXPECT_EQ(Form1->ScoreLabel2->Caption(), "0");
    EXPECT_TRUE(ErrorMessages().empty());
}

} // namespace
