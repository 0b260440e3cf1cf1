#include "frame/start/CommandLine.h"

#include "frame/start/Identity.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The arguments the game starts on, and what it answers to those it ends on.
TEST(CommandLineOptions, StartTheGameWithItsSettingsAndLeaveQtsOwnOptionsToQt) {
    const struct {
        QStringList Arguments;
        std::optional<bool> Sound;
        std::optional<int> Target;
        std::optional<std::string> Language;
    } cases[] = {
        {{}, {}, {}, {}},
        {{"--stil"}, false, {}, {}},
        {{"--quiet"}, false, {}, {}},
        {{"-stil"}, false, {}, {}},
        {{"--geluid", "aan"}, true, {}, {}},
        {{"-doel", "100", "-taal", "en"}, {}, 100, "en"},
        {{"--target=60", "--language=NL", "--sound=uit"}, false, 60, "nl"},
        {{"--doel", "100", "--doel", "200"}, {}, 200, {}},
        {{"-platform", "offscreen", "-style=fusion", "-reverse"}, {}, {}, {}},
        {{"--platform=xcb", "--stil", "-display", ":1"}, false, {}, {}},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList {"tarvek2000"} + c.Arguments;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLine read = ReadCommandLine(arguments);
        EXPECT_FALSE(read.ExitCode);
        EXPECT_EQ(read.Given.Sound, c.Sound);
        EXPECT_EQ(read.Given.Target, c.Target);
        EXPECT_EQ(read.Given.Language, c.Language);
        EXPECT_TRUE(read.Problems.empty());
        EXPECT_EQ(read.Output, "");
        EXPECT_EQ(read.Error, "");
    }
}

TEST(CommandLineOptions, HelpAndVersionAnswerOnStandardOutputAndEndTheProgram) {
    for (const char* help : {"--help", "-h", "-help"}) {
        const CommandLine read = ReadCommandLine({"tarvek2000", help});
        EXPECT_EQ(read.ExitCode, 0) << help;
        EXPECT_EQ(read.Error, "") << help;
        EXPECT_EQ(read.Output.rfind("Gebruik: tarvek2000 [opties]\n", 0), 0u) << read.Output;
        for (const std::string& line :
            std::vector<std::string> {"  -h, --help                     Toont deze hulp.\n",
                "  -v, --version                  Toont het versienummer.\n",
                "  --stil, --quiet                Speelt zonder piepjes, voor een stille klas.\n",
                "  --doel, --target <punten>      Speelt tot dit aantal punten, van 50 tot 1000 "
                "(nu "
                    + std::to_string(MatchRules {}.Target) + ").\n",
                "  --geluid, --sound <aan|uit>    Speelt met of zonder piepjes (nu aan).\n",
                "  --taal, --language <nl|en>     De taal van het spel (nu nl).\n",
                "  --verbergen, --hide <aan|uit>  Verbergt de eerste schatting voor de tweede "
                "speler "
                "(nu uit).\n",
                "met een regel per instelling: doel=100, geluid=uit, taal=en of\n"})
            EXPECT_NE(read.Output.find(line), std::string::npos) << line << read.Output;
        // Both settings files are named where they are.
        for (const std::string& file : SettingsFiles())
            EXPECT_NE(read.Output.find("  " + file + "\n"), std::string::npos) << read.Output;
        // Qt's options are accepted, but they are Qt's to explain.
        for (const char* qtOption : {"  -platform", "  --platform", "  -style", "  --style"})
            EXPECT_EQ(read.Output.find(qtOption), std::string::npos) << read.Output;
    }
    for (const char* version : {"--version", "-v"}) {
        const CommandLine read = ReadCommandLine({"tarvek2000", version});
        EXPECT_EQ(read.ExitCode, 0) << version;
        EXPECT_EQ(read.Output, std::string("tarvek2000 ") + ProgramVersion + "\n");
        EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d+\.\d+$)").match(ProgramVersion).hasMatch())
            << ProgramVersion;
    }
}

