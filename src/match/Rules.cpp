#include "match/Rules.h"

#include "runtime/Checked.h"
#include "runtime/Random.h"

#include <cstdlib>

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

void StopMatch(MatchState& state) {
    state.GameActive = false;
    state.Angle = 0;
}

void ComputeFigureGeometry(MatchState& state, const BoardBounds& board) {
    state.CenterX = CheckedAdd(board.Left, board.Width / 2);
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
    state.Angle = Random(175) + 5;
    state.BaseDirection = 10 * Random(18);
    state.DegToRad = DegreesToRadians;
}

bool IsValidEstimate(std::int32_t value) {
    return value >= 1 && value <= 180;
}

void PassTurn(MatchState& state) {
    state.Turn = static_cast<std::uint8_t>(state.Turn + 1);
    if (state.Turn > 2)
        state.Turn = 1;
}

ConfirmOutcome ConfirmEstimate(MatchState& state, std::uint8_t player, std::int32_t value) {
    if (!IsValidEstimate(value))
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

std::int32_t PointsForDifference(std::int32_t difference) {
    return difference < MaxPointsPerRound ? MaxPointsPerRound - difference : 0;
}

std::int32_t ScorePlayer(MatchState& state, std::uint8_t player, std::int32_t estimate) {
    const std::size_t index = player == 1 ? 0 : 1;
    state.Estimates[index] = estimate;
    const std::int32_t points = PointsForDifference(EstimateDifference(state.Angle, estimate));
    state.Scores[index] = CheckedAdd(state.Scores[index], points);
    return points;
}

std::optional<std::uint8_t> MatchWinner(const MatchState& state) {
    const auto [first, second] = state.Scores;
    if ((first < WinningTotal && second < WinningTotal) || first == second)
        return std::nullopt;
    return first > second ? 1 : 2;
}

std::string WinnerText(const std::string& winnerName) {
    return winnerName + " heeft gewonnen!";
}

RoundResult ScoreRound(MatchState& state, const std::array<std::int32_t, 2>& estimates,
    const std::array<std::string, 2>& names) {
    RoundResult result;
    if (!state.GameActive)
        return result;
    result.Points[0] = ScorePlayer(state, 1, estimates[0]);
    result.Points[1] = ScorePlayer(state, 2, estimates[1]);
    if (const auto winner = MatchWinner(state)) {
        state.MatchDecided = true;
        result.WinnerText = WinnerText(names[*winner - 1]);
        state.GameActive = false;
    }
    return result;
}
