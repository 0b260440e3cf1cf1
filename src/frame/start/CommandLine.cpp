#include "frame/start/CommandLine.h"

#include "frame/start/Identity.h"
#include "frame/start/QtTexts.h"
#include "platform/Translation.h"
#include "platform/qt/QtTranslation.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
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

// A setting that is on or off, as the help tells it.
QString OnOff(bool on) {
    return on ? TrQ("CommandLine", "aan") : TrQ("CommandLine", "uit");
}

// The descriptions tell the settings in force.
struct Options {
    explicit Options(const GameSettings& inForce)
        : Target {{"doel", "target"},
            TrQ("CommandLine", "Speelt tot dit aantal punten, van %1 tot %2 (nu %3).")
                .arg(LowestTarget)
                .arg(HighestTarget)
                .arg(inForce.Rules.Target),
            TrQ("CommandLine", "punten")},
          Sound {{"geluid", "sound"},
              TrQ("CommandLine", "Speelt met of zonder piepjes (nu %1).").arg(OnOff(inForce.Sound)),
              TrQ("CommandLine", "aan|uit")},
          Language {{"taal", "language"},
              TrQ("CommandLine", "De taal van het spel (nu %1).")
                  .arg(inForce.Language.empty() ? QStringLiteral("nl")
                                                : QString::fromStdString(inForce.Language)),
              "nl|en"},
          Hide {{"verbergen", "hide"},
              TrQ("CommandLine", "Verbergt de eerste schatting voor de tweede speler (nu %1).")
                  .arg(OnOff(inForce.Rules.HideEstimates)),
              TrQ("CommandLine", "aan|uit")} { }

    QCommandLineOption Help {{"h", "help"}, TrQ("CommandLine", "Toont deze hulp.")};
    QCommandLineOption Version {{"v", "version"}, TrQ("CommandLine", "Toont het versienummer.")};
    QCommandLineOption Quiet {
        {"stil", "quiet"}, TrQ("CommandLine", "Speelt zonder piepjes, voor een stille klas.")};
    QCommandLineOption Target;
    QCommandLineOption Sound;
    QCommandLineOption Language;
    QCommandLineOption Hide;

    const QCommandLineOption* Shown[7]
        = {&Help, &Version, &Quiet, &Target, &Sound, &Language, &Hide};
};

// "  -h, --help   Toont deze hulp." with the descriptions in one column.
std::string HelpText(const Options& options) {
    const auto spelled = [](const QCommandLineOption& option) {
        QStringList names;
        for (const QString& name : option.names())
            names << (name.size() == 1 ? "-" : "--") + name;
        const QString value = option.valueName();
        return names.join(", ") + (value.isEmpty() ? "" : " <" + value + ">");
    };
    qsizetype column = 0;
    for (const QCommandLineOption* option : options.Shown)
        column = std::max(column, spelled(*option).size());

    QString text = TrQ("CommandLine",
        "Gebruik: %1 [opties]\n"
        "Tarvek schatten: twee spelers schatten om de beurt hoe groot een hoek is.\n"
        "\n"
        "Opties:\n")
                       .arg(Program());
    for (const QCommandLineOption* option : options.Shown)
        text += "  " + spelled(*option).leftJustified(column + 2) + option->description() + "\n";
    const std::vector<std::string> files = SettingsFiles();
    QStringList computer;
    for (std::size_t i = 1; i < files.size(); ++i)
        computer << QString::fromStdString(files[i]);
    text += TrQ("CommandLine",
        "\n"
        "Instellingen voor elke keer staan in het bestand van de gebruiker,\n"
        "  %1\n"
        "en in dat van de computer, voor alle gebruikers,\n"
        "  %2\n"
        "met een regel per instelling: doel=100, geluid=uit, taal=en of\n"
        "verbergen=aan. De opdrachtregel gaat voor het bestand van de gebruiker,\n"
        "en dat voor het bestand van de computer.\n")
                .arg(QString::fromStdString(files.front()), computer.join("\n  "));
    text += TrQ("CommandLine", "\nQt-opties zoals -platform en -style gaan door naar Qt.\n");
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

// Which of the option's names the user typed, as typed.
QString TypedName(const QCommandLineOption& option, const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1))
        for (const QString& name : option.names())
            if (const QString bare = argument.section('=', 0, 0);
                bare == "-" + name || bare == "--" + name)
                return bare;
    return "--" + option.names().first();
}

