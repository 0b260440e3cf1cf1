#include "board/BoardTest.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A round scored on a busy clock: every beep takes 2.5 ms, and the time of
// each beep is kept. Player 1 hits the angle (20 points), player 2 is a
// degree off (19 points): 39 points to count up.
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

    BusyClock* clock = nullptr;
    std::vector<std::uint64_t> beepTimes;
};

// The points come 100 ms apart on a timetable, so the time the label and
// the beep take does not lengthen the count-up: 39 points take 3.9 s.
TEST_F(CountUpOnBusyClock, KeepsAPointEvery100Milliseconds) {
    const std::uint64_t start = clock->now;

    ScoreRoundOnBoard();

    ASSERT_EQ(beepTimes.size(), 39u);
    for (std::size_t i = 0; i < beepTimes.size(); ++i)
        EXPECT_EQ(beepTimes[i] - start, i * 100'000) << "point " << i + 1;
    EXPECT_EQ(clock->now - start, 3'900'000u);
    EXPECT_EQ(Form1->ScoreLabel1->Caption(), "20");
    EXPECT_EQ(Form1->ScoreLabel2->Caption(), "19");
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
    EXPECT_EQ(clock->now - start, 3'900'000u - 100'000 + 2'000'000 + 2 * 2'500);
    ASSERT_EQ(clock->waits.size(), 39u);
    EXPECT_GT(*std::min_element(clock->waits.begin() + 6, clock->waits.end()), 95u);
}

} // namespace
