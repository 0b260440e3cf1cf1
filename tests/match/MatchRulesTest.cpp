/*
 * Plays the angle-estimating match directly on a MatchState record, without a window, and checks
 * the record after each call. A match runs through StartMatch, then per round NewRound, two
 * ConfirmEstimate calls and ScoreRound, until a winner comes back. Turn is the thread through it:
 * the first confirmation passes it on, the second leaves it, and starting, stopping and drawing
 * keep it, so it also settles who opens next. The random clock lies outside the record, so the
 * fixture replaces it to make draws repeatable. Expected totals are derived from the rules' target
 * and exact points, so that changed defaults fail in a single test.
 */
#include "match/MatchState.h"
#include "match/Rules.h"
#include "runtime/Errors.h"
#include "runtime/Random.h"
#include "support/RulesForTests.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace {

// Left, top, width and height. The first two are an offset: the figure's center moves along with
// them.
const BoardBounds Board {0, 0, 800, 575};

// Every field of the record, so a test can show that a call left all of them alone.
auto Fields(const MatchState& s) {
    // make_tuple copies the values, so a snapshot taken before a call stays as it was while the
    // record changes. GameActive goes in by its raw integer, which also tells -1 from other
    // non-zero values. A field added to MatchState has to be added here by hand, or changes to it
    // go unnoticed.
    return std::make_tuple(s.GameActive.Raw(), s.Angle, s.Scores, s.DegreeSign, s.MatchDecided,
        s.BaseDirection, s.CenterX, s.CenterY, s.DegToRad, s.LegLength, s.Confirmed1, s.Confirmed2,
        s.Turn, s.Estimates, s.Rules.Target, s.Names);
}

// A fresh record per test, and a clock that advances with every Randomize so
// consecutive rounds draw from different seeds.
class MatchCore : public ::testing::Test {
protected:
    void SetUp() override {
        // The first draw of a test sees 1, the next 2, and so on. The lambda holds a pointer to
        // this fixture.
        SetRandomizeClock([this] { return clockTicks++; });
    }
    // An empty function takes the counting clock away again; left in place, it would read
    // clockTicks of a fixture that has been destroyed.
    void TearDown() override { SetRandomizeClock({}); }

    // A match in progress, with a round drawn and player 1 to open it.
    void StartWithRound() {
        // Turn is set by hand because neither StartMatch nor NewRound chooses an opener. Tests
        // that want player 2 to open must set Turn after this helper.
        state.Turn = 1;
        StartMatch(state);
        NewRound(state, Board);
    }

    // Expects 1 or 2; any value but 1 gives 1.
    static std::uint8_t Other(std::uint8_t player) { return player == 1 ? 2 : 1; }

    MatchState state;
    // Each test gets its own fixture, so the count begins at 1 again and the draws do not depend
    // on which tests ran before.
    std::uint32_t clockTicks = 1;
};

// --- The rules' values -----------------------------------------------------

// The game as it has always been played, and the range a school may set.
// The only place the tests pin the defaults: every other test takes them
// from the rules, so a change of the game fails here alone.
TEST(RuleValues, TheDefaultsAreAMatchTo250With20PointsForAnExactEstimate) {
    const MatchRules rules;
    EXPECT_EQ(rules.Target, 250) << "the default target changed: a change of the game";
    EXPECT_EQ(rules.ExactPoints, 20) << "an exact estimate's points changed: a change of the game";
    EXPECT_EQ(rules.SmallestAngle, 5);
    EXPECT_EQ(rules.LargestAngle, 179);
    EXPECT_EQ(rules.SmallestEstimate, 1);
    EXPECT_EQ(rules.LargestEstimate, 180);
    // A default record carries the default rules, so code that never sets Rules plays this game.
    EXPECT_EQ(MatchState {}.Rules.Target, rules.Target);
    EXPECT_EQ(LowestTarget, 50);
    EXPECT_EQ(HighestTarget, 1000);
}

// --- Points ---------------------------------------------------------------

