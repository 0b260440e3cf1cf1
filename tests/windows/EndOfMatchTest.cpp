#include "SideWindowsFixture.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "support/RulesForTests.h"
#include "windows/Unit2.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QPushButton>
#include <functional>
#include <string>

namespace {

// The end of a match as the players meet it: names typed in the name entry
// window, Beginnen, rounds played on the board by keyboard, and the winner
// window.
class EndOfMatch : public SideWindowsTest {
protected:
    // Enter in the first field, then the second name as `typeSecond` leaves it.
    void EnterNames(const std::function<void(QWidget*)>& typeSecond) {
        StartRunning();
        PressEnter(FocusedWidget());
        Settle();
        typeSecond(FocusedWidget());
        PressEnter(FocusedWidget());
        Settle();
    }

    // Beginnen, and a match shortened so that one round decides it.
    void PlayMatchWonBy(int player) {
        Click(Form2->StartButton);
        Settle();
        const std::int32_t behind = FromTarget(Match.Rules, -10);
        Match.Scores = {behind, behind};
        Match.Scores[player - 1] = Match.Rules.Target;
        PlayRoundWonBy(player);
    }

    // The winner's total after that round: the target and an exact estimate.
    static std::string WinnersTotal() {
        return std::to_string(Match.Rules.Target + Match.Rules.ExactPoints);
    }
};

// The winner window names the winner by the text of that player's name
// field, whatever it holds: the default name, or nothing at all.
TEST_F(EndOfMatch, TheWinnerWindowNamesTheRightPlayerByTheSecondField) {
    const struct {
        const char* Name;
        std::function<void(QWidget*)> TypeSecond;
        const char* RightName;
        const char* WinnerText;
    } cases[] = {
        {"default names", [](QWidget*) {}, "Speler rechts", "Speler rechts heeft gewonnen!"},
        {"a typed name",
            [](QWidget* field) {
                ClearField(field);
                TypeText(field, "Daan");
            },
            "Daan", "Daan heeft gewonnen!"},
        {"an emptied field", [](QWidget* field) { ClearField(field); }, "", " heeft gewonnen!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterNames(c.TypeSecond);
        EXPECT_EQ(Form1->Label2->Caption(), c.RightName);

        PlayMatchWonBy(2);

        ASSERT_TRUE(Form5->Visible());
        EXPECT_EQ(Form5->WinnaarLabel->Caption(), c.WinnerText);
        EXPECT_EQ(Form1->ScoreLabel2->Caption(), WinnersTotal());
        EXPECT_EQ(Application->ActiveForm(), Form5);
        EXPECT_FALSE(Form1->Enabled());
        EXPECT_TRUE(ErrorMessages().empty());
        Application->DestroyForms();
    }
}

// After the winner's OK the board lies behind the start window, its match
// decided and over. Should Volgendebutton be pressed there after all, it
// brings the winner window back and unlocks both OK buttons; an OK then
// scores nothing and opens the winner window once more.
TEST_F(EndOfMatch, AFinishedBoardShowsTheWinnerWindowAgainFromVolgendebutton) {
    EnterNames([](QWidget*) {});
    PlayMatchWonBy(1);
    ASSERT_TRUE(Form5->Visible());
    PressKey(FocusedWidget(), Qt::Key_Space);
    Settle();
    ASSERT_FALSE(Form5->Visible());
    EXPECT_EQ(Application->ActiveForm(), Form2);
    EXPECT_TRUE(Form1->Enabled());
    EXPECT_FALSE(Match.GameActive);
    EXPECT_TRUE(Match.MatchDecided);
    EXPECT_TRUE(Form1->Volgendebutton->Enabled());
    EXPECT_EQ(Form1->Volgendebutton->Caption(), "volgende");
    EXPECT_EQ(Form1->ScoreLabel1->Caption(), WinnersTotal());
    EXPECT_TRUE(Form1->GemetenLabel1->Visible());

    // A click from the players does not reach the board behind the start window.
    Click(Form1->Volgendebutton);
    Settle();
    EXPECT_FALSE(Form5->Visible());

    // Pressed as if the board had been reached.
    WidgetOf<QPushButton>(*Form1->Volgendebutton).click();
    Settle();
    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(Form5->WinnaarLabel->Caption(), "Speler links heeft gewonnen!");
    EXPECT_FALSE(Form1->Enabled());
    EXPECT_TRUE(Form1->OK1Button->Enabled());
    EXPECT_TRUE(Form1->Ok2Button->Enabled());

    PressKey(FocusedWidget(), Qt::Key_Space);
    Settle();
    ASSERT_FALSE(Form5->Visible());
    const int beeps = Beeps();
    WidgetOf<QPushButton>(*Form1->Ok2Button).click();
    Settle();
    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(Form5->WinnaarLabel->Caption(), "Speler links heeft gewonnen!");
    EXPECT_EQ(Form1->ScoreLabel1->Caption(), WinnersTotal());
    EXPECT_EQ(Beeps(), beeps);
    EXPECT_FALSE(Form1->Button1->Enabled());
    EXPECT_TRUE(ErrorMessages().empty());
}

} // namespace
