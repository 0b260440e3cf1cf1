#include "frame/start/Settings.h"

#include "frame/start/CommandLine.h"
#include "match/MatchState.h"
#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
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
            // A folder where the file should be, which is not read.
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
    // A row whose target is left as it is.
    const int Default = MatchRules {}.Target;
    const struct {
        const char* Row;
        QStringList Arguments;
        FileContents User;
        FileContents System;
        int Target;
        bool Sound;
        std::string Language;
        std::string Message; // with USER and SYSTEM for the files' paths
        bool HideEstimates = false;
    } rows[] = {
        {"nothing set", {}, Absent, Absent, Default, true, "", ""},
        {"system file good", {}, Absent, {{"doel=100", "geluid=uit", "taal=en"}}, 100, false, "en",
            ""},
        {"system file, English keys", {}, Absent, {{"[General]", "target=120", "sound=off"}}, 120,
            false, "", ""},
        {"system file out of range", {}, Absent, {{"doel=5000"}}, Default, true, "",
            "tarvek2000: SYSTEM:1: doel=5000 wordt niet gebruikt: het doel is een geheel getal van "
            "50 tot 1000.\n"},
        {"system file not a number", {}, Absent, {{"doel=abc"}}, Default, true, "",
            "tarvek2000: SYSTEM:1: doel=abc wordt niet gebruikt: het doel is een geheel getal van "
            "50 tot 1000.\n"},
        {"system file unknown key", {}, Absent, {{"snelheid=hoog", "doel=100"}}, 100, true, "",
            "tarvek2000: SYSTEM:1: onbekende instelling snelheid=hoog wordt niet gebruikt.\n"},
        {"system file unreadable", {}, Absent, {{}, true}, Default, true, "",
            "tarvek2000: SYSTEM: dit is een map, geen instellingenbestand; er wordt niets uit "
            "gelezen.\n"},
        {"user file good, over the system's", {}, {{"doel=150", "taal=nl"}},
            {{"doel=100", "taal=en"}}, 150, true, "nl", ""},
        {"user file out of range: the system's counts", {}, {{"doel=49"}}, {{"doel=100"}}, 100,
            true, "",
            "tarvek2000: USER:1: doel=49 wordt niet gebruikt: het doel is een geheel getal van 50 "
            "tot 1000.\n"},
        {"user file not a number", {}, {{"geluid=hard"}}, Absent, Default, true, "",
            "tarvek2000: USER:1: geluid=hard wordt niet gebruikt: het geluid is aan of uit.\n"},
        {"user file unknown key", {}, {{"kleur=rood"}}, Absent, Default, true, "",
            "tarvek2000: USER:1: onbekende instelling kleur=rood wordt niet gebruikt.\n"},
        {"user file unreadable: the system's counts", {}, {{}, true}, {{"doel=100"}}, 100, true, "",
            "tarvek2000: USER: dit is een map, geen instellingenbestand; er wordt niets uit "
            "gelezen.\n"},
        {"command line good, over both files", {"--doel", "80", "--taal=en", "--geluid", "uit"},
            {{"doel=150", "taal=nl"}}, {{"doel=100"}}, 80, false, "en", ""},
        {"command line English names", {"--target", "1000", "--language", "nl", "--sound", "on"},
            {{"geluid=uit"}}, Absent, 1000, true, "nl", ""},
        {"command line --stil over a file's sound", {"--stil"}, {{"geluid=aan"}}, Absent, Default,
            false, "", ""},
        {"command line out of range: the file's counts", {"--doel", "5000"}, {{"doel=150"}}, Absent,
            150, true, "",
            "tarvek2000: opdrachtregel: --doel=5000 wordt niet gebruikt: het doel is een geheel "
            "getal van 50 tot 1000.\n"},
        {"command line not a number", {"--target=abc"}, Absent, Absent, Default, true, "",
            "tarvek2000: opdrachtregel: --target=abc wordt niet gebruikt: het doel is een geheel "
            "getal van 50 tot 1000.\n"},
        {"command line unknown language", {"--taal", "de"}, Absent, Absent, Default, true, "",
            "tarvek2000: opdrachtregel: --taal=de wordt niet gebruikt: de taal is nl of en.\n"},
        {"the lowest and highest targets", {"--doel", "50"}, {{"doel=1000"}}, Absent, 50, true, "",
            ""},
        {"system file hides the estimates", {}, Absent, {{"verbergen=aan"}}, Default, true, "", "",
            true},
        {"user file shows them over the system's", {}, {{"[General]", "hide=off"}},
            {{"verbergen=ja"}}, Default, true, "", "", false},
        {"command line hides them over the user's file", {"--hide", "on"}, {{"verbergen=uit"}},
            Absent, Default, true, "", "", true},
        {"command line Dutch name", {"--verbergen=aan"}, Absent, Absent, Default, true, "", "",
            true},
        {"user file bad value: the system's counts", {}, {{"verbergen=soms"}}, {{"verbergen=aan"}},
            Default, true, "",
            "tarvek2000: USER:1: verbergen=soms wordt niet gebruikt: verbergen is aan of uit.\n",
            true},
        {"command line bad value", {"--hide", "maybe"}, Absent, Absent, Default, true, "",
            "tarvek2000: opdrachtregel: --hide=maybe wordt niet gebruikt: verbergen is aan of "
            "uit.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Row);
        ASSERT_TRUE(dir.remove());
        dir = QTemporaryDir();
        const auto [settings, messages] = Load(row.Arguments, row.User, row.System);
        EXPECT_EQ(settings.Rules.Target, row.Target);
        EXPECT_EQ(settings.Sound, row.Sound);
        EXPECT_EQ(settings.Language, row.Language);
        EXPECT_EQ(settings.Rules.HideEstimates, row.HideEstimates);
        QString expected = QString::fromStdString(row.Message);
        expected.replace("USER", QString::fromStdString(UserFile()));
        expected.replace("SYSTEM", QString::fromStdString(SystemFile()));
        EXPECT_EQ(messages, expected.toStdString());
        // Of the rules only the target and the hiding can be set.
        EXPECT_EQ(settings.Rules.ExactPoints, MatchRules {}.ExactPoints);
    }
}

