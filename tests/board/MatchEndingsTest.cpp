#include "board/BoardRound.h"
#include "match/MatchState.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <string>

namespace {

using MatchEnding = BoardRound;

// A round after which both totals are equal and at least 250 names no
// winner: the board goes on as between any two rounds, and the next round
// that separates the totals decides the match.
TEST_F(MatchEnding, EqualTotalsOf250OrMorePlayOnUntilARoundSeparatesThem) {
    const struct {
        int Totals[2];
        int Off[2];
        const char* Equal;
    } cases[] = {
        {{240, 240}, {0, 0}, "260"},
        {{235, 245}, {5, 15}, "250"},
        {{290, 285}, {15, 10}, "295"},
    };
    Form4->Edit1->SetText("Anna");
    Form4->Edit2->SetText("Bram");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Equal);
        StartMatch();
        Settle();
        StartRound();
        Match.Scores = {c.Totals[0], c.Totals[1]};
        const int first = FocusedWidget() == Player(1).Edit ? 1 : 2;
        Confirm(Off(c.Off[first - 1]));
        Confirm(Off(c.Off[2 - first]));

        EXPECT_EQ(Player(1).Score->Caption(), c.Equal);
        EXPECT_EQ(Player(2).Score->Caption(), c.Equal);
        EXPECT_FALSE(Form5->Visible());
        EXPECT_FALSE(Match.MatchDecided);
        EXPECT_TRUE(Match.GameActive);
        EXPECT_TRUE(Form1->Enabled());
        EXPECT_EQ(Form1->Volgendebutton->Caption(), "volgende");
        EXPECT_EQ(FocusedWidget(), Form1->Volgendebutton);
        EXPECT_TRUE(Form1->Volgendebutton->Focused());
        EXPECT_TRUE(Form1->Button1->Enabled());

        StartRound();
        // Player 1 is exact this time, player 2 far off.
        const bool player1First = FocusedWidget() == Player(1).Edit;
        Confirm(player1First ? Off(0) : FarOff());
        Confirm(player1First ? FarOff() : Off(0));
        EXPECT_TRUE(Match.MatchDecided);
        EXPECT_TRUE(Form5->Visible());
        EXPECT_EQ(Form5->WinnaarLabel->Caption(), "Anna heeft gewonnen!");
        Click(Form5->Button1);
        Settle();
    }
}

} // namespace
