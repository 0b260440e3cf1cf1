#include "board/BoardSpeech.h"

#include "platform/Text.h"
#include "platform/Translation.h"
#include "runtime/SysUtils.h"

namespace BoardSpeech {

std::string WindowName() {
    return Tr("Board", "Tarvek schatten, speelbord");
}

std::string EstimateBoxDescription() {
    return Tr("Board", "Typ een hoek van 1 tot 180 graden en druk op Enter.");
}

std::string RefusedEstimate() {
    return Tr("Board", "Hoek van 1 tot en met 180 graden invullen a.u.b.!");
}

std::string PlayerNamePlaceholder(std::uint8_t player) {
    return player == 1 ? Tr("Board", "Speler links") : Tr("Board", "Speler rechts");
}

std::string MeasuredPlaceholder() {
    return Tr("Board", "Nog niet gemeten");
}

std::string EstimatedPlaceholder() {
    return Tr("Board", "Nog niet geschat");
}

std::string DifferencePlaceholder() {
    return Tr("Board", "Nog geen verschil");
}

std::string PlayerCalled(
    std::uint8_t player, const std::string& name, const std::string& otherName) {
    const bool left = player == 1;
    const std::string trimmed = TrimSpaces(name);
    if (trimmed.empty())
        return left ? Tr("Board", "speler links") : Tr("Board", "speler rechts");
    if (SameName(trimmed, otherName))
        return FormatText(left ? Tr("Board", "%1 (links)") : Tr("Board", "%1 (rechts)"), {trimmed});
    return trimmed;
}

std::string TurnOf(const std::string& player) {
    return FormatText(Tr("Board", "%1 is aan de beurt. %2"), {player, EstimateBoxDescription()});
}

namespace {
std::string Degrees(std::int32_t number) {
    return FormatText(
        number == 1 ? Tr("Board", "%1 graad") : Tr("Board", "%1 graden"), {IntToStr(number)});
}

std::string Sentence(const PlayerOutcome& o) {
    const std::string points = FormatText(
        o.Points == 1 ? Tr("Board", "%1 punt") : Tr("Board", "%1 punten"), {IntToStr(o.Points)});
    return FormatText(Tr("Board", "%1: gemeten %2, geschat %3, verschil %4, %5, totaal %6."),
        {o.Player, Degrees(o.Angle), Degrees(o.Estimate), Degrees(o.Difference), points,
            IntToStr(o.Total)});
}
} // namespace

std::string RoundOutcome(const PlayerOutcome& left, const PlayerOutcome& right) {
    return Sentence(left) + " " + Sentence(right);
}

} // namespace BoardSpeech
