#include "match/MatchState.h"
#include "match/Rules.h"
#include "runtime/Errors.h"
#include "runtime/Random.h"

#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace {

const std::array<std::string, 2> Names {"Speler links", "Speler rechts"};
const BoardBounds Board {0, 0, 800, 575};

// Every field of the record, so a test can show that a call left all of them alone.
auto Fields(const MatchState& s) {
    return std::make_tuple(s.GameActive.Raw(), s.Angle, s.Scores, s.DegreeSign, s.MatchDecided,
        s.BaseDirection, s.CenterX, s.CenterY, s.DegToRad, s.LegLength, s.Confirmed1, s.Confirmed2,
        s.Turn, s.Estimates);
}

// A fresh record per test, and a clock that advances with every Randomize so
// consecutive rounds draw from different seeds.
class MatchRules : public ::testing::Test {
protected:
    void SetUp() override {
        SetRandomizeClock([this] { return clockTicks++; });
    }
    void TearDown() override { SetRandomizeClock({}); }

    // A match in progress, with a round drawn and player 1 to open it.
    void StartWithRound() {
        state.Turn = 1;
        StartMatch(state);
        NewRound(state, Board);
    }

    static std::uint8_t Other(std::uint8_t player) { return player == 1 ? 2 : 1; }

    MatchState state;
    std::uint32_t clockTicks = 1;
};

// --- Points ---------------------------------------------------------------

TEST(Points, FallOffOnePerDegreeAndStopAtTwentyOff) {
    const struct {
        std::int32_t angle;
        std::int32_t estimate;
        std::int32_t points;
    } cases[] = {
        {90, 90, 20},
        {90, 89, 19},
        {90, 71, 1},
        {90, 109, 1},
        {90, 70, 0},
        {90, 110, 0},
        {90, 60, 0},
        {5, 180, 0},
        {179, 1, 0},
        {179, 180, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " vs " + std::to_string(c.estimate));
        EXPECT_EQ(PointsForDifference(EstimateDifference(c.angle, c.estimate)), c.points);
    }
}

TEST(Points, DifferenceIsSymmetricAndRaisesOnOverflow) {
    EXPECT_EQ(EstimateDifference(5, 180), 175);
    EXPECT_EQ(EstimateDifference(180, 5), 175);
    EXPECT_THROW(EstimateDifference(std::numeric_limits<std::int32_t>::min(), 1), EIntOverflow);
    EXPECT_THROW(EstimateDifference(0, std::numeric_limits<std::int32_t>::min()), EIntOverflow);
}

// --- Confirming estimates -------------------------------------------------

TEST_F(MatchRules, EstimatesOutsideOneTo180AreRefusedWithoutChangingAnything) {
    StartWithRound();
    for (const std::uint8_t player : {1, 2}) {
        state.Turn = player;
        for (const std::int32_t value : {0, 181, -1, 1000, std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::max()}) {
            SCOPED_TRACE(std::to_string(player) + ": " + std::to_string(value));
            const auto before = Fields(state);
            EXPECT_EQ(ConfirmEstimate(state, player, value), ConfirmOutcome::Refused);
            EXPECT_EQ(Fields(state), before);
        }
    }
}

TEST_F(MatchRules, TheFirstEstimatePassesTheTurnAndTheSecondCompletesTheRound) {
    for (const std::int32_t value : {1, 180}) {
        for (const std::uint8_t opener : {1, 2}) {
            SCOPED_TRACE(std::to_string(opener) + " opens with " + std::to_string(value));
            StartWithRound();
            state.Turn = opener;
            const std::uint8_t second = Other(opener);

            EXPECT_EQ(ConfirmEstimate(state, opener, value), ConfirmOutcome::TurnPassed);
            EXPECT_EQ(state.Turn, second);
            EXPECT_EQ(opener == 1 ? state.Confirmed1 : state.Confirmed2, true);
            EXPECT_EQ(opener == 1 ? state.Confirmed2 : state.Confirmed1, false);

            EXPECT_EQ(ConfirmEstimate(state, second, value), ConfirmOutcome::RoundComplete);
            EXPECT_EQ(state.Turn, second);
            EXPECT_TRUE(state.Confirmed1);
            EXPECT_TRUE(state.Confirmed2);
        }
    }
}

TEST_F(MatchRules, TheSecondToConfirmOpensTheNextRound) {
    state.Turn = 1; // as the board sets it when it is created
    StartMatch(state);
    const std::uint8_t expectedOpeners[] = {1, 2, 1, 2, 1};
    for (const std::uint8_t opener : expectedOpeners) {
        NewRound(state, Board);
        ASSERT_EQ(state.Turn, opener);
        EXPECT_FALSE(state.Confirmed1);
        EXPECT_FALSE(state.Confirmed2);
        ASSERT_EQ(ConfirmEstimate(state, opener, 90), ConfirmOutcome::TurnPassed);
        ASSERT_EQ(ConfirmEstimate(state, Other(opener), 90), ConfirmOutcome::RoundComplete);
        EXPECT_EQ(state.Turn, Other(opener));
    }
}

