#pragma once

#include "match/MatchRules.h"

#include <cstdint>

// Totals worked out from the rules in force, so that a test which puts a
// player close to winning follows the target instead of writing it down.

// `offset` points from the target: FromTarget(rules, -5) is five points
// short of it.
inline std::int32_t FromTarget(const MatchRules& rules, std::int32_t offset) {
    return rules.Target + offset;
}

// A total from which one exact estimate reaches the target exactly.
inline std::int32_t OneExactRoundFromWinning(const MatchRules& rules) {
    return rules.Target - rules.ExactPoints;
}

// The highest total that has not yet reached the target.
inline std::int32_t JustShortOfTarget(const MatchRules& rules) {
    return rules.Target - 1;
}

// Rounds of exact estimates that take a total from 0 to the target or past it.
inline std::int32_t ExactRoundsToWin(const MatchRules& rules) {
    return (rules.Target + rules.ExactPoints - 1) / rules.ExactPoints;
}
