#include "platform/Translation.h"

#include "platform/qt/QtTranslation.h"
#include "support/Language.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct Message {
    std::string Context;
    QString Source;
    QString Translation;
    QString Type; // "unfinished", "vanished", ... or empty when done
};

std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    std::string context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText().toStdString();
        else if (xml.name() == u"message")
            messages.push_back({context, {}, {}, {}});
        else if (xml.name() == u"source")
            messages.back().Source = xml.readElementText();
        else if (xml.name() == u"translation") {
            messages.back().Type = xml.attributes().value("type").toString();
            messages.back().Translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The placeholders and the spaces at either end, which the windows and the
// help text's layout rely on.
std::multiset<QString> Placeholders(const QString& text) {
    std::multiset<QString> found;
    for (const auto& match : QRegularExpression("%\\d").globalMatch(text))
        found.insert(match.captured());
    return found;
}
qsizetype Leading(const QString& text) {
    return text.size() - QString(text).remove(QRegularExpression("^ +")).size();
}

// lupdate is run over the sources into a copy of the translation file:
// every text marked for translation is in it, none is new or gone, and each
// has an English translation with the same placeholders and the same
// leading spaces.
TEST(EnglishTranslation, CoversEveryMarkedTextOfTheSources) {
    QTemporaryDir dir;
    const QString copy = dir.filePath("tarvek2000_en.ts");
    ASSERT_TRUE(QFile::copy(TARVEK_TS_FILE, copy));
    QProcess lupdate;
    lupdate.start(TARVEK_LUPDATE,
        {"-source-language", "nl", "-locations", "none", "-tr-function-alias",
            TARVEK_TR_FUNCTION_ALIASES, "-extensions", "cpp,h", TARVEK_SOURCE_DIR, "-ts", copy});
    ASSERT_TRUE(lupdate.waitForFinished(60'000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<Message> messages = ReadTs(copy);
    ASSERT_GT(messages.size(), 50u);
    for (const Message& message : messages) {
        SCOPED_TRACE(message.Context + ": " + message.Source.toStdString());
        EXPECT_EQ(message.Type, "") << "new in the sources, or no longer there";
        EXPECT_FALSE(message.Translation.isEmpty());
        EXPECT_EQ(Placeholders(message.Translation), Placeholders(message.Source));
        EXPECT_EQ(Leading(message.Translation), Leading(message.Source));
    }
}

// The built translation is the one in the repository, and Dutch, the
// language of the sources, needs none.
TEST(EnglishTranslation, IsWhatTheProgramSpeaksAndDutchIsTheSourceText) {
    const std::vector<Message> messages = ReadTs(TARVEK_TS_FILE);
    {
        SpokenLanguage english("en");
        for (const Message& message : messages)
            EXPECT_EQ(TrQ(message.Context.c_str(), message.Source.toUtf8().constData()),
                message.Translation)
                << message.Source.toStdString();
    }
    for (const Message& message : messages)
        EXPECT_EQ(
            TrQ(message.Context.c_str(), message.Source.toUtf8().constData()), message.Source);
}

} // namespace