// The files are where QSettings and the desktop look for a program's
// settings, by the program's name as organization and application: the
// user's under XDG_CONFIG_HOME or ~/.config, the computer's in each of
// XDG_CONFIG_DIRS, the first counting most, or in /etc/xdg. Only paths are
// compared: no file of this machine is read.
TEST(SettingsFiles, AreTheUsersThenEachOfTheComputersFolders) {
    EXPECT_EQ(SettingsFiles("/x/config", "/home/anna", nullptr),
        (std::vector<std::string> {
            "/x/config/tarvek2000/tarvek2000.conf", "/etc/xdg/tarvek2000/tarvek2000.conf"}));
    EXPECT_EQ(SettingsFiles("", "/home/anna", "/etc/school:/etc/xdg"),
        (std::vector<std::string> {"/home/anna/.config/tarvek2000/tarvek2000.conf",
            "/etc/school/tarvek2000/tarvek2000.conf", "/etc/xdg/tarvek2000/tarvek2000.conf"}));

    const QTemporaryDir dir;
    const struct {
        QString Home;
        QString Dirs;
    } environments[] = {
        {dir.filePath("home"), dir.filePath("etc") + ':' + dir.filePath("school")},
        {dir.filePath("home"), {}},
    };
    for (const auto& environment : environments) {
        SCOPED_TRACE(environment.Dirs.toStdString());
        const QByteArray home = qgetenv("XDG_CONFIG_HOME"), dirs = qgetenv("XDG_CONFIG_DIRS");
        const bool dirsSet = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_HOME", environment.Home.toLocal8Bit());
        if (environment.Dirs.isEmpty())
            qunsetenv("XDG_CONFIG_DIRS");
        else
            qputenv("XDG_CONFIG_DIRS", environment.Dirs.toLocal8Bit());
        std::vector<std::string> desktops;
        for (const QString& folder :
            QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
            desktops.push_back((folder + "/tarvek2000/tarvek2000.conf").toStdString());
        EXPECT_EQ(SettingsFiles(), desktops);
        qputenv("XDG_CONFIG_HOME", home);
        if (dirsSet)
            qputenv("XDG_CONFIG_DIRS", dirs);
        else
            qunsetenv("XDG_CONFIG_DIRS");
    }
}

// What can stand at a settings file's path besides a good file: each gets
// its lines, never more than a few, with nothing raw from the file in them,
// and the read never blocks. The read runs on a thread of its own and is
// waited for a few seconds at most, so a read that blocks fails its row
// instead of hanging the tests.
class SettingsFileKinds : public SettingsSources {
protected:
    struct Read {
        int Target;
        std::string Messages;
    };

    std::optional<Read> ReadWithin(std::chrono::seconds limit) {
        const std::string path = SystemFile();
        auto read = std::make_shared<std::packaged_task<Read()>>([path] {
            std::vector<SettingsProblem> problems;
            const SettingsLayer layer = ReadSettingsFile(path, problems);
            std::string messages;
            for (const SettingsProblem& problem : problems)
                messages += DescribeProblem(problem);
            return Read {layer.Target.value_or(0), messages};
        });
        std::future<Read> done = read->get_future();
        std::thread([read] { (*read)(); }).detach();
        if (done.wait_for(limit) == std::future_status::ready)
            return done.get();
        // A read waiting for a writer at a pipe is let go, so it ends.
        if (const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
            close(writer);
        return std::nullopt;
    }

    // Root reads every folder: the read is then made in a child process as
    // the user nobody, as a pupil's account would make it.
    std::optional<Read> ReadAsNobodyWithin(std::chrono::seconds limit) {
        if (geteuid() != 0)
            return ReadWithin(limit);
        int pipe[2];
        if (::pipe(pipe) != 0)
            return std::nullopt;
        const pid_t child = fork();
        if (child == 0) {
            close(pipe[0]);
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(1);
            const auto read = ReadWithin(limit);
            const std::string answer
                = read ? std::to_string(read->Target) + "\n" + read->Messages : "";
            const bool written = write(pipe[1], answer.data(), answer.size())
                == static_cast<ssize_t>(answer.size());
            _exit(written ? 0 : 1);
        }
        close(pipe[1]);
        std::string answer;
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            answer.append(buffer, got);
        close(pipe[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty())
            return std::nullopt;
        const auto newline = answer.find('\n');
        return Read {std::stoi(answer.substr(0, newline)), answer.substr(newline + 1)};
    }
};

TEST_F(SettingsFileKinds, GetOneLineEachAndNeverBlock) {
    // Bytes of every value, with a few newlines among them, as in a program
    // or a picture: small enough to be read, line by line.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 37 + 11) % 256);
    const QByteArray escapes = "doel=\x1b[31mrood\x07\n"
                               "taal="
        + QByteArray(100, 'x') + "\n";
    const auto write = [this](const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(QString::fromStdString(SystemFile())).path());
        QFile out(QString::fromStdString(SystemFile()));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    const auto folder
        = [this] { return QFileInfo(QString::fromStdString(SystemFile())).path().toStdString(); };
    const struct {
        const char* Row;
        std::function<bool()> Make;
        bool AsNobody;
        int Target; // 0: none set
        std::string Message; // SYSTEM: the file, FOLDER: its folder; "…" at the end: the start
    } rows[] = {
        {"a named pipe",
            [&] {
                return write({}) && QFile::remove(QString::fromStdString(SystemFile()))
                    && mkfifo(SystemFile().c_str(), 0644) == 0;
            },
            false, 0,
            "tarvek2000: SYSTEM: dit is een pipe, geen gewoon bestand; er wordt niets uit "
            "gelezen.\n"},
        {"a device",
            [&] {
                return write({}) && QFile::remove(QString::fromStdString(SystemFile()))
                    && symlink("/dev/zero", SystemFile().c_str()) == 0;
            },
            false, 0,
            "tarvek2000: SYSTEM: dit is een apparaat, geen gewoon bestand; er wordt niets uit "
            "gelezen.\n"},
        {"a folder", [&] { return QDir().mkpath(QString::fromStdString(SystemFile())); }, false, 0,
            "tarvek2000: SYSTEM: dit is een map, geen instellingenbestand; er wordt niets uit "
            "gelezen.\n"},
        {"a file of 1 MB", [&] { return write("doel=100\n" + QByteArray(1 << 20, ';')); }, false, 0,
            "tarvek2000: SYSTEM: het bestand is 1025 kB, groter dan de 64 kB van een "
            "instellingenbestand; er wordt niets uit gelezen.\n"},
        {"a binary file", [&] { return write(binary); }, false, 0,
            "tarvek2000: SYSTEM:1: deze regel is geen instelling (sleutel=waarde) en wordt niet "
            "gebruikt: …"},
        {"control characters and a long value", [&] { return write(escapes); }, false, 0,
            "tarvek2000: SYSTEM:1: doel=\\x1b[31mrood\\x07 wordt niet gebruikt: het doel is een "
            "geheel getal van 50 tot 1000.\n"
            "tarvek2000: SYSTEM:2: taal=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx… wordt niet "
            "gebruikt: de taal is nl of en.\n"},
        {"an unclosed [General: the next line counts",
            [&] { return write("[General\ndoel=100\n"); }, false, 100,
            "tarvek2000: SYSTEM:1: deze regel is geen instelling (sleutel=waarde) en wordt niet "
            "gebruikt: [General.\n"},
        {"a key set twice, under two names: the last counts",
            [&] { return write("doel=100\n; a comment\ntarget=150\n"); }, false, 150,
            "tarvek2000: SYSTEM:3: target staat ook op regel 1; de laatste goede waarde telt.\n"},
        {"a folder that cannot be read",
            [&] {
                return write("doel=100\n") && chmod(dir.path().toLocal8Bit().constData(), 0755) == 0
                    && chmod(dir.filePath("etc").toLocal8Bit().constData(), 0755) == 0
                    && chmod(folder().c_str(), 0) == 0;
            },
            true, 0,
            "tarvek2000: FOLDER: kan de map niet lezen (Toegang geweigerd); de instellingen erin "
            "worden niet gebruikt.\n"},
    };
    // Qt says nothing of its own about any of them.
    static QStringList qtMessages;
    const QtMessageHandler before
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
              qtMessages << message;
          });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Row);
        chmod(folder().c_str(), 0755);
        ASSERT_TRUE(dir.remove());
        dir = QTemporaryDir();
        ASSERT_TRUE(row.Make());
        const auto read = row.AsNobody ? ReadAsNobodyWithin(std::chrono::seconds(5))
                                       : ReadWithin(std::chrono::seconds(5));
        chmod(folder().c_str(), 0755);
        ASSERT_TRUE(read) << "the read did not end within 5 seconds";
        EXPECT_EQ(read->Target, row.Target);
        QString expected = QString::fromStdString(row.Message);
        expected.replace("SYSTEM", QString::fromStdString(SystemFile()));
        expected.replace("FOLDER", QString::fromStdString(folder()));
        if (expected.endsWith(QChar(0x2026))) {
            expected.chop(1);
            EXPECT_EQ(QString::fromStdString(read->Messages).left(expected.size()), expected);
        } else
            EXPECT_EQ(read->Messages, expected.toStdString());
        // At most six lines, and no control character but their ends.
        EXPECT_LE(std::count(read->Messages.begin(), read->Messages.end(), '\n'), 6);
        EXPECT_TRUE(std::none_of(read->Messages.begin(), read->Messages.end(), [](char c) {
            return (unsigned char)c < 0x20 && c != '\n';
        })) << read->Messages;
    }
    qInstallMessageHandler(before);
    EXPECT_TRUE(qtMessages.isEmpty()) << qtMessages.join('\n').toStdString();
}

// A wrong file has a problem on nearly every line: the first few are shown,
// then one line says how many more there are.
TEST_F(SettingsSources, AFileWithManyProblemsGetsAFewLinesAndACount) {
    std::vector<const char*> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back("niet goed");
    lines.push_back("doel=100");
    const auto [settings, messages] = Load({}, Absent, {lines});
    EXPECT_EQ(settings.Rules.Target, 100);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 6) << messages;
    EXPECT_NE(messages.find(
                  SystemFile() + ": niet getoond: nog 55 van de 60 problemen in dit bestand.\n"),
        std::string::npos)
        << messages;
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
    EXPECT_EQ(Match.Rules.Target, MatchRules {}.Target);
    SetBeepPlayer([] {});
}

} // namespace
