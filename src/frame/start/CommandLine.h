#pragma once

#include "frame/start/Settings.h"

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// What the program was asked on its command line.
struct CommandLine {
    // The settings given: --doel, --geluid, --taal, --verbergen, and --stil
    // for no sound.
    SettingsLayer Given;
    // Values given that are not used, to be reported like a settings file's.
    std::vector<SettingsProblem> Problems;
    // Set when the program is to end without opening a window: after --help
    // or --version (0) or a mistake in the arguments (2). Output is meant
    // for standard output, Error for standard error.
    std::optional<int> ExitCode;
    std::string Output;
    std::string Error;
};

// Reads the arguments, the program's own name first. Needs neither a
// display nor an application object, so it can answer before either
// exists. Qt's own options (-platform, -style, ...) are accepted and left
// for Qt to act on. The answers are worded in the language in use, and
// --help tells the settings in force.
CommandLine ReadCommandLine(const QStringList& arguments, const GameSettings& inForce = {});
QStringList ArgumentList(int argc, char* argv[]);

// For a command line that ends the program: prints its answer and returns
// the exit code. For one that starts the game: nothing.
std::optional<int> AnswerCommandLine(const CommandLine& commandLine);