TEST_F(MatchRules, PassTurnAlternatesBetweenTheTwoPlayers) {
    state.Turn = 1;
    PassTurn(state);
    EXPECT_EQ(state.Turn, 2);
    PassTurn(state);
    EXPECT_EQ(state.Turn, 1);
}

// --- Starting and stopping ------------------------------------------------

TEST_F(MatchRules, ANewMatchOpensWithThePlayerWhoConfirmedLastInThePreviousOne) {
    StartWithRound();
    ASSERT_EQ(ConfirmEstimate(state, 1, 90), ConfirmOutcome::TurnPassed);
    ASSERT_EQ(ConfirmEstimate(state, 2, 90), ConfirmOutcome::RoundComplete);
    ScoreRound(state, {90, 90}, Names);
    ASSERT_EQ(state.Turn, 2);

    StartMatch(state);
    NewRound(state, Board);
    EXPECT_EQ(state.Turn, 2);
}

TEST_F(MatchRules, StoppingWhilePlayerTwoIsToConfirmKeepsPlayerTwoOnTurn) {
    StartWithRound();
    ASSERT_EQ(ConfirmEstimate(state, 1, 90), ConfirmOutcome::TurnPassed);
    ASSERT_EQ(state.Turn, 2);

    StopMatch(state);
    StartMatch(state);
    EXPECT_EQ(state.Turn, 2);
    NewRound(state, Board);
    EXPECT_EQ(state.Turn, 2);
    EXPECT_EQ(ConfirmEstimate(state, 2, 90), ConfirmOutcome::TurnPassed);
}

TEST_F(MatchRules, StartAndStopLeaveTurnConfirmationsEstimatesAndGeometryAlone) {
    StartWithRound();
    ConfirmEstimate(state, 1, 40);
    ScoreRound(state, {40, 50}, Names);
    const auto kept = [](const MatchState& s) {
        return std::make_tuple(s.Turn, s.Confirmed1, s.Confirmed2, s.Estimates, s.CenterX,
            s.CenterY, s.LegLength, s.DegToRad, s.BaseDirection);
    };
    const auto before = kept(state);

    StopMatch(state);
    EXPECT_EQ(kept(state), before);
    StartMatch(state);
    EXPECT_EQ(kept(state), before);
}

TEST_F(MatchRules, StopEndsTheMatchAndClearsTheAngleButKeepsTheTotals) {
    StartWithRound();
    ScoreRound(state, {state.Angle, state.Angle}, Names);
    ASSERT_EQ(state.Scores, (std::array<std::int32_t, 2> {20, 20}));

    StopMatch(state);
    EXPECT_FALSE(state.GameActive);
    EXPECT_EQ(state.GameActive.Raw(), 0);
    EXPECT_EQ(state.Angle, 0);
    EXPECT_EQ(state.Scores, (std::array<std::int32_t, 2> {20, 20}));
}

TEST_F(MatchRules, StartClearsAngleTotalsAndDecisionAndStoresTrueAsAllBitsSet) {
    state.Angle = 77;
    state.Scores = {257, 245};
    state.MatchDecided = true;

    StartMatch(state);
    EXPECT_EQ(state.GameActive.Raw(), -1);
    EXPECT_EQ(state.Angle, 0);
    EXPECT_EQ(state.Scores, (std::array<std::int32_t, 2> {0, 0}));
    EXPECT_FALSE(state.MatchDecided);
}

TEST(LongBoolValue, ReadsAnyNonZeroRawValueAsTrue) {
    EXPECT_EQ(LongBool(true).Raw(), -1);
    EXPECT_EQ(LongBool(false).Raw(), 0);
    EXPECT_EQ(LongBool().Raw(), 0);
    EXPECT_FALSE(MatchState {}.GameActive);
}

// --- Scoring and deciding -------------------------------------------------

