#pragma once

#include "match/MatchState.h"

#include <numbers>
#include <optional>

// The rules of a match, without any window. The board calls these pieces in
// the order its round cycle needs, showing their results in between. The
// values they play by (target, points, ranges) are the state's Rules.

// Degrees times this are radians: pi / 180, rounded to the nearest double.
constexpr double DegreesToRadians = std::numbers::pi / 180;

// The board window's outer bounds, from which a round's geometry is taken.
struct BoardBounds {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// Starting a match: clears the angle, the totals and the decision...
void ResetMatch(MatchState& state);
// ...and, once the board has been prepared, marks the match active.
void ActivateMatch(MatchState& state);
// Both steps at once, for callers without a board.
void StartMatch(MatchState& state);

// Ends the match at once; totals, turn, flags and geometry stay.
void StopMatch(MatchState& state);

// The vertex and leg length of a round's figure, from the board's bounds.
void ComputeFigureGeometry(MatchState& state, const BoardBounds& board);

// Draws a new round: clears both confirmations, computes the geometry,
// re-seeds the generator and draws the angle (in the rules' range, 5..179 by
// default) and the first leg's direction (0, 10, ..., 170).
void NewRound(MatchState& state, const BoardBounds& board);

// Within the rules' estimate range (1..180 by default).
bool IsValidEstimate(const MatchRules& rules, std::int32_t value);

enum class ConfirmOutcome {
    Refused, // outside the estimate range: nothing changed, same player on turn
    TurnPassed, // accepted; Turn now names the other player
    RoundComplete, // accepted as the second estimate; Turn unchanged
};

// Checks and confirms player 1's or 2's estimate.
ConfirmOutcome ConfirmEstimate(MatchState& state, std::uint8_t player, std::int32_t value);

// Gives the turn to the other player (after 2 comes 1).
void PassTurn(MatchState& state);

// |angle - estimate|, computed with overflow checks.
std::int32_t EstimateDifference(std::int32_t angle, std::int32_t estimate);

// The exact estimate's points less the difference, never below 0: by
// default 20 - difference under 20 degrees, else 0.
std::int32_t PointsForDifference(const MatchRules& rules, std::int32_t difference);

// One round's points and the totals they were added to, player 1 first.
struct RoundScore {
    std::array<std::int32_t, 2> Points {};
    std::array<std::int32_t, 2> TotalsBefore {};
};

// Scoring a round comes in two steps, so that a board can count the points up
// in between while the match is still on.
//
// First the points: does nothing while no match is active; otherwise stores
// both estimates and adds each player's points to the total, player 1 first.
std::optional<RoundScore> ScoreEstimates(
    MatchState& state, const std::array<std::int32_t, 2>& estimates);

// Then the decision: once a total has reached the target and the totals
// differ, sets MatchDecided, clears GameActive and returns the winner, 1 or
// 2. Otherwise, or while no match is active, nothing changes.
std::optional<std::uint8_t> DecideMatch(MatchState& state);

struct RoundResult {
    std::array<std::int32_t, 2> Points {};
    std::optional<std::uint8_t> Winner; // set when the round decided the match
};

// Both steps at once, for callers that show nothing in between.
RoundResult ScoreRound(MatchState& state, const std::array<std::int32_t, 2>& estimates);