// Each degree off costs a point, down to none once the difference reaches
// an exact estimate's points.
TEST(Points, FallOffOnePerDegreeAndStopAtAnExactEstimatesPointsOff) {
    // With 20 points for an exact estimate and an angle of 90, 71 is 19 off and earns 1, 70 earns
    // 0, and 60 also earns 0 rather than -10. The last three rows go to the ends of the angle and
    // estimate ranges.
    const MatchRules rules;
    const std::int32_t exact = rules.ExactPoints;
    const struct {
        std::int32_t angle;
        std::int32_t estimate;
        std::int32_t points;
    } cases[] = {
        {90, 90, exact},
        {90, 89, exact - 1},
        {90, 90 - (exact - 1), 1},
        {90, 90 + (exact - 1), 1},
        {90, 90 - exact, 0},
        {90, 90 + exact, 0},
        {90, 90 - exact - 10, 0},
        {5, 180, 0},
        {179, 1, 0},
        {179, 180, exact - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " vs " + std::to_string(c.estimate));
        EXPECT_EQ(PointsForDifference(rules, EstimateDifference(c.angle, c.estimate)), c.points);
    }
}

TEST(Points, DifferenceIsSymmetricAndRaisesOnOverflow) {
    EXPECT_EQ(EstimateDifference(5, 180), 175);
    EXPECT_EQ(EstimateDifference(180, 5), 175);
    // The true differences, 2147483649 here and 2147483648 in the next line, are both above the
    // largest int32, 2147483647. The error must come instead of a wrapped number, which could pass
    // for a small difference and earn points.
    EXPECT_THROW(EstimateDifference(std::numeric_limits<std::int32_t>::min(), 1), EIntOverflow);
    EXPECT_THROW(EstimateDifference(0, std::numeric_limits<std::int32_t>::min()), EIntOverflow);
}

// --- Confirming estimates -------------------------------------------------

TEST_F(MatchCore, EstimatesOutsideOneTo180AreRefusedWithoutChangingAnything) {
    StartWithRound();
    for (const std::uint8_t player : {1, 2}) {
        // The player is put on turn first, so that the refusal can only be due to the value.
        state.Turn = player;
        // 0 and 181 lie directly beside the accepted range; the extremes show that the check
        // itself does not overflow.
        for (const std::int32_t value : {0, 181, -1, 1000, std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::max()}) {
            SCOPED_TRACE(std::to_string(player) + ": " + std::to_string(value));
            const auto before = Fields(state);
            EXPECT_EQ(ConfirmEstimate(state, player, value), ConfirmOutcome::Refused);
            // The turn stays too, so the same player can simply try again.
            EXPECT_EQ(Fields(state), before);
        }
    }
}

TEST_F(MatchCore, TheFirstEstimatePassesTheTurnAndTheSecondCompletesTheRound) {
    // Both ends of the range count as valid estimates.
    for (const std::int32_t value : {1, 180}) {
        for (const std::uint8_t opener : {1, 2}) {
            SCOPED_TRACE(std::to_string(opener) + " opens with " + std::to_string(value));
            StartWithRound();
            // Must follow StartWithRound, which puts player 1 on turn.
            state.Turn = opener;
            const std::uint8_t second = Other(opener);

            EXPECT_EQ(ConfirmEstimate(state, opener, value), ConfirmOutcome::TurnPassed);
            EXPECT_EQ(state.Turn, second);
            EXPECT_EQ(opener == 1 ? state.Confirmed1 : state.Confirmed2, true);
            EXPECT_EQ(opener == 1 ? state.Confirmed2 : state.Confirmed1, false);

            EXPECT_EQ(ConfirmEstimate(state, second, value), ConfirmOutcome::RoundComplete);
            // The turn does not go back to the opener. This is what makes the second player open
            // the next round.
            EXPECT_EQ(state.Turn, second);
            EXPECT_TRUE(state.Confirmed1);
            EXPECT_TRUE(state.Confirmed2);
        }
    }
}

