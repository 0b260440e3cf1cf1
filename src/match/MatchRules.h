#pragma once

#include <cstdint>

// The values a match is played by. The defaults are the game as it has
// always been played; a school may shorten the match by its target and hide
// the first estimate from the second player.
struct MatchRules {
    // A total that wins, once a round ends with the two totals different.
    std::int32_t Target = 250;
    // An exact estimate's points; each degree off costs one, down to none.
    std::int32_t ExactPoints = 20;
    // The angles a round draws, whole degrees, both ends included.
    std::int32_t SmallestAngle = 5;
    std::int32_t LargestAngle = 179;
    // The estimates a player may confirm, both ends included.
    std::int32_t SmallestEstimate = 1;
    std::int32_t LargestEstimate = 180;
    // Whether the first player's confirmed estimate is kept out of sight
    // while the second player answers, for a teacher who wants every
    // estimate made alone. Both show once both are confirmed.
    bool HideEstimates = false;
};

// The smallest and largest target a school may set.
inline constexpr std::int32_t LowestTarget = 50;
inline constexpr std::int32_t HighestTarget = 1000;
