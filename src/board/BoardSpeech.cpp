#include "board/BoardSpeech.h"

#include "runtime/SysUtils.h"

#include <QString>

namespace BoardSpeech {

const char* const WindowName = "Tarvek schatten, speelbord";
const char* const EstimateBoxDescription = "Typ een hoek van 1 tot 180 graden en druk op Enter.";
const char* const RefusedEstimate = "Hoek van 1 tot en met 180 graden invullen a.u.b.!";
const char* const PlayerNamePlaceholder[2] = {"Speler links", "Speler rechts"};
const char* const MeasuredPlaceholder = "Nog niet gemeten";
const char* const EstimatedPlaceholder = "Nog niet geschat";
const char* const DifferencePlaceholder = "Nog geen verschil";

std::string PlayerCalled(
    std::uint8_t player, const std::string& name, const std::string& otherName) {
    const char* side = player == 1 ? "links" : "rechts";
    const QString trimmed = QString::fromStdString(name).trimmed();
    if (trimmed.isEmpty())
        return std::string("speler ") + side;
    if (trimmed.compare(QString::fromStdString(otherName).trimmed(), Qt::CaseInsensitive) == 0)
        return trimmed.toStdString() + " (" + side + ")";
    return trimmed.toStdString();
}

std::string TurnOf(const std::string& player) {
    return player + " is aan de beurt. " + EstimateBoxDescription;
}

namespace {
std::string Degrees(std::int32_t number) {
    return IntToStr(number) + (number == 1 ? " graad" : " graden");
}

std::string Sentence(const PlayerOutcome& o) {
    return o.Player + ": gemeten " + Degrees(o.Angle) + ", geschat " + Degrees(o.Estimate)
        + ", verschil " + Degrees(o.Difference) + ", " + IntToStr(o.Points)
        + (o.Points == 1 ? " punt" : " punten") + ", totaal " + IntToStr(o.Total) + ".";
}
} // namespace

std::string RoundOutcome(const PlayerOutcome& left, const PlayerOutcome& right) {
    return Sentence(left) + " " + Sentence(right);
}

} // namespace BoardSpeech
