#pragma once

#include "match/MatchRules.h"

#include <cstdint>
#include <string>

// Everything the board tells a screen reader in words of its own: the
// names of its window and of the labels that have no text yet, what a
// player's estimate box is for, and the sentences said as a match goes on.
// A seeing player reads the same from the board. Each is in the language in
// use. The sentences are made to be spoken: no abbreviations, brackets or
// colons, which a speech synthesizer reads out.

struct PlayerOutcome {
    std::string Player;
    std::int32_t Angle;
    std::int32_t Estimate;
    std::int32_t Difference;
    std::int32_t Points;
    std::int32_t Total;
};

namespace BoardSpeech {

std::string WindowName();
// Tells the key that repeats the last result.
std::string WindowDescription();
std::string EstimateBoxDescription(const MatchRules& rules);
// The warning shown under a refused estimate, and the rule it broke as a
// screen reader says it, when it is refused and from the warning label.
std::string RefusalCaption(const MatchRules& rules);
std::string RefusedEstimate(const MatchRules& rules);
// Names of the labels whose design caption is only their field name.
std::string PlayerNamePlaceholder(std::uint8_t player);
std::string MeasuredPlaceholder();
std::string EstimatedPlaceholder();
std::string DifferencePlaceholder();
// The up-down's arrows.
std::string ArrowUpName();
std::string ArrowDownName();

// A player as a screen reader calls them: by name, with the side added when
// both entered the same name, or by the side alone without a name.
std::string PlayerCalled(
    std::uint8_t player, const std::string& name, const std::string& otherName);

// Said just before a player's estimate box takes the focus, which then
// says what to type.
std::string TurnOf(const std::string& player);

// Said once a round is counted up: each player's points and new total, left
// first.
std::string RoundSummary(const PlayerOutcome& left, const PlayerOutcome& right);
// Said on request: the angle, then what each player estimated and scored.
std::string RoundDetail(const PlayerOutcome& left, const PlayerOutcome& right);
// Said on request before the first round of a match is counted.
std::string NoResultYet();
// The key that asks for the last result again.
std::string RepeatResultKey();

} // namespace BoardSpeech