TEST_F(MatchRules, ScoringARoundAddsPointsAndDecidesOnceATotalReaches250AndTheyDiffer) {
    const struct {
        const char* what;
        std::array<std::int32_t, 2> before;
        std::array<std::int32_t, 2> estimates; // against an angle of 90
        std::array<std::int32_t, 2> points;
        std::array<std::int32_t, 2> after;
        std::optional<std::string> winner;
    } cases[] = {
        {"player 1 passes 250", {245, 240}, {82, 75}, {12, 5}, {257, 245},
            "Speler links heeft gewonnen!"},
        {"both pass 250, player 1 higher", {242, 240}, {90, 95}, {20, 15}, {262, 255},
            "Speler links heeft gewonnen!"},
        {"both pass 250, player 2 higher", {240, 245}, {85, 90}, {15, 20}, {255, 265},
            "Speler rechts heeft gewonnen!"},
        {"player 1 reaches exactly 250", {230, 200}, {90, 180}, {20, 0}, {250, 200},
            "Speler links heeft gewonnen!"},
        {"player 2 reaches exactly 250", {200, 240}, {1, 100}, {0, 10}, {200, 250},
            "Speler rechts heeft gewonnen!"},
        {"equal past 250", {240, 235}, {95, 90}, {15, 20}, {255, 255}, std::nullopt},
        {"just short of 250", {229, 100}, {90, 5}, {20, 0}, {249, 100}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MatchState round;
        StartMatch(round);
        round.Angle = 90;
        round.Scores = c.before;

        MatchState twoSteps = round;

        const RoundResult result = ScoreRound(round, c.estimates, Names);
        EXPECT_EQ(result.Points, c.points);
        EXPECT_EQ(round.Scores, c.after);
        EXPECT_EQ(round.Estimates, c.estimates);
        EXPECT_EQ(result.WinnerText, c.winner);
        EXPECT_EQ(round.MatchDecided, c.winner.has_value());
        EXPECT_EQ(static_cast<bool>(round.GameActive), !c.winner.has_value());

        // The same round in the board's two steps: the points leave the
        // match on, whatever the totals, until the decision.
        const std::optional<RoundScore> score = ScoreEstimates(twoSteps, c.estimates);
        ASSERT_TRUE(score);
        EXPECT_EQ(score->Points, c.points);
        EXPECT_EQ(score->TotalsBefore, c.before);
        EXPECT_EQ(twoSteps.Scores, c.after);
        EXPECT_EQ(twoSteps.GameActive.Raw(), -1);
        EXPECT_FALSE(twoSteps.MatchDecided);
        EXPECT_EQ(DecideMatch(twoSteps, Names), c.winner);
        EXPECT_EQ(Fields(twoSteps), Fields(round));
    }
}

TEST_F(MatchRules, EqualTotalsPast250PlayOnUntilARoundSeparatesThem) {
    StartMatch(state);
    state.Angle = 90;
    state.Scores = {240, 235};
    ASSERT_FALSE(ScoreRound(state, {95, 90}, Names).WinnerText);
    ASSERT_EQ(state.Scores, (std::array<std::int32_t, 2> {255, 255}));

    // A round in which both score alike still decides nothing.
    EXPECT_FALSE(ScoreRound(state, {80, 100}, Names).WinnerText);
    EXPECT_EQ(state.Scores, (std::array<std::int32_t, 2> {265, 265}));
    EXPECT_FALSE(state.MatchDecided);
    EXPECT_EQ(state.GameActive.Raw(), -1);

    const RoundResult decider = ScoreRound(state, {120, 91}, Names);
    EXPECT_EQ(decider.WinnerText, "Speler rechts heeft gewonnen!");
    EXPECT_EQ(state.Scores, (std::array<std::int32_t, 2> {265, 284}));
    EXPECT_TRUE(state.MatchDecided);
    EXPECT_FALSE(state.GameActive);
}

TEST_F(MatchRules, AnEmptyWinnerNameLeavesOnlyTheSuffix) {
    StartMatch(state);
    state.Angle = 90;
    state.Scores = {245, 0};
    EXPECT_EQ(ScoreRound(state, {90, 90}, {"", "Speler rechts"}).WinnerText, " heeft gewonnen!");
}

TEST_F(MatchRules, ScoringWithoutAnActiveMatchChangesNothing) {
    StartWithRound();
    state.Scores = {245, 240};
    StopMatch(state);
    state.Angle = 90;
    const auto before = Fields(state);

    const RoundResult result = ScoreRound(state, {90, 90}, Names);
    EXPECT_EQ(Fields(state), before);
    EXPECT_EQ(result.Points, (std::array<std::int32_t, 2> {0, 0}));
    EXPECT_FALSE(result.WinnerText);

    // Nor does either step alone, even with totals that would name a winner.
    state.Scores = {260, 240};
    const auto stopped = Fields(state);
    EXPECT_FALSE(ScoreEstimates(state, {90, 90}));
    EXPECT_FALSE(DecideMatch(state, Names));
    EXPECT_EQ(Fields(state), stopped);
}

// --- Drawing a round ------------------------------------------------------

TEST_F(MatchRules, NewRoundTakesTheFigureGeometryFromTheBoardBounds) {
    const struct {
        BoardBounds board;
        std::int32_t centerX;
        std::int32_t centerY;
        double legLength;
    } cases[] = {
        {{0, 0, 800, 575}, 400, 206, 189.75},
        // Height * 0.375 lands on an exact half for these two: to the even neighbour.
        {{0, 0, 800, 588}, 400, 210, 194.04},
        {{0, 0, 800, 580}, 400, 208, 191.4},
        {{0, 0, 805, 575}, 402, 206, 189.75},
        {{112, 84, 1024, 736}, 624, 350, 242.88},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.board.Width) + "x" + std::to_string(c.board.Height));
        NewRound(state, c.board);
        EXPECT_EQ(state.CenterX, c.centerX);
        EXPECT_EQ(state.CenterY, c.centerY);
        EXPECT_DOUBLE_EQ(state.LegLength, c.legLength);
    }
}

