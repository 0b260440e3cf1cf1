/*
 * Plays a match on a MatchState that the caller passes in. StartMatch clears the totals, NewRound
 * draws an angle and clears both confirmations, and ConfirmEstimate answers RoundComplete once
 * both players have confirmed. It checks an estimate without storing it, so the caller hands both
 * to ScoreRound, which adds the points and then looks for a winner. GameActive guards the scoring:
 * a win clears it, and later calls change nothing until a match is activated again.
 */
#include "match/Rules.h"

#include "runtime/Checked.h"
#include "runtime/Random.h"

#include <cstdlib>

// Leaves the turn, names, rules and GameActive as they are.
void ResetMatch(MatchState& state) {
    state.Angle = 0;
    state.Scores = {0, 0};
    state.MatchDecided = false;
}

void ActivateMatch(MatchState& state) {
    state.GameActive = true;
}

void StartMatch(MatchState& state) {
    ResetMatch(state);
    ActivateMatch(state);
}

// The totals stay, so they can still be read after the stop; only a reset clears them.
void StopMatch(MatchState& state) {
    state.GameActive = false;
    state.Angle = 0;
}

void ComputeFigureGeometry(MatchState& state, const BoardBounds& board) {
    state.CenterX = CheckedAdd(board.Left, board.Width / 2);
    // Summed in 64 bits, so that CheckedNarrow judges the whole result. With Top 0 and Height 480
    // the vertex lies at 180 - 10 = 170, and the legs are 158.4 long.
    const std::int64_t centerY = std::int64_t {board.Top}
        + static_cast<std::int64_t>(Nearest(static_cast<long double>(board.Height) * 0.375L)) - 10;
    state.CenterY = CheckedNarrow(centerY);
    state.LegLength = static_cast<double>(static_cast<long double>(board.Height) * 0.33L);
}

void NewRound(MatchState& state, const BoardBounds& board) {
    state.Confirmed1 = false;
    state.Confirmed2 = false;
    ComputeFigureGeometry(state, board);
    Randomize();
    const MatchRules& rules = state.Rules;
    // Both ends count, hence the 1: for 5 to 179 that is 175 values, 0 to 174, moved up by 5.
    state.Angle
        = CheckedAdd(Random(CheckedAdd(CheckedSub(rules.LargestAngle, rules.SmallestAngle), 1)),
            rules.SmallestAngle);
    state.BaseDirection = 10 * Random(18);
    state.DegToRad = DegreesToRadians;
}

bool IsValidEstimate(const MatchRules& rules, std::int32_t value) {
    return value >= rules.SmallestEstimate && value <= rules.LargestEstimate;
}

// Goes from 1 to 2 and from 2 back to 1; the 0 of a fresh record becomes 1.
void PassTurn(MatchState& state) {
    state.Turn = static_cast<std::uint8_t>(state.Turn + 1);
    if (state.Turn > 2)
        state.Turn = 1;
}

// A refused value changes nothing. The confirmation that completes the round leaves Turn where it
// is.
ConfirmOutcome ConfirmEstimate(MatchState& state, std::uint8_t player, std::int32_t value) {
    if (!IsValidEstimate(state.Rules, value))
        return ConfirmOutcome::Refused;
    if (player == 1)
        state.Confirmed1 = true;
    else
        state.Confirmed2 = true;
    if (state.Confirmed1 && state.Confirmed2)
        return ConfirmOutcome::RoundComplete;
    PassTurn(state);
    return ConfirmOutcome::TurnPassed;
}

std::int32_t EstimateDifference(std::int32_t angle, std::int32_t estimate) {
    const std::int32_t difference = CheckedSub(angle, estimate);
    return difference < 0 ? CheckedSub(0, difference) : difference;
}

// With 20 exact points, 0 degrees off gives 20, 19 off gives 1, and from 20 off it is 0, so a
// total never drops.
std::int32_t PointsForDifference(const MatchRules& rules, std::int32_t difference) {
    return difference < rules.ExactPoints ? rules.ExactPoints - difference : 0;
}

namespace {

// Stores the player's estimate, adds the points to the player's total and
// returns them.
std::int32_t ScorePlayer(MatchState& state, std::size_t index, std::int32_t estimate) {
    state.Estimates[index] = estimate;
    const std::int32_t points
        = PointsForDifference(state.Rules, EstimateDifference(state.Angle, estimate));
    state.Scores[index] = CheckedAdd(state.Scores[index], points);
    return points;
}

// The winner, 1 or 2, once a total has reached the target and the totals
// differ.
std::optional<std::uint8_t> MatchWinner(const MatchState& state) {
    const auto [first, second] = state.Scores;
    const std::int32_t target = state.Rules.Target;
    // With a target of 250, totals of 250 and 250 play on, while 260 and 255 give player 1 the
    // match.
    if ((first < target && second < target) || first == second)
        return std::nullopt;
    return first > second ? 1 : 2;
}

} // namespace

std::optional<RoundScore> ScoreEstimates(
    MatchState& state, const std::array<std::int32_t, 2>& estimates) {
    if (!state.GameActive)
        return std::nullopt;
    RoundScore score;
    // Copied before ScorePlayer raises the totals.
    score.TotalsBefore = state.Scores;
    for (std::size_t index : {0, 1})
        score.Points[index] = ScorePlayer(state, index, estimates[index]);
    return score;
}

std::optional<std::uint8_t> DecideMatch(MatchState& state) {
    if (!state.GameActive)
        return std::nullopt;
    const std::optional<std::uint8_t> winner = MatchWinner(state);
    if (!winner)
        return std::nullopt;
    state.MatchDecided = true;
    // Ends the match, so a second call finds no winner; MatchDecided stays set until ResetMatch.
    state.GameActive = false;
    return winner;
}

RoundResult ScoreRound(MatchState& state, const std::array<std::int32_t, 2>& estimates) {
    const std::optional<RoundScore> score = ScoreEstimates(state, estimates);
    if (!score)
        return {};
    // Decided after the points are in, as a win clears the GameActive that ScoreEstimates needs.
    return {score->Points, DecideMatch(state)};
}