// An argument that stands for an option rather than a value: it begins with
// a dash and is not a number.
bool IsOption(const QString& argument) {
    bool number = false;
    argument.toDouble(&number);
    return argument.startsWith('-') && argument.size() > 1 && !number;
}

// A value missing after an option that needs one, or given to one that
// takes none, worded as Qt words it. QCommandLineParser would take the
// option after "--doel" as its value ("--doel --help" would start the game
// to "--help"), and words its mistakes before the application, and with it
// Qt's translation, exists.
std::optional<QString> ValueMistake(
    const QStringList& arguments, const std::vector<QCommandLineOption>& options) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--")
            break;
        if (!IsOption(argument))
            continue;
        const QString typed = argument.section('=', 0, 0);
        const QString name = QString(typed).remove(QRegularExpression("^-+"));
        const auto option = std::find_if(options.begin(), options.end(),
            [&](const QCommandLineOption& o) { return o.names().contains(name); });
        if (option == options.end())
            continue;
        const bool takesValue = !option->valueName().isEmpty();
        const bool valueGiven = argument.contains('=');
        if (!takesValue && valueGiven)
            return QtText("QCommandLineParser", "Unexpected value after '%1'.").arg(typed);
        if (takesValue && !valueGiven) {
            if (i + 1 == arguments.size() || IsOption(arguments[i + 1]))
                return QtText("QCommandLineParser", "Missing value after '%1'.").arg(typed);
            ++i;
        }
    }
    return std::nullopt;
}

CommandLine Refusal(const QString& problem) {
    CommandLine refused;
    refused.ExitCode = UsageError;
    refused.Error
        = TrQ("CommandLine", "%1: %2. Zie: %1 --help\n").arg(Program(), problem).toStdString();
    return refused;
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments, const GameSettings& inForce) {
    Options options(inForce);
    QCommandLineParser parser;
    // Qt's options have one dash and long names (-platform, -style); ours
    // read the same with one dash or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    std::vector<QCommandLineOption> all;
    for (const QCommandLineOption* option : options.Shown)
        all.push_back(*option);
    for (const QtOption& qt : QtOptions)
        all.emplace_back(qt.Name, QString(), qt.TakesValue ? "value" : QString());
    parser.addOptions({all.begin(), all.end()});

    const bool parsed = parser.parse(arguments);
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        return Refusal(
            TrQ("CommandLine", "onbekende optie '%1'").arg(AsTyped(unknown.first(), arguments)));
    // A value missing after an option, or given to one that takes none.
    if (const auto mistake = ValueMistake(arguments, all); mistake || !parsed) {
        QString problem = mistake ? *mistake : parser.errorText();
        if (problem.endsWith('.'))
            problem.chop(1);
        return Refusal(TrQ("CommandLine", "fout in de opties: %1").arg(problem));
    }
    if (!parser.positionalArguments().isEmpty())
        return Refusal(
            TrQ("CommandLine", "onbekend argument '%1'").arg(parser.positionalArguments().first()));

    CommandLine read;
    if (parser.isSet(options.Help)) {
        read.ExitCode = 0;
        read.Output = HelpText(options);
    } else if (parser.isSet(options.Version)) {
        read.ExitCode = 0;
        read.Output = std::string(ProgramName) + " " + ProgramVersion + "\n";
    }
    // Of an option given twice the last good value counts, as a later
    // source counts over an earlier one.
    for (const QCommandLineOption* option :
        {&options.Target, &options.Sound, &options.Language, &options.Hide})
        for (const QString& value : parser.values(*option))
            SetFromText(read.Given, TypedName(*option, arguments), value, "", read.Problems);
    if (parser.isSet(options.Quiet))
        read.Given.Sound = false;
    return read;
}

QStringList ArgumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<int> AnswerCommandLine(const CommandLine& commandLine) {
    if (!commandLine.ExitCode)
        return std::nullopt;
    std::fputs(commandLine.Output.c_str(), stdout);
    std::fputs(commandLine.Error.c_str(), stderr);
    return commandLine.ExitCode;
}