// --help tells the settings in force, not the defaults.
TEST(CommandLineOptions, HelpTellsTheSettingsInForce) {
    GameSettings inForce;
    inForce.Rules.Target = 100;
    inForce.Sound = false;
    inForce.Language = "nl";
    inForce.Rules.HideEstimates = true;
    const CommandLine read = ReadCommandLine({"tarvek2000", "--help"}, inForce);
    for (const char* told : {"50 tot 1000 (nu 100).\n", "piepjes (nu uit).\n", "spel (nu nl).\n",
             "tweede speler (nu aan).\n"})
        EXPECT_NE(read.Output.find(told), std::string::npos) << told << read.Output;
}

// A mistake gets one line on standard error, naming what was wrong, and the
// exit code of a usage error; it wins over --help and --stil beside it.
TEST(CommandLineOptions, RefuseWhatTheGameDoesNotKnowWithOneLineAndCodeTwo) {
    const struct {
        QStringList Arguments;
        const char* Problem;
    } cases[] = {
        {{"--snel"}, "onbekende optie '--snel'"},
        {{"-x"}, "onbekende optie '-x'"},
        {{"--stil", "--help", "--kleur=rood"}, "onbekende optie '--kleur'"},
        {{"spel"}, "onbekend argument 'spel'"},
        {{"--stil=ja"}, "fout in de opties: Onverwachte waarde na '--stil'"},
        {{"-platform"}, "fout in de opties: Ontbrekende waarde na '-platform'"},
        // An option is not taken as the value the one before it misses.
        {{"--doel", "--help"}, "fout in de opties: Ontbrekende waarde na '--doel'"},
        {{"-taal", "-stil"}, "fout in de opties: Ontbrekende waarde na '-taal'"},
        {{"--geluid"}, "fout in de opties: Ontbrekende waarde na '--geluid'"},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList {"tarvek2000"} + c.Arguments;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLine read = ReadCommandLine(arguments);
        EXPECT_EQ(read.ExitCode, 2);
        EXPECT_EQ(read.Output, "");
        EXPECT_EQ(
            read.Error, std::string("tarvek2000: ") + c.Problem + ". Zie: tarvek2000 --help\n");
    }
}

// A number is a value, even one that begins with a dash: it is refused as a
// target, not as a missing value.
TEST(CommandLineOptions, TakeANegativeNumberAsAValue) {
    const CommandLine read = ReadCommandLine({"tarvek2000", "--doel", "-5"});
    EXPECT_FALSE(read.ExitCode);
    ASSERT_EQ(read.Problems.size(), 1u);
    EXPECT_EQ(read.Problems.front().Value, "-5");
}

// The built program, run as a user runs it from a terminal.
class TheProgram : public ::testing::Test {
protected:
    struct Run {
        bool Finished;
        int ExitCode;
        std::string Output;
        std::string Error;
    };

    // The environment of a run: no display, or the offscreen platform where
    // a window could open; settings files only where a test writes them; and
    // the desktop's language as given.
    QProcessEnvironment Environment(bool windowsPossible, const char* lang = "nl_NL.UTF-8") const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable :
            {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(variable);
        if (windowsPossible)
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", config.filePath("home"));
        environment.insert("XDG_CONFIG_DIRS", config.filePath("etc"));
        environment.insert("LANG", lang);
        return environment;
    }

