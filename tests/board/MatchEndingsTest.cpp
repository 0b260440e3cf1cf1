#include "board/BoardRound.h"
#include "match/MatchState.h"
#include "platform/Sound.h"
#include "support/RulesForTests.h"
#include "windows/Unit5.h"

#include <string>
#include <vector>

namespace {

using MatchEnding = BoardRound;

// A round after which both totals are equal and at least the target names no
// winner: the board goes on as between any two rounds, and the next round
// that separates the totals decides the match.
TEST_F(MatchEnding, EqualTotalsAtOrPastTheTargetPlayOnUntilARoundSeparatesThem) {
    // How far each player is off, and the equal totals after the round, from
    // the target; the totals before are those less the round's points.
    const struct {
        int Off[2];
        int Equal;
    } cases[] = {
        {{0, 0}, 10},
        {{5, 15}, 0},
        {{15, 10}, 45},
    };
    Match.Names = {"Anna", "Bram"};
    for (const auto& c : cases) {
        const std::string equal = std::to_string(FromTarget(Match.Rules, c.Equal));
        SCOPED_TRACE(equal);
        StartMatchOnBoard();
        Settle();
        StartRound();
        const auto before
            = [&](int player) { return c.Equal - (Match.Rules.ExactPoints - c.Off[player]); };
        Match.Scores = {FromTarget(Match.Rules, before(0)), FromTarget(Match.Rules, before(1))};
        const int first = FocusedControl() == Player(1).Edit ? 1 : 2;
        Confirm(Off(c.Off[first - 1]));
        Confirm(Off(c.Off[2 - first]));

        EXPECT_EQ(Player(1).Score->Caption(), equal);
        EXPECT_EQ(Player(2).Score->Caption(), equal);
        EXPECT_FALSE(Form5->Visible());
        EXPECT_FALSE(Match.MatchDecided);
        EXPECT_TRUE(Match.GameActive);
        EXPECT_TRUE(Form1->Enabled());
        EXPECT_EQ(Form1->Volgendebutton->Caption(), "volgende");
        EXPECT_EQ(FocusedControl(), Form1->Volgendebutton);
        EXPECT_TRUE(Form1->Volgendebutton->Focused());
        EXPECT_TRUE(Form1->Button1->Enabled());

        StartRound();
        // Player 1 is exact this time, player 2 far off.
        const bool player1First = FocusedControl() == Player(1).Edit;
        Confirm(player1First ? Off(0) : FarOff());
        Confirm(player1First ? FarOff() : Off(0));
        EXPECT_TRUE(Match.MatchDecided);
        EXPECT_TRUE(Form5->Visible());
        EXPECT_EQ(Form5->WinnaarLabel->Caption(), "Anna heeft gewonnen!");
        Click(Form5->Button1);
        Settle();
    }
}

// The round that decides the match counts its points up while the match is
// still on: a repaint of the board meanwhile, as when it is brought up
// again, draws the figure as in any other round, and the winner window
// waits for the last point.
TEST_F(MatchEnding, TheDecidingRoundCountsUpWithTheFigureStillDrawn) {
    StartRound();
    Match.Scores = {FromTarget(Match.Rules, -10), FromTarget(Match.Rules, -10)};
    Form1->RepaintFromScratch();
    const int figure = FigurePixels();
    ASSERT_GT(figure, 0);
    std::vector<int> figureAtEachPoint;
    bool winnerWindowDuringCountUp = false;
    SetBeepPlayer([&] {
        Form1->RepaintFromScratch();
        figureAtEachPoint.push_back(FigurePixels());
        winnerWindowDuringCountUp |= Form5->Visible();
    });

    // Player 1 is exact, player 2 far off: past the target against short of it.
    const bool player1First = FocusedControl() == Player(1).Edit;
    Confirm(player1First ? Off(0) : FarOff());
    Confirm(player1First ? FarOff() : Off(0));

    ASSERT_TRUE(Form5->Visible());
    EXPECT_EQ(figureAtEachPoint, std::vector<int>(Match.Rules.ExactPoints, figure));
    EXPECT_FALSE(winnerWindowDuringCountUp);
}

} // namespace
