#pragma once

#include <cstdint>
#include <string>

// Everything the board tells a screen reader in words of its own: the
// names of its window and of the labels that have no text yet, what a
// player's estimate box is for, and the sentences said as a match goes on.
// A seeing player reads the same from the board. Each is in the language in
// use.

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
std::string EstimateBoxDescription();
// The rule a refused estimate broke, said when it is refused and read from
// the warning label.
std::string RefusedEstimate();
// Names of the labels whose design caption is only their field name.
std::string PlayerNamePlaceholder(std::uint8_t player);
std::string MeasuredPlaceholder();
std::string EstimatedPlaceholder();
std::string DifferencePlaceholder();

// A player as a screen reader calls them: by name, with the side added when
// both entered the same name, or by the side alone without a name.
std::string PlayerCalled(
    std::uint8_t player, const std::string& name, const std::string& otherName);

// Said when a player's estimate box takes the focus.
std::string TurnOf(const std::string& player);

// Said once a round is counted up: one sentence per player, left first.
std::string RoundOutcome(const PlayerOutcome& left, const PlayerOutcome& right);

} // namespace BoardSpeech