    // Writes the computer's settings file, as a school's administrator does.
    void WriteSchoolFile(const QByteArray& contents) const {
        const QString folder = config.filePath("etc/tarvek2000");
        QDir().mkpath(folder);
        QFile file(folder + "/tarvek2000.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // Runs the program with these arguments to its end.
    Run Start(const QStringList& arguments, bool windowsPossible,
        const char* lang = "nl_NL.UTF-8") const {
        QProcess program;
        program.setProcessEnvironment(Environment(windowsPossible, lang));
        program.start(TARVEK_PROGRAM, arguments);
        // A game that opened its windows would wait for the players forever.
        const bool finished = program.waitForFinished(20'000);
        if (!finished) {
            program.kill();
            program.waitForFinished();
        }
        return {finished && program.exitStatus() == QProcess::NormalExit, program.exitCode(),
            program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
    }

    QTemporaryDir config;
};

TEST_F(TheProgram, AnswersHelpAndVersionWithoutADisplay) {
    const Run help = Start({"--help"}, false);
    ASSERT_TRUE(help.Finished);
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_EQ(help.Output.rfind("Gebruik: tarvek2000 [opties]\n", 0), 0u) << help.Output;
    EXPECT_EQ(help.Error, "");

    const Run version = Start({"--version"}, false);
    ASSERT_TRUE(version.Finished);
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Output, std::string("tarvek2000 ") + ProgramVersion + "\n");
    EXPECT_EQ(version.Error, "");
}

TEST_F(TheProgram, EndsAtAnUnknownOptionWithOneLineAndCodeTwoBeforeAnyWindowOpens) {
    for (const bool windowsPossible : {true, false}) {
        SCOPED_TRACE(windowsPossible ? "offscreen platform" : "no display");
        const Run run = Start({"--stil", "--snel"}, windowsPossible);
        ASSERT_TRUE(run.Finished);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Output, "");
        EXPECT_EQ(run.Error, "tarvek2000: onbekende optie '--snel'. Zie: tarvek2000 --help\n");
    }
}

// Qt's own wording of a mistake comes in the desktop's language too, before
// the game has an application object that Qt would look it up through.
TEST_F(TheProgram, RefusesAMissingValueInTheDesktopsLanguage) {
    const struct {
        const char* Lang;
        const char* Error;
    } languages[] = {
        {"nl_NL.UTF-8",
            "tarvek2000: fout in de opties: Ontbrekende waarde na '--doel'. Zie: tarvek2000 "
            "--help\n"},
        {"en_GB.UTF-8",
            "tarvek2000: error in the options: Missing value after '--doel'. See: tarvek2000 "
            "--help\n"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.Lang);
        const Run run = Start({"--doel", "--help"}, false, language.Lang);
        ASSERT_TRUE(run.Finished);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Output, "");
        EXPECT_EQ(run.Error, language.Error);
    }
}

// Without a display the game says so in Dutch, like everything else it says.
TEST_F(TheProgram, SaysInDutchThatItNeedsADisplay) {
    const Run run = Start({}, false);
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Output, "");
    EXPECT_EQ(run.Error,
        "tarvek2000: geen scherm om het spel op te tonen (DISPLAY is niet gezet); start het "
        "vanuit een bureaubladsessie, of onder Xvfb met DISPLAY gezet.\n");
}

// A school's administrator sets the target once for every run and every
// user; --help then tells it.
TEST_F(TheProgram, TakesTheTargetFromTheComputersSettingsFile) {
    WriteSchoolFile("doel=100\n");
    const Run help = Start({"--help"}, false);
    ASSERT_TRUE(help.Finished);
    EXPECT_NE(help.Output.find("van 50 tot 1000 (nu 100)."), std::string::npos) << help.Output;
    EXPECT_EQ(help.Error, "");
}

// A bad value gets one line on standard error, naming the file, the key and
// the value, and the game starts all the same: it is still waiting for the
// players after the line.
TEST_F(TheProgram, StartsAfterOneLineAboutABadSettingsFile) {
    WriteSchoolFile("doel=abc\n");
    QProcess program;
    program.setProcessEnvironment(Environment(true));
    program.start(TARVEK_PROGRAM, QStringList {});
    program.setReadChannel(QProcess::StandardError);
    while (!program.canReadLine() && program.waitForReadyRead(20'000)) { }
    const std::string line = program.readLine().toStdString();
    EXPECT_EQ(line,
        "tarvek2000: " + config.filePath("etc/tarvek2000/tarvek2000.conf").toStdString()
            + ":1: doel=abc wordt niet gebruikt: het doel is een geheel getal van 50 tot 1000.\n");
    EXPECT_FALSE(program.waitForFinished(1'000));
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

} // namespace