TEST_F(MatchCore, TheSecondToConfirmOpensTheNextRound) {
    // Set once, before the loop; from there on the calls alone move the turn. Player 1 confirms
    // and it becomes 2, player 2 confirms and it stays 2, so round two opens with 2, and so on.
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

TEST_F(MatchCore, PassTurnAlternatesBetweenTheTwoPlayers) {
    state.Turn = 1;
    PassTurn(state);
    EXPECT_EQ(state.Turn, 2);
    PassTurn(state);
    EXPECT_EQ(state.Turn, 1);
}

// --- Starting and stopping ------------------------------------------------

TEST_F(MatchCore, ANewMatchOpensWithThePlayerWhoConfirmedLastInThePreviousOne) {
    StartWithRound();
    ASSERT_EQ(ConfirmEstimate(state, 1, 90), ConfirmOutcome::TurnPassed);
    ASSERT_EQ(ConfirmEstimate(state, 2, 90), ConfirmOutcome::RoundComplete);
    // Scoring takes its estimates as an argument and leaves the turn alone. From totals of 0 one
    // round gives at most 20 points, so this match is not decided when the next one starts.
    ScoreRound(state, {90, 90});
    ASSERT_EQ(state.Turn, 2);

    StartMatch(state);
    NewRound(state, Board);
    EXPECT_EQ(state.Turn, 2);
}

TEST_F(MatchCore, StoppingWhilePlayerTwoIsToConfirmKeepsPlayerTwoOnTurn) {
    StartWithRound();
    ASSERT_EQ(ConfirmEstimate(state, 1, 90), ConfirmOutcome::TurnPassed);
    ASSERT_EQ(state.Turn, 2);

    // Player 1's confirmation survives both the stop and the start; NewRound clears it. Player 2's
    // estimate below is therefore the first of a fresh round and gives TurnPassed, not
    // RoundComplete.
    StopMatch(state);
    StartMatch(state);
    EXPECT_EQ(state.Turn, 2);
    NewRound(state, Board);
    EXPECT_EQ(state.Turn, 2);
    EXPECT_EQ(ConfirmEstimate(state, 2, 90), ConfirmOutcome::TurnPassed);
}

TEST_F(MatchCore, StartAndStopLeaveTurnConfirmationsEstimatesAndGeometryAlone) {
    StartWithRound();
    // One confirmation and one scoring give the record telling values before the comparison: turn
    // 2, only player 1 confirmed, estimates 40 and 50.
    ConfirmEstimate(state, 1, 40);
    ScoreRound(state, {40, 50});
    // Leaves out what the two calls do change: the active flag, the angle, the totals and the
    // decision.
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

TEST_F(MatchCore, StopEndsTheMatchAndClearsTheAngleButKeepsTheTotals) {
    StartWithRound();
    // Estimating the drawn angle itself gives both players full points, whatever angle came up.
    ScoreRound(state, {state.Angle, state.Angle});
    const std::int32_t exact = state.Rules.ExactPoints;
    ASSERT_EQ(state.Scores, (std::array<std::int32_t, 2> {exact, exact}));

    StopMatch(state);
    EXPECT_FALSE(state.GameActive);
    EXPECT_EQ(state.GameActive.Raw(), 0);
    EXPECT_EQ(state.Angle, 0);
    EXPECT_EQ(state.Scores, (std::array<std::int32_t, 2> {exact, exact}));
}

TEST_F(MatchCore, StartClearsAngleTotalsAndDecisionAndStoresTrueAsAllBitsSet) {
    // Leftovers of an earlier match, totals of 257 and 245 at the default target, so that the
    // clearing shows.
    state.Angle = 77;
    state.Scores = {FromTarget(state.Rules, 7), FromTarget(state.Rules, -5)};
    state.MatchDecided = true;

    StartMatch(state);
    // True is stored as -1, not 1, so code that looks at the raw value must test for non-zero.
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

// The totals after the round are given from the target, and the table is
// played at the default target and at the lowest and a short one a school
// may set; the totals before are those less the round's points.
TEST_F(MatchCore, ScoringARoundAddsPointsAndDecidesOnceATotalReachesTheTargetAndTheyDiffer) {
    const struct {
        const char* what;
        std::array<std::int32_t, 2> estimates; // against an angle of 90
        // An offset of 7 means 257 at the default target. No offset goes below -50, which keeps
        // the totals at 0 or more when the lowest target, 50, is played.
        std::array<std::int32_t, 2> after; // from the target
        std::optional<std::uint8_t> winner;
    } cases[] = {
        {"player 1 passes the target", {82, 75}, {7, -5}, 1},
        {"both pass it, player 1 higher", {90, 95}, {12, 5}, 1},
        {"both pass it, player 2 higher", {85, 90}, {5, 15}, 2},
        {"player 1 reaches it exactly", {90, 180}, {0, -50}, 1},
        {"player 2 reaches it exactly", {1, 100}, {-50, 0}, 2},
        {"equal past it", {95, 90}, {5, 5}, std::nullopt},
        {"just short of it", {90, 5}, {-1, -40}, std::nullopt},
    };
    for (const std::int32_t target : {MatchRules {}.Target, LowestTarget, 100}) {
        MatchRules rules;
        rules.Target = target;
        const auto fromTarget = [&](const std::array<std::int32_t, 2>& offsets) {
            return std::array<std::int32_t, 2> {
                FromTarget(rules, offsets[0]), FromTarget(rules, offsets[1])};
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", target " + std::to_string(target));
            std::array<std::int32_t, 2> points {};
            std::array<std::int32_t, 2> before {};
            for (std::size_t i = 0; i < 2; ++i) {
                // The points are worked out here apart from the code under test. For estimates 82
                // and 75 they are 12 and 5, so offsets 7 and -5 after the round mean -5 and -10
                // before it: 245 and 240 become 257 and 245.
                points[i] = std::max(0, rules.ExactPoints - std::abs(90 - c.estimates[i]));
                before[i] = c.after[i] - points[i];
            }
            MatchState round;
            round.Rules = rules;
            // Comes before the angle and totals are filled in, because starting a match sets them
            // to zero.
            StartMatch(round);
            round.Angle = 90;
            round.Scores = fromTarget(before);

            // The copy must be taken before ScoreRound changes the record, so that both ways of
            // scoring begin alike.
            MatchState twoSteps = round;

            const RoundResult result = ScoreRound(round, c.estimates);
            EXPECT_EQ(result.Points, points);
            EXPECT_EQ(round.Scores, fromTarget(c.after));
            EXPECT_EQ(round.Estimates, c.estimates);
            EXPECT_EQ(result.Winner, c.winner);
            EXPECT_EQ(round.MatchDecided, c.winner.has_value());
            // A tie past the target has no winner and leaves the match active.
            EXPECT_EQ(static_cast<bool>(round.GameActive), !c.winner.has_value());

            // The same round in the board's two steps: the points leave the
            // match on, whatever the totals, until the decision.
            const std::optional<RoundScore> score = ScoreEstimates(twoSteps, c.estimates);
            // An empty result would make the reads below undefined, so the test ends here in that
            // case.
            ASSERT_TRUE(score);
            EXPECT_EQ(score->Points, points);
            EXPECT_EQ(score->TotalsBefore, fromTarget(before));
            EXPECT_EQ(twoSteps.Scores, fromTarget(c.after));
            EXPECT_EQ(twoSteps.GameActive.Raw(), -1);
            EXPECT_FALSE(twoSteps.MatchDecided);
            EXPECT_EQ(DecideMatch(twoSteps), c.winner);
            // ScoreRound has to stay equal to ScoreEstimates followed by DecideMatch, down to the
            // last compared field.
            EXPECT_EQ(Fields(twoSteps), Fields(round));
        }
    }
}

// The rules are the state's: the same totals win one match and not another.
TEST_F(MatchCore, TheSameTotalsDecideAShortMatchButNotALongOne) {
    for (const std::int32_t target : {100, MatchRules {}.Target}) {
        SCOPED_TRACE(target);
        MatchState round;
        round.Rules.Target = target;
        StartMatch(round);
        round.Angle = 90;
        // An exact round brings these to 110 and 60: enough for a target of 100, well short of the
        // default 250.
        round.Scores = {90, 40};
        EXPECT_EQ(ScoreRound(round, {90, 90}).Winner,
            target == 100 ? std::optional<std::uint8_t> {1} : std::nullopt);
        const std::int32_t exact = round.Rules.ExactPoints;
        EXPECT_EQ(round.Scores, (std::array<std::int32_t, 2> {90 + exact, 40 + exact}));
    }
}

TEST_F(MatchCore, EqualTotalsPastTheTargetPlayOnUntilARoundSeparatesThem) {
    StartMatch(state);
    state.Angle = 90;
    const std::int32_t exact = state.Rules.ExactPoints;
    // Player 1 is 5 degrees off and 5 points ahead: past the target, equal.
    state.Scores = {FromTarget(state.Rules, -10), FromTarget(state.Rules, -15)};
    ASSERT_FALSE(ScoreRound(state, {95, 90}).Winner);
    // At the default target, 240 plus 15 and 235 plus 20 both come to 255.
    const std::int32_t equal = FromTarget(state.Rules, exact - 15);
    ASSERT_EQ(state.Scores, (std::array<std::int32_t, 2> {equal, equal}));

    // A round in which both score alike (10 degrees off) still decides nothing.
    EXPECT_FALSE(ScoreRound(state, {80, 100}).Winner);
    // Ten points each: 265 for both. Reaching the target is not enough while the totals are equal.
    const std::int32_t stillEqual = equal + exact - 10;
    EXPECT_EQ(state.Scores, (std::array<std::int32_t, 2> {stillEqual, stillEqual}));
    EXPECT_FALSE(state.MatchDecided);
    EXPECT_EQ(state.GameActive.Raw(), -1);

    // Player 1 far off, player 2 a degree off.
    const RoundResult decider = ScoreRound(state, {120, 91});
    // Player 1 is 30 off and stays at 265; player 2 is 1 off and gets 19, making 284.
    EXPECT_EQ(decider.Winner, 2);
    EXPECT_EQ(state.Scores, (std::array<std::int32_t, 2> {stillEqual, stillEqual + exact - 1}));
    EXPECT_TRUE(state.MatchDecided);
    EXPECT_FALSE(state.GameActive);
}

TEST_F(MatchCore, ScoringWithoutAnActiveMatchChangesNothing) {
    StartWithRound();
    state.Scores = {FromTarget(state.Rules, -5), FromTarget(state.Rules, -10)};
    StopMatch(state);
    // Stopping set the angle to 0. At 90 both estimates are exact, so scoring that ignored the
    // stopped match would give 265 and 260 and a winner.
    state.Angle = 90;
    const auto before = Fields(state);

    const RoundResult result = ScoreRound(state, {90, 90});
    EXPECT_EQ(Fields(state), before);
    EXPECT_EQ(result.Points, (std::array<std::int32_t, 2> {0, 0}));
    EXPECT_FALSE(result.Winner);

    // Nor does either step alone, even with totals that would name a winner.
    state.Scores = {FromTarget(state.Rules, 10), FromTarget(state.Rules, -10)};
    const auto stopped = Fields(state);
    // Without an active match the result is empty, which differs from a round in which both
    // players earn 0.
    EXPECT_FALSE(ScoreEstimates(state, {90, 90}));
    EXPECT_FALSE(DecideMatch(state));
    EXPECT_EQ(Fields(state), stopped);
}

// --- Drawing a round ------------------------------------------------------

TEST_F(MatchCore, NewRoundTakesTheFigureGeometryFromTheBoardBounds) {
    // The expected values are half the width, 0.375 of the height less 10, and 0.33 of the height.
    // For 800 by 575 that is 400, 216 - 10 = 206 and 189.75. In the last row the offset is added:
    // 112 + 512 = 624 and 84 + 266 = 350. For heights 588 and 580 the products are 220.5 and
    // 217.5, which round to 220 and 218.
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

TEST_F(MatchCore, GeometryOutsideInt32RaisesInsteadOfWrapping) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // For this size the center lies 400 to the right of the corner and 206 below it, so either sum
    // passes the largest int32. The two directions raise different error types.
    EXPECT_THROW(ComputeFigureGeometry(state, {max, 0, 800, 575}), EIntOverflow);
    EXPECT_THROW(ComputeFigureGeometry(state, {0, max, 800, 575}), ERangeError);
}

TEST_F(MatchCore, NewRoundClearsConfirmationsAndSetsTheDegreeConversion) {
    StartWithRound();
    ConfirmEstimate(state, 1, 90);
    ConfirmEstimate(state, 2, 90);

    NewRound(state, Board);
    EXPECT_FALSE(state.Confirmed1);
    EXPECT_FALSE(state.Confirmed2);
    EXPECT_EQ(state.DegToRad, 0.017453292519943295);
    // The bit pattern fixes one exact double, so even a conversion factor one unit off in the last
    // place fails.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(state.DegToRad), 0x3F91DF46A2529D39u);
}

TEST_F(MatchCore, NewRoundReseedsSoAPinnedClockRepeatsTheDraw) {
    // Replaces the fixture's counting clock with one that stands still. Both draws then start from
    // the same seed; a NewRound that merely went on with the running sequence would not be bound
    // to repeat itself.
    SetRandomizeClock([] { return 36'000'000u; });
    NewRound(state, Board);
    const auto first = std::make_pair(state.Angle, state.BaseDirection);
    NewRound(state, Board);
    EXPECT_EQ(std::make_pair(state.Angle, state.BaseDirection), first);
}

TEST_F(MatchCore, DrawnAnglesAndDirectionsCoverExactlyTheirRanges) {
    std::set<std::int32_t> angles;
    std::set<std::int32_t> directions;
    // There are 175 possible angles and 18 directions, so 2000 rounds leave ample room to meet
    // both ends. The counting clock makes the outcome the same on each run.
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
    // Steps of ten from 0 to 170 make 18 values.
    EXPECT_EQ(directions.size(), 18u);
    EXPECT_TRUE(directions.contains(0));
    EXPECT_TRUE(directions.contains(170));
    EXPECT_FALSE(directions.contains(180));
}

// A round draws within the rules' angle range and accepts estimates within
// their estimate range, both ends included.
TEST_F(MatchCore, RoundsFollowTheRangesOfTheRules) {
    // Narrower than the defaults at both ends, so a range fixed in the code instead of read from
    // the rules would show.
    state.Rules.SmallestAngle = 30;
    state.Rules.LargestAngle = 32;
    state.Rules.SmallestEstimate = 10;
    state.Rules.LargestEstimate = 30;
    std::set<std::int32_t> angles;
    for (int round = 0; round < 200; ++round) {
        NewRound(state, Board);
        angles.insert(state.Angle);
    }
    // Comparing whole sets catches an angle outside the range as well as one that is never drawn.
    EXPECT_EQ(angles, (std::set<std::int32_t> {30, 31, 32}));

    // 180 is valid by default and must be refused here.
    for (const auto& [value, accepted] :
        {std::pair {9, false}, {10, true}, {30, true}, {31, false}, {180, false}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(IsValidEstimate(state.Rules, value), accepted);
        // An accepted value confirms player 1 and passes the turn, so both are put back before the
        // next one is tried.
        state.Confirmed1 = state.Confirmed2 = false;
        state.Turn = 1;
        EXPECT_EQ(ConfirmEstimate(state, 1, value) != ConfirmOutcome::Refused, accepted);
    }
}

// --- A whole match --------------------------------------------------------

TEST_F(MatchCore, AMatchPlayedThroughTheCoreEndsWithTheBetterEstimatorWinning) {
    state.Turn = 1;
    StartMatch(state);
    std::optional<std::uint8_t> winner;
    int rounds = 0;
    while (!winner) {
        // Keeps a match that is never decided from looping forever.
        ASSERT_LT(rounds, 100) << "the match never ended";
        ++rounds;
        NewRound(state, Board);
        const std::int32_t exact = state.Angle;
        // Stays within the estimates allowed: an angle of 170 gives 180, while 175 would give 185
        // and takes 165 instead. Either way player 2 is exactly 10 off.
        const std::int32_t tenOff = state.Angle + 10 <= 180 ? state.Angle + 10 : state.Angle - 10;
        const std::array<std::int32_t, 2> estimates {exact, tenOff};

        const std::uint8_t opener = state.Turn;
        // Estimates are stored by player, not by order of confirming, and the opener changes each
        // round; hence the index from the player's number.
        ASSERT_EQ(
            ConfirmEstimate(state, opener, estimates[opener - 1]), ConfirmOutcome::TurnPassed);
        ASSERT_EQ(ConfirmEstimate(state, Other(opener), estimates[Other(opener) - 1]),
            ConfirmOutcome::RoundComplete);

        const auto before = state.Scores;
        const RoundResult result = ScoreRound(state, estimates);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_GE(result.Points[i], 0);
            EXPECT_LE(result.Points[i], state.Rules.ExactPoints);
            EXPECT_EQ(state.Scores[i], before[i] + result.Points[i]);
        }
        EXPECT_EQ(result.Points,
            (std::array<std::int32_t, 2> {state.Rules.ExactPoints, state.Rules.ExactPoints - 10}));
        winner = result.Winner;
        EXPECT_EQ(static_cast<bool>(state.GameActive), !winner.has_value());
    }

    EXPECT_EQ(*winner, 1);
    // At the defaults player 1 has 240 after 12 rounds and 260 after 13, so the match takes 13
    // rounds and player 2 ends with 130.
    EXPECT_EQ(rounds, ExactRoundsToWin(state.Rules));
    EXPECT_EQ(state.Scores,
        (std::array<std::int32_t, 2> {
            state.Rules.ExactPoints * rounds, (state.Rules.ExactPoints - 10) * rounds}));
    EXPECT_TRUE(state.MatchDecided);
    EXPECT_FALSE(state.GameActive);
}

} // namespace
