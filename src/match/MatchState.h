#pragma once

#include "match/MatchRules.h"

#include <array>
#include <cstdint>
#include <string>

// A boolean stored in 32 bits: true is all bits set, and any non-zero value
// reads as true.
class LongBool {
public:
    LongBool() = default;
    LongBool(bool value) : raw_(value ? -1 : 0) { }
    operator bool() const { return raw_ != 0; }
    std::int32_t Raw() const { return raw_; }

private:
    std::int32_t raw_ = 0;
};

// The one game-state record of the program. It starts zero-filled, with the
// default rules and no names, and lives until the program ends.
struct MatchState {
    LongBool GameActive; // a match is in progress
    std::int32_t Angle = 0; // this round's angle, 5..179; 0: no round drawn
    std::array<std::int32_t, 2> Scores {}; // match totals, player 1 first
    std::string DegreeSign; // unit behind every result number (at most 2 characters)
    bool MatchDecided = false; // the last scored round named a winner
    std::int32_t BaseDirection = 0; // first leg's direction, 0, 10, ..., 170 degrees
    std::int32_t CenterX = 0; // the angle's vertex on the board
    std::int32_t CenterY = 0;
    double DegToRad = 0.0; // pi / 180 once a round has been drawn
    double LegLength = 0.0; // length of both legs, in pixels
    bool Confirmed1 = false; // player 1 has confirmed this round
    bool Confirmed2 = false; // player 2 has confirmed this round
    std::uint8_t Turn = 0; // the player whose input opens next: 1 or 2
    std::array<std::int32_t, 2> Estimates {}; // the estimates scored this round
    MatchRules Rules; // target, points and ranges, set when the program starts
    std::array<std::string, 2> Names; // the players' names, player 1 first
};

// The program-wide instance.
extern MatchState Match;
