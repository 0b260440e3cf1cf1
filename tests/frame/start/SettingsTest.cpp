#include "frame/start/Settings.h"

#include "frame/start/CommandLine.h"
#include "match/MatchState.h"
#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// A source's contents: lines of a settings file, or a path that is there
// but cannot be read as a file.
struct FileContents {
    std::vector<const char*> Lines;
    bool Unreadable = false;
};
const FileContents Absent {};

// The user's and the computer's settings files in a folder of their own,
// laid out as the program looks for them.
class SettingsSources : public ::testing::Test {
protected:
    std::string UserFile() const {
        return dir.filePath("home/tarvek2000/tarvek2000.conf").toStdString();
    }
    std::string SystemFile() const {
        return dir.filePath("etc/tarvek2000/tarvek2000.conf").toStdString();
    }

    void Write(const std::string& path, const FileContents& contents) {
        const QString file = QString::fromStdString(path);
        QDir().mkpath(QFileInfo(file).path());
        if (contents.Unreadable) {
            // A folder where the file should be cannot be read, even by root.
            QDir().mkpath(file);
            return;
        }
        if (contents.Lines.empty())
            return;
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (const char* line : contents.Lines)
            out.write(QByteArray(line) + "\n");
    }

    // The settings in force, and what the program writes to standard error.
    std::pair<GameSettings, std::string> Load(
        const QStringList& arguments, const FileContents& user, const FileContents& system) {
        Write(UserFile(), user);
        Write(SystemFile(), system);
        const CommandLine read = ReadCommandLine(QStringList {"tarvek2000"} + arguments);
        EXPECT_FALSE(read.ExitCode);
        std::vector<SettingsProblem> problems = read.Problems;
        const GameSettings settings
            = LoadSettings(read.Given, {UserFile(), SystemFile()}, problems);
        std::string messages;
        for (const SettingsProblem& problem : problems)
            messages += DescribeProblem(problem);
        return {settings, messages};
    }

    QTemporaryDir dir;
};

// Each source with a good value, a value out of range, one that is not a
// number, an unknown key and an unreadable file: the value in force and the
// message, which names the source, the key and the value.
TEST_F(SettingsSources, TheCommandLineWinsOverTheUsersFileOverTheComputersAndBadValuesAreNamed) {
    const struct {
        const char* Row;
        QStringList Arguments;
        FileContents User;
        FileContents System;
        int Target;
        bool Sound;
        std::string Language;
        std::string Message; // with USER and SYSTEM for the files' paths
    } rows[] = {
        {"nothing set", {}, Absent, Absent, 250, true, "", ""},
        {"system file good", {}, Absent, {{"doel=100", "geluid=uit", "taal=en"}}, 100, false, "en",
            ""},
        {"system file, English keys", {}, Absent, {{"[General]", "target=120", "sound=off"}}, 120,
            false, "", ""},
        {"system file out of range", {}, Absent, {{"doel=5000"}}, 250, true, "",
            "tarvek2000: SYSTEM: doel=5000 wordt niet gebruikt: het doel is een geheel getal van "
            "50 tot 1000.\n"},
        {"system file not a number", {}, Absent, {{"doel=abc"}}, 250, true, "",
            "tarvek2000: SYSTEM: doel=abc wordt niet gebruikt: het doel is een geheel getal van "
            "50 tot 1000.\n"},
        {"system file unknown key", {}, Absent, {{"snelheid=hoog", "doel=100"}}, 100, true, "",
            "tarvek2000: SYSTEM: onbekende instelling snelheid=hoog wordt niet gebruikt.\n"},
        {"system file unreadable", {}, Absent, {{}, true}, 250, true, "",
            "tarvek2000: SYSTEM: kan het bestand niet lezen (file to open is a directory); de "
            "instellingen erin worden niet gebruikt.\n"},
        {"user file good, over the system's", {}, {{"doel=150", "taal=nl"}},
            {{"doel=100", "taal=en"}}, 150, true, "nl", ""},
        {"user file out of range: the system's counts", {}, {{"doel=49"}}, {{"doel=100"}}, 100,
            true, "",
            "tarvek2000: USER: doel=49 wordt niet gebruikt: het doel is een geheel getal van 50 "
            "tot 1000.\n"},
        {"user file not a number", {}, {{"geluid=hard"}}, Absent, 250, true, "",
            "tarvek2000: USER: geluid=hard wordt niet gebruikt: het geluid is aan of uit.\n"},
        {"user file unknown key", {}, {{"kleur=rood"}}, Absent, 250, true, "",
            "tarvek2000: USER: onbekende instelling kleur=rood wordt niet gebruikt.\n"},
        {"user file unreadable: the system's counts", {}, {{}, true}, {{"doel=100"}}, 100, true, "",
            "tarvek2000: USER: kan het bestand niet lezen (file to open is a directory); de "
            "instellingen erin worden niet gebruikt.\n"},
        {"command line good, over both files", {"--doel", "80", "--taal=en", "--geluid", "uit"},
            {{"doel=150", "taal=nl"}}, {{"doel=100"}}, 80, false, "en", ""},
        {"command line English names", {"--target", "1000", "--language", "nl", "--sound", "on"},
            {{"geluid=uit"}}, Absent, 1000, true, "nl", ""},
        {"command line --stil over a file's sound", {"--stil"}, {{"geluid=aan"}}, Absent, 250,
            false, "", ""},
        {"command line out of range: the file's counts", {"--doel", "5000"}, {{"doel=150"}}, Absent,
            150, true, "",
            "tarvek2000: opdrachtregel: --doel=5000 wordt niet gebruikt: het doel is een geheel "
            "getal van 50 tot 1000.\n"},
        {"command line not a number", {"--target=abc"}, Absent, Absent, 250, true, "",
            "tarvek2000: opdrachtregel: --target=abc wordt niet gebruikt: het doel is een geheel "
            "getal van 50 tot 1000.\n"},
        {"command line unknown language", {"--taal", "de"}, Absent, Absent, 250, true, "",
            "tarvek2000: opdrachtregel: --taal=de wordt niet gebruikt: de taal is nl of en.\n"},
        {"the lowest and highest targets", {"--doel", "50"}, {{"doel=1000"}}, Absent, 50, true, "",
            ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Row);
        ASSERT_TRUE(dir.remove());
        dir = QTemporaryDir();
        const auto [settings, messages] = Load(row.Arguments, row.User, row.System);
        EXPECT_EQ(settings.Rules.Target, row.Target);
        EXPECT_EQ(settings.Sound, row.Sound);
        EXPECT_EQ(settings.Language, row.Language);
        QString expected = QString::fromStdString(row.Message);
        expected.replace("USER", QString::fromStdString(UserFile()));
        expected.replace("SYSTEM", QString::fromStdString(SystemFile()));
        EXPECT_EQ(messages, expected.toStdString());
        // Only the target of the rules can be set.
        EXPECT_EQ(settings.Rules.ExactPoints, MatchRules {}.ExactPoints);
    }
}

