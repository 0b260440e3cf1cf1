#include "frame/start/CommandLine.h"

#include "frame/start/Identity.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The arguments the game starts on, and what it answers to those it ends on.
TEST(CommandLineOptions, StartTheGameLoudOrQuietAndLeaveQtsOwnOptionsToQt) {
    const struct {
        QStringList Arguments;
        bool Quiet;
    } cases[] = {
        {{}, false},
        {{"--stil"}, true},
        {{"--quiet"}, true},
        {{"-stil"}, true},
        {{"-platform", "offscreen", "-style=fusion", "-reverse"}, false},
        {{"--platform=xcb", "--stil", "-display", ":1"}, true},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList {"tarvek2000"} + c.Arguments;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLine read = ReadCommandLine(arguments);
        EXPECT_FALSE(read.ExitCode);
        EXPECT_EQ(read.Quiet, c.Quiet);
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
        for (const char* line : {"  -h, --help       Toont deze hulp.\n",
                 "  -v, --version    Toont het versienummer.\n",
                 "  --stil, --quiet  Speelt zonder piepjes, voor een stille klas.\n"})
            EXPECT_NE(read.Output.find(line), std::string::npos) << line << read.Output;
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
        {{"--stil=ja"}, "fout in de opties: Unexpected value after '--stil'"},
        {{"-platform"}, "fout in de opties: Missing value after '-platform'"},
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

// The built program, run as a user runs it from a terminal.
class TheProgram : public ::testing::Test {
protected:
    struct Run {
        bool Finished;
        int ExitCode;
        std::string Output;
        std::string Error;
    };

    // Runs the program with these arguments in an environment without a
    // display, or with the offscreen platform, where a window could open.
    static Run Start(const QStringList& arguments, bool windowsPossible) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        if (windowsPossible)
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(environment);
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

// Without a display the game says so in Dutch, like everything else it says.
TEST_F(TheProgram, SaysInDutchThatItNeedsADisplay) {
    const Run run = Start({}, false);
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Output, "");
    EXPECT_EQ(run.Error,
        "tarvek2000: geen beeldscherm om het spel op te tonen (DISPLAY is niet ingesteld); start "
        "het vanuit een bureaublad, of onder Xvfb met DISPLAY ingesteld.\n");
}

} // namespace
