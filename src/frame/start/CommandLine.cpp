#include "frame/start/CommandLine.h"

#include "frame/start/Identity.h"
#include "platform/Sound.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

constexpr int UsageError = 2;

QString Program() {
    return QString::fromLatin1(ProgramName);
}

// The options Qt's application objects take from the command line. The
// program reads its own before Qt has seen them, so these are declared too,
// to pass through to Qt instead of being refused; the help leaves them out.
struct QtOption {
    const char* Name;
    bool TakesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qmljsdebugger", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
};

struct Options {
    QCommandLineOption Help {{"h", "help"}, "Toont deze hulp."};
    QCommandLineOption Version {{"v", "version"}, "Toont het versienummer."};
    QCommandLineOption Quiet {{"stil", "quiet"}, "Speelt zonder piepjes, voor een stille klas."};

    const QCommandLineOption* Shown[3] = {&Help, &Version, &Quiet};
};

// "  -h, --help   Toont deze hulp." with the descriptions in one column.
std::string HelpText(const Options& options) {
    const auto spelled = [](const QCommandLineOption& option) {
        QStringList names;
        for (const QString& name : option.names())
            names << (name.size() == 1 ? "-" : "--") + name;
        return names.join(", ");
    };
    qsizetype column = 0;
    for (const QCommandLineOption* option : options.Shown)
        column = std::max(column, spelled(*option).size());

    QString text = QStringLiteral(
        "Gebruik: %1 [opties]\n"
        "Tarvek schatten: twee spelers schatten om de beurt hoe groot een hoek is.\n"
        "\n"
        "Opties:\n")
                       .arg(Program());
    for (const QCommandLineOption* option : options.Shown)
        text += "  " + spelled(*option).leftJustified(column + 2) + option->description() + "\n";
    text += "\nQt-opties zoals -platform en -style gaan door naar Qt.\n";
    return text.toStdString();
}

// The argument as the user typed it: "-x" or "--xyz".
QString AsTyped(const QString& name, const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        const QString bare = argument.section('=', 0, 0);
        if (bare == "-" + name || bare == "--" + name)
            return bare;
    }
    return "--" + name;
}

CommandLine Refusal(const QString& problem) {
    CommandLine refused;
    refused.ExitCode = UsageError;
    refused.Error
        = QStringLiteral("%1: %2. Zie: %1 --help\n").arg(Program(), problem).toStdString();
    return refused;
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    Options options;
    QCommandLineParser parser;
    // Qt's options have one dash and long names (-platform, -style); ours
    // read the same with one dash or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption* option : options.Shown)
        parser.addOption(*option);
    for (const QtOption& qt : QtOptions)
        parser.addOption(
            QCommandLineOption(qt.Name, QString(), qt.TakesValue ? "value" : QString()));

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Refusal(
                QStringLiteral("onbekende optie '%1'").arg(AsTyped(unknown.first(), arguments)));
        // A value missing after an option, or given to one that takes none.
        QString problem = parser.errorText();
        if (problem.endsWith('.'))
            problem.chop(1);
        return Refusal(QStringLiteral("fout in de opties: %1").arg(problem));
    }
    if (!parser.positionalArguments().isEmpty())
        return Refusal(
            QStringLiteral("onbekend argument '%1'").arg(parser.positionalArguments().first()));

    CommandLine read;
    if (parser.isSet(options.Help)) {
        read.ExitCode = 0;
        read.Output = HelpText(options);
    } else if (parser.isSet(options.Version)) {
        read.ExitCode = 0;
        read.Output = std::string(ProgramName) + " " + ProgramVersion + "\n";
    }
    read.Quiet = parser.isSet(options.Quiet);
    return read;
}

CommandLine ReadCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return ReadCommandLine(arguments);
}

std::optional<int> AnswerCommandLine(const CommandLine& commandLine) {
    if (!commandLine.ExitCode)
        return std::nullopt;
    std::fputs(commandLine.Output.c_str(), stdout);
    std::fputs(commandLine.Error.c_str(), stderr);
    return commandLine.ExitCode;
}

void ApplyCommandLine(const CommandLine& commandLine) {
    SilenceBeeps(commandLine.Quiet);
}