// The files are where QSettings puts a program's settings, by the
// program's name as organization and application: the user's under
// XDG_CONFIG_HOME or ~/.config, the computer's in each of XDG_CONFIG_DIRS,
// the first counting most, or in /etc/xdg.
TEST(SettingsFiles, AreTheUsersThenEachOfTheComputersFolders) {
    EXPECT_EQ(SettingsFiles("/x/config", "/home/anna", nullptr),
        (std::vector<std::string> {
            "/x/config/tarvek2000/tarvek2000.conf", "/etc/xdg/tarvek2000/tarvek2000.conf"}));
    EXPECT_EQ(SettingsFiles("", "/home/anna", "/etc/school:/etc/xdg"),
        (std::vector<std::string> {"/home/anna/.config/tarvek2000/tarvek2000.conf",
            "/etc/school/tarvek2000/tarvek2000.conf", "/etc/xdg/tarvek2000/tarvek2000.conf"}));

    const std::vector<std::string> files = SettingsFiles();
    EXPECT_EQ(files.front(),
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "tarvek2000", "tarvek2000")
            .fileName()
            .toStdString());
    if (!qEnvironmentVariableIsSet("XDG_CONFIG_DIRS")) {
        EXPECT_EQ(files.back(),
            QSettings(QSettings::NativeFormat, QSettings::SystemScope, "tarvek2000", "tarvek2000")
                .fileName()
                .toStdString());
    }
}

// The setting chooses; without it the first of the desktop's languages
// that the game speaks; without one of those, Dutch.
TEST(Language, FollowsTheSettingThenTheDesktopThenIsDutch) {
    const struct {
        const char* Setting;
        QStringList Desktop;
        const char* Chosen;
    } cases[] = {
        {"", {"en-GB", "en"}, "en"},
        {"", {"nl-BE"}, "nl"},
        {"", {"de-DE", "en-US"}, "en"},
        {"", {"de-DE", "fr"}, "nl"},
        {"", {"C"}, "nl"},
        {"", {}, "nl"},
        {"nl", {"en-GB"}, "nl"},
        {"en", {"nl-NL"}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Setting) + " / " + c.Desktop.join(',').toStdString());
        EXPECT_EQ(ChooseLanguage(c.Setting, c.Desktop), c.Chosen);
    }
}

// The settings reach the match and the sound before the windows are made.
TEST(ApplyingSettings, SetsTheTargetAndTheSound) {
    GameSettings settings;
    settings.Rules.Target = 100;
    settings.Sound = false;
    ApplySettings(settings);
    EXPECT_EQ(Match.Rules.Target, 100);
    int beeps = 0;
    SetBeepPlayer([&] { ++beeps; });
    Beep();
    EXPECT_EQ(beeps, 0);
    ApplySettings({});
    Beep();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(Match.Rules.Target, 250);
    SetBeepPlayer([] {});
}

} // namespace
