#pragma once

#include <QStringList>
#include <optional>
#include <string>

// What the program was asked on its command line.
struct CommandLine {
    // Play without a single beep, for a quiet classroom.
    bool Quiet = false;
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
// for Qt to act on.
CommandLine ReadCommandLine(const QStringList& arguments);
CommandLine ReadCommandLine(int argc, char* argv[]);

// For a command line that ends the program: prints its answer and returns
// the exit code. For one that starts the game: nothing.
std::optional<int> AnswerCommandLine(const CommandLine& commandLine);

// Puts the choices into effect in the running program.
void ApplyCommandLine(const CommandLine& commandLine);
