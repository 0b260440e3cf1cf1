#include "board/BoardTest.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A round scored on a busy clock: every beep takes 2.5 ms, and the time of
// each beep is kept. Player 1 hits the angle (an exact estimate's points),
// player 2 is a degree off (one point fewer).
class CountUpOnBusyClock : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        StartProgram(800, 600);
        StartMatchOnBoard();
        auto made = std::make_unique<BusyClock>();
        clock = made.get();
        SetClock(std::move(made));
        SetBeepPlayer([this] {
            beepTimes.push_back(clock->now);
            clock->now += 2'500;
        });
        Match.Angle = 30;
        Match.Scores = {0, 0};
        Form1->Edit1->SetText("30");
        Form1->Edit2->SetText("31");
    }

    // The points of both players, which the count-up adds one at a time.
    static std::uint64_t Points() { return 2 * Match.Rules.ExactPoints - 1; }

    BusyClock* clock = nullptr;
    std::vector<std::uint64_t> beepTimes;
};

// The points come 100 ms apart on a timetable, so the time the label and
// the beep take does not lengthen the count-up: each point takes 0.1 s.
TEST_F(CountUpOnBusyClock, KeepsAPointEvery100Milliseconds) {
    const std::uint64_t start = clock->now;

    ScoreRoundOnBoard();

    ASSERT_EQ(beepTimes.size(), Points());
    for (std::size_t i = 0; i < beepTimes.size(); ++i)
        EXPECT_EQ(beepTimes[i] - start, i * 100'000) << "point " << i + 1;
    EXPECT_EQ(clock->now - start, Points() * 100'000);
    EXPECT_EQ(Form1->ScoreLabel1->Caption(), std::to_string(Match.Rules.ExactPoints));
    EXPECT_EQ(Form1->ScoreLabel2->Caption(), std::to_string(Match.Rules.ExactPoints - 1));
}

// After a stall the count-up goes on at its pace from there: the stalled
// time is added, not made up by points that do not wait.
TEST_F(CountUpOnBusyClock, AfterAStallGoesOnAtItsPaceInsteadOfRushing) {
    clock->overrunWait = 5;
    clock->overrunMicroseconds = 2'000'000;
    const std::uint64_t start = clock->now;

    ScoreRoundOnBoard();

    // The stall stands in for one 100 ms wait; the beeps on either side of
    // it add their 2.5 ms each.
    EXPECT_EQ(clock->now - start, Points() * 100'000 - 100'000 + 2'000'000 + 2 * 2'500);
    ASSERT_EQ(clock->waits.size(), Points());
    EXPECT_GT(*std::min_element(clock->waits.begin() + 6, clock->waits.end()), 95u);
}

} // namespace
