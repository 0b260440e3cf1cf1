#include "board/BoardSpeech.h"

#include "platform/Translation.h"

#include <QString>

namespace BoardSpeech {

std::string WindowName() {
    return Tr("Board", "Tarvek schatten, speelbord");
}

std::string WindowDescription() {
    return TrQ("Board", "%1 zegt de laatste uitslag nog eens.")
        .arg(QString::fromStdString(RepeatResultKey()))
        .toStdString();
}

namespace {
// A text about the estimates a player may give: %1 the smallest, %2 the
// largest. The text is marked for translation where it is written.
std::string WithEstimateRange(const char* dutch, const MatchRules& rules) {
    return TrQ("Board", dutch).arg(rules.SmallestEstimate).arg(rules.LargestEstimate).toStdString();
}
} // namespace

std::string EstimateBoxDescription(const MatchRules& rules) {
    return WithEstimateRange(
        QT_TRANSLATE_NOOP("Board", "Typ een hoek van %1 tot en met %2 graden en druk op Enter."),
        rules);
}

std::string RefusalCaption(const MatchRules& rules) {
    return WithEstimateRange(
        QT_TRANSLATE_NOOP("Board", "Hoek van %1° t/m %2° invullen a.u.b.!"), rules);
}

std::string RefusedEstimate(const MatchRules& rules) {
    return WithEstimateRange(
        QT_TRANSLATE_NOOP("Board", "Vul een hoek in van %1 tot en met %2 graden"), rules);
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

std::string ArrowUpName() {
    return Tr("Board", "Eén graad meer");
}

std::string ArrowDownName() {
    return Tr("Board", "Eén graad minder");
}

std::string PlayerCalled(
    std::uint8_t player, const std::string& name, const std::string& otherName) {
    const bool left = player == 1;
    const QString trimmed = QString::fromStdString(name).trimmed();
    if (trimmed.isEmpty())
        return left ? Tr("Board", "speler links") : Tr("Board", "speler rechts");
    if (trimmed.compare(QString::fromStdString(otherName).trimmed(), Qt::CaseInsensitive) == 0)
        return (left ? TrQ("Board", "%1 links") : TrQ("Board", "%1 rechts"))
            .arg(trimmed)
            .toStdString();
    return trimmed.toStdString();
}

std::string TurnOf(const std::string& player) {
    return TrQ("Board", "%1 is aan de beurt").arg(QString::fromStdString(player)).toStdString();
}

namespace {
QString Degrees(std::int32_t number) {
    return (number == 1 ? TrQ("Board", "%1 graad") : TrQ("Board", "%1 graden")).arg(number);
}

QString Points(std::int32_t number) {
    return (number == 1 ? TrQ("Board", "%1 punt") : TrQ("Board", "%1 punten")).arg(number);
}

QString Summary(const PlayerOutcome& o) {
    return TrQ("Board", "%1 %2, totaal %3")
        .arg(QString::fromStdString(o.Player), Points(o.Points), QString::number(o.Total));
}

QString Detail(const PlayerOutcome& o) {
    return TrQ("Board", "%1 schatte %2, verschil %3, %4, totaal %5.")
        .arg(QString::fromStdString(o.Player), Degrees(o.Estimate), Degrees(o.Difference),
            Points(o.Points), QString::number(o.Total));
}
} // namespace

std::string RoundSummary(const PlayerOutcome& left, const PlayerOutcome& right) {
    return (Summary(left) + ". " + Summary(right) + ".").toStdString();
}

std::string RoundDetail(const PlayerOutcome& left, const PlayerOutcome& right) {
    return (TrQ("Board", "De hoek was %1.").arg(Degrees(left.Angle)) + " " + Detail(left) + " "
        + Detail(right))
        .toStdString();
}

std::string NoResultYet() {
    return Tr("Board", "Nog geen uitslag");
}

std::string RepeatResultKey() {
    return Tr("Board", "Alt+H");
}

} // namespace BoardSpeech
