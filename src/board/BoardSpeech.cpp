#include "board/BoardSpeech.h"

#include "platform/Translation.h"

#include <QString>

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
    const QString trimmed = QString::fromStdString(name).trimmed();
    if (trimmed.isEmpty())
        return left ? Tr("Board", "speler links") : Tr("Board", "speler rechts");
    if (trimmed.compare(QString::fromStdString(otherName).trimmed(), Qt::CaseInsensitive) == 0)
        return (left ? TrQ("Board", "%1 (links)") : TrQ("Board", "%1 (rechts)"))
            .arg(trimmed)
            .toStdString();
    return trimmed.toStdString();
}

std::string TurnOf(const std::string& player) {
    return TrQ("Board", "%1 is aan de beurt. %2")
        .arg(QString::fromStdString(player), QString::fromStdString(EstimateBoxDescription()))
        .toStdString();
}

namespace {
QString Degrees(std::int32_t number) {
    return (number == 1 ? TrQ("Board", "%1 graad") : TrQ("Board", "%1 graden")).arg(number);
}

QString Sentence(const PlayerOutcome& o) {
    const QString points
        = (o.Points == 1 ? TrQ("Board", "%1 punt") : TrQ("Board", "%1 punten")).arg(o.Points);
    return TrQ("Board", "%1: gemeten %2, geschat %3, verschil %4, %5, totaal %6.")
        .arg(QString::fromStdString(o.Player), Degrees(o.Angle), Degrees(o.Estimate),
            Degrees(o.Difference), points, QString::number(o.Total));
}
} // namespace

std::string RoundOutcome(const PlayerOutcome& left, const PlayerOutcome& right) {
    return (Sentence(left) + " " + Sentence(right)).toStdString();
}

} // namespace BoardSpeech
