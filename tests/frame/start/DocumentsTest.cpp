#include "match/MatchRules.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

namespace {

// A document's text with its lines run together, so that a sentence reads
// the same wherever its lines break.
QString Text(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll()).replace(QRegularExpression("\\s+"), " ");
}

// A sentence with the rules' defaults put in for {target}, {exact},
// {lowest}, {highest}, {angles} and {estimates}.
QString WithRules(QString sentence) {
    const MatchRules rules;
    const auto range = [](int from, int to, const char* between) {
        return QStringLiteral("%1 %2 %3").arg(from).arg(QString::fromUtf8(between)).arg(to);
    };
    const bool dutch = sentence.contains("{nl}");
    const char* to = dutch ? "tot" : "to";
    return sentence.remove("{nl}")
        .replace("{target}", QString::number(rules.Target))
        .replace("{exact}", QString::number(rules.ExactPoints))
        .replace("{lowest}", QString::number(LowestTarget))
        .replace("{highest}", QString::number(HighestTarget))
        .replace("{angles}", range(rules.SmallestAngle, rules.LargestAngle, to))
        .replace("{estimates}", range(rules.SmallestEstimate, rules.LargestEstimate, to));
}

// The documents a user reads tell the rules the game plays by: the README
// as written, the manual pages, the software-centre description and the
// package's description as the build makes them. A changed default that a
// document still tells the old way fails here, naming the sentence.
TEST(Documents, TellTheRulesDefaults) {
    const QString built = TARVEK_BUILD_DIR;
    const struct {
        QString Document;
        std::vector<const char*> Sentences;
    } documents[] = {
        {TARVEK_README,
            {"estimate scores more: {exact} points minus the difference when it is under {exact} "
             "degrees.",
                "The first player to reach {target} points wins",
                "Plays to N points instead of {target}: a whole number from {lowest} to {highest}",
                "the game as it always was: {target} points, sound on, estimates shown."}},
        {built + "/data/share/man/man6/tarvek2000.6",
            {"The board draws an angle of {angles} degrees.",
                "an estimate from {estimates} degrees",
                "less than {exact} degrees off scores {exact} minus the difference",
                "the first player to reach the target wins: {target} points unless",
                "instead of {target}: a whole number from {lowest} to {highest}."}},
        {built + "/data/share/man/nl/man6/tarvek2000.6",
            {"{nl}Het speelbord tekent een hoek van {angles} graden.",
                "{nl}een schatting in van {estimates} graden",
                "{nl}minder dan {exact} graden naast, dan krijg je {exact} punten min het verschil",
                "{nl}Wie het eerst het doel haalt, wint: {target} punten",
                "{nl}in plaats van {target}: een geheel getal van {lowest} tot {highest}."}},
        {built + "/data/" TARVEK_APP_ID ".metainfo.xml",
            {"The first player to reach {target} points wins",
                "{nl}Wie het eerst {target} punten heeft, wint"}},
        {built + "/CPackConfig.cmake", {"The first player to reach {target} points wins"}},
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.Document.toStdString());
        const QString text = Text(document.Document);
        for (const char* sentence : document.Sentences)
            EXPECT_TRUE(text.contains(WithRules(QString::fromUtf8(sentence))))
                << "does not say: " << WithRules(QString::fromUtf8(sentence)).toStdString();
    }
}

} // namespace
