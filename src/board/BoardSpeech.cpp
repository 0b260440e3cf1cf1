/*
 * Turns match data into the sentences that the board shows or has spoken. A Dutch text is looked
 * up with Tr first, and FormatText then fills its numbered places, so a translation can put names
 * and numbers in its own order. The functions keep no state and depend only on their arguments and
 * the language. For a counted round, the caller puts the result of PlayerCalled into a
 * PlayerOutcome, from which the round sentences are built.
 */
#include "board/BoardSpeech.h"

#include "platform/Text.h"
#include "platform/Translation.h"
#include "runtime/SysUtils.h"

namespace BoardSpeech {

std::string WindowName() {
    return Tr("Board", "Tarvek schatten, speelbord");
}

std::string WindowDescription() {
    return FormatText(Tr("Board", "%1 zegt de laatste uitslag nog eens."), {RepeatResultKey()});
}

namespace {
// A text about the estimates a player may give: %1 the smallest, %2 the
// largest. The text is marked for translation where it is written.
std::string WithEstimateRange(const char* dutch, const MatchRules& rules) {
    return FormatText(
        Tr("Board", dutch), {IntToStr(rules.SmallestEstimate), IntToStr(rules.LargestEstimate)});
}
} // namespace

std::string EstimateBoxDescription(const MatchRules& rules) {
    return WithEstimateRange(
        TrLater("Board", "Typ een hoek van %1 tot en met %2 graden en druk op Enter."), rules);
}

std::string RefusalCaption(const MatchRules& rules) {
    return WithEstimateRange(TrLater("Board", "Hoek van %1° t/m %2° invullen a.u.b.!"), rules);
}

std::string RefusedEstimate(const MatchRules& rules) {
    return WithEstimateRange(
        TrLater("Board", "Vul een hoek in van %1 tot en met %2 graden"), rules);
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
    // Any number other than 1 counts as the right-hand player.
    const bool left = player == 1;
    const std::string trimmed = TrimSpaces(name);
    // A name of only spaces counts as none. This comes before the comparison, so two blank names
    // are still told apart by side.
    if (trimmed.empty())
        return left ? Tr("Board", "speler links") : Tr("Board", "speler rechts");
    if (SameName(trimmed, otherName))
        return FormatText(left ? Tr("Board", "%1 links") : Tr("Board", "%1 rechts"), {trimmed});
    return trimmed;
}

std::string TurnOf(const std::string& player) {
    return FormatText(Tr("Board", "%1 is aan de beurt"), {player});
}

namespace {
std::string Degrees(std::int32_t number) {
    // Only exactly 1 takes the singular, so 0 gives "0 graden".
    return FormatText(
        number == 1 ? Tr("Board", "%1 graad") : Tr("Board", "%1 graden"), {IntToStr(number)});
}

std::string Points(std::int32_t number) {
    return FormatText(
        number == 1 ? Tr("Board", "%1 punt") : Tr("Board", "%1 punten"), {IntToStr(number)});
}

// Ends without a full stop, which RoundSummary adds; Detail brings its own. With 1 point and a
// total of 12, Anna gets "Anna 1 punt, totaal 12".
std::string Summary(const PlayerOutcome& o) {
    return FormatText(
        Tr("Board", "%1 %2, totaal %3"), {o.Player, Points(o.Points), IntToStr(o.Total)});
}

std::string Detail(const PlayerOutcome& o) {
    return FormatText(Tr("Board", "%1 schatte %2, verschil %3, %4, totaal %5."),
        {o.Player, Degrees(o.Estimate), Degrees(o.Difference), Points(o.Points),
            IntToStr(o.Total)});
}
} // namespace

std::string RoundSummary(const PlayerOutcome& left, const PlayerOutcome& right) {
    return Summary(left) + ". " + Summary(right) + ".";
}

std::string RoundDetail(const PlayerOutcome& left, const PlayerOutcome& right) {
    // Both outcomes carry the same round's angle, so the left one speaks for both.
    return FormatText(Tr("Board", "De hoek was %1."), {Degrees(left.Angle)}) + " " + Detail(left)
        + " " + Detail(right);
}

std::string NoResultYet() {
    return Tr("Board", "Nog geen uitslag");
}

// WireHandlers registers the shortcut from this same text, so a translation must remain a key
// combination that AddShortcut accepts.
std::string RepeatResultKey() {
    return Tr("Board", "Alt+H");
}

} // namespace BoardSpeech