TEST_F(MatchRules, GeometryOutsideInt32RaisesInsteadOfWrapping) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    EXPECT_THROW(ComputeFigureGeometry(state, {max, 0, 800, 575}), EIntOverflow);
    EXPECT_THROW(ComputeFigureGeometry(state, {0, max, 800, 575}), ERangeError);
}

TEST_F(MatchRules, NewRoundClearsConfirmationsAndSetsTheDegreeConversion) {
    StartWithRound();
    ConfirmEstimate(state, 1, 90);
    ConfirmEstimate(state, 2, 90);

    NewRound(state, Board);
    EXPECT_FALSE(state.Confirmed1);
    EXPECT_FALSE(state.Confirmed2);
    EXPECT_EQ(state.DegToRad, 0.017453292519943295);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(state.DegToRad), 0x3F91DF46A2529D39u);
}

TEST_F(MatchRules, NewRoundReseedsSoAPinnedClockRepeatsTheDraw) {
    SetRandomizeClock([] { return 36'000'000u; });
    NewRound(state, Board);
    const auto first = std::make_pair(state.Angle, state.BaseDirection);
    NewRound(state, Board);
    EXPECT_EQ(std::make_pair(state.Angle, state.BaseDirection), first);
}

TEST_F(MatchRules, DrawnAnglesAndDirectionsCoverExactlyTheirRanges) {
    std::set<std::int32_t> angles;
    std::set<std::int32_t> directions;
    for (int round = 0; round < 2000; ++round) {
        NewRound(state, Board);
        ASSERT_GE(state.Angle, 5);
        ASSERT_LE(state.Angle, 179);
        ASSERT_EQ(state.BaseDirection % 10, 0);
        ASSERT_GE(state.BaseDirection, 0);
        ASSERT_LE(state.BaseDirection, 170);
        angles.insert(state.Angle);
        directions.insert(state.BaseDirection);
    }
    EXPECT_TRUE(angles.contains(5));
    EXPECT_TRUE(angles.contains(179));
    EXPECT_EQ(directions.size(), 18u);
    EXPECT_TRUE(directions.contains(0));
    EXPECT_TRUE(directions.contains(170));
    EXPECT_FALSE(directions.contains(180));
}

// --- A whole match --------------------------------------------------------

TEST_F(MatchRules, AMatchPlayedThroughTheCoreEndsWithTheBetterEstimatorWinning) {
    state.Turn = 1;
    StartMatch(state);
    std::optional<std::string> winner;
    int rounds = 0;
    while (!winner) {
        ASSERT_LT(rounds, 100) << "the match never ended";
        ++rounds;
        NewRound(state, Board);
        const std::int32_t exact = state.Angle;
        const std::int32_t tenOff = state.Angle + 10 <= 180 ? state.Angle + 10 : state.Angle - 10;
        const std::array<std::int32_t, 2> estimates {exact, tenOff};

        const std::uint8_t opener = state.Turn;
        ASSERT_EQ(
            ConfirmEstimate(state, opener, estimates[opener - 1]), ConfirmOutcome::TurnPassed);
        ASSERT_EQ(ConfirmEstimate(state, Other(opener), estimates[Other(opener) - 1]),
            ConfirmOutcome::RoundComplete);

        const auto before = state.Scores;
        const RoundResult result = ScoreRound(state, estimates, Names);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_GE(result.Points[i], 0);
            EXPECT_LE(result.Points[i], MaxPointsPerRound);
            EXPECT_EQ(state.Scores[i], before[i] + result.Points[i]);
        }
        EXPECT_EQ(result.Points, (std::array<std::int32_t, 2> {20, 10}));
        winner = result.WinnerText;
        EXPECT_EQ(static_cast<bool>(state.GameActive), !winner.has_value());
    }

    EXPECT_EQ(*winner, "Speler links heeft gewonnen!");
    EXPECT_EQ(rounds, 13);
    EXPECT_EQ(state.Scores, (std::array<std::int32_t, 2> {260, 130}));
    EXPECT_TRUE(state.MatchDecided);
    EXPECT_FALSE(state.GameActive);
}

} // namespace
