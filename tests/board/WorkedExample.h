#pragma once

#include "match/MatchState.h"
#include "match/Rules.h"

#include <cstdint>

// The round of the worked example: a board at 0, 0 of 800 x 575 (an
// 800 x 600 screen), an angle of 30 degrees whose first leg points at 40.
inline void PinRound(const BoardBounds& board, std::int32_t angle, std::int32_t baseDirection) {
    Match.GameActive = true;
    ComputeFigureGeometry(Match, board);
    Match.Angle = angle;
    Match.BaseDirection = baseDirection;
    Match.DegToRad = DegreesToRadians;
}

inline void PinWorkedExample() {
    PinRound({0, 0, 800, 575}, 30, 40);
}
