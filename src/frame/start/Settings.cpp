#include "frame/start/Settings.h"

#include "frame/start/Identity.h"
#include "frame/start/QtTexts.h"
#include "frame/start/SettingsFile.h"
#include "match/MatchState.h"
#include "platform/Sound.h"
#include "platform/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

enum class Setting { Target, Sound, Language, None };

// Each setting by its Dutch and its English name, in a file (doel) and on
// the command line (--doel) alike.
Setting SettingNamed(QString key) {
    key = key.trimmed().toLower();
    if (key.startsWith(QLatin1String("general/")))
        key.remove(0, 8);
    while (key.startsWith('-'))
        key.remove(0, 1);
    if (key == "doel" || key == "target")
        return Setting::Target;
    if (key == "geluid" || key == "sound")
        return Setting::Sound;
    if (key == "taal" || key == "language")
        return Setting::Language;
    return Setting::None;
}

std::optional<int> TargetFrom(const QString& text) {
    bool number = false;
    const int target = text.trimmed().toInt(&number);
    if (!number || target < LowestTarget || target > HighestTarget)
        return std::nullopt;
    return target;
}

std::optional<bool> SoundFrom(const QString& text) {
    const QString word = text.trimmed().toLower();
    for (const char* on : {"aan", "ja", "on", "yes", "true", "1"})
        if (word == on)
            return true;
    for (const char* off : {"uit", "nee", "off", "no", "false", "0"})
        if (word == off)
            return false;
    return std::nullopt;
}

// The languages the game speaks: its own Dutch, and each it has a
// translation for.
std::optional<std::string> LanguageFrom(const QString& text) {
    const QString language = text.trimmed().toLower();
    if (language == "nl" || language == "en")
        return language.toStdString();
    return std::nullopt;
}

QString Or(const char* value, const char* otherwise) {
    return QString::fromLocal8Bit(value && *value ? value : otherwise);
}

// The setting a key names, whichever of its names it is written with: a key
// set twice under two names is still set twice.
QString SameSetting(const QString& key) {
    switch (SettingNamed(key)) {
    case Setting::Target:
        return QStringLiteral("doel");
    case Setting::Sound:
        return QStringLiteral("geluid");
    case Setting::Language:
        return QStringLiteral("taal");
    case Setting::None:
        break;
    }
    return key.trimmed().toLower();
}

// A file's first problems, then one line for the rest: a wrong file (a
// program, a picture) has a problem on nearly every line.
constexpr std::size_t ProblemsShownPerFile = 5;
void KeepTheFirstFew(std::vector<SettingsProblem>& problems, const std::string& path) {
    if (problems.size() <= ProblemsShownPerFile + 1)
        return;
    const std::size_t all = problems.size();
    problems.resize(ProblemsShownPerFile);
    problems.push_back({SettingsProblem::Kind::MoreProblems, path, std::to_string(all),
        std::to_string(all - ProblemsShownPerFile)});
}

// A key, a value or a line of a file as a message shows it: at most a short
// line's worth, with every character a terminal would act on written out
// (\t, \x1b, \u202e), so that a wrong file prints as plain text.
constexpr qsizetype LongestShown = 40;
QString Shown(const QString& text, qsizetype longest = LongestShown) {
    QString shown;
    qsizetype characters = 0;
    for (const char32_t c : text.toUcs4()) {
        if (++characters > longest)
            return shown + QChar(0x2026); // …
        if (c == '\t')
            shown += QLatin1String("\\t");
        else if (c == '\r')
            shown += QLatin1String("\\r");
        else if (c < 0x20 || c == 0x7f)
            shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QChar('0'));
        else if (!QChar::isPrint(c))
            shown += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QChar('0'));
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

// "tarvek2000/tarvek2000.conf" in a configuration folder.
std::string FileIn(const QString& folder) {
    return (folder + '/' + ProgramName + '/' + ProgramName + ".conf").toStdString();
}

} // namespace

void SetFromText(SettingsLayer& layer, const QString& key, const QString& value,
    const std::string& source, std::vector<SettingsProblem>& problems, int line) {
    const auto problem = [&](SettingsProblem::Kind kind) {
        problems.push_back({kind, source, key.toStdString(), value.toStdString(), line});
    };
    switch (SettingNamed(key)) {
    case Setting::Target:
        if (const auto target = TargetFrom(value))
            layer.Target = target;
        else
            problem(SettingsProblem::Kind::BadTarget);
        break;
    case Setting::Sound:
        if (const auto sound = SoundFrom(value))
            layer.Sound = sound;
        else
            problem(SettingsProblem::Kind::BadSound);
        break;
    case Setting::Language:
        if (const auto language = LanguageFrom(value))
            layer.Language = language;
        else
            problem(SettingsProblem::Kind::BadLanguage);
        break;
    case Setting::None:
        problem(SettingsProblem::Kind::UnknownKey);
        break;
    }
}

SettingsLayer ReadSettingsFile(const std::string& path, std::vector<SettingsProblem>& problems) {
    SettingsLayer layer;
    std::vector<SettingsProblem> found;
    if (const auto contents = SettingsFileContents(path, found)) {
        // The last good value counts, as with an option given twice, but
        // the earlier one was meant for something too: both lines are named.
        std::map<QString, int> firstLine;
        for (const SettingsLine& line : SettingsLines(*contents, path, found)) {
            const auto [first, isNew] = firstLine.try_emplace(SameSetting(line.Key), line.Number);
            if (!isNew) {
                SettingsProblem twice {SettingsProblem::Kind::SetTwice, path,
                    line.Key.toStdString(), line.Value.toStdString(), line.Number};
                twice.EarlierLine = first->second;
                found.push_back(twice);
            }
            SetFromText(layer, line.Key, line.Value, path, found, line.Number);
        }
    }
    KeepTheFirstFew(found, path);
    problems.insert(problems.end(), found.begin(), found.end());
    return layer;
}

std::vector<std::string> SettingsFiles(
    const char* configHome, const char* home, const char* configDirs) {
    std::vector<std::string> files;
    if (configHome && *configHome)
        files.push_back(FileIn(QString::fromLocal8Bit(configHome)));
    else if (home && *home)
        files.push_back(FileIn(QString::fromLocal8Bit(home) + "/.config"));
    for (const QString& folder : Or(configDirs, "/etc/xdg").split(':', Qt::SkipEmptyParts))
        files.push_back(FileIn(folder));
    return files;
}

std::vector<std::string> SettingsFiles() {
    return SettingsFiles(
        std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), std::getenv("XDG_CONFIG_DIRS"));
}

GameSettings CombineSettings(const std::vector<SettingsLayer>& layers) {
    GameSettings settings;
    // The least important first, so that each later one overrides it.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (layer->Target)
            settings.Rules.Target = *layer->Target;
        if (layer->Sound)
            settings.Sound = *layer->Sound;
        if (layer->Language)
            settings.Language = *layer->Language;
    }
    return settings;
}

std::string ChooseLanguage(const std::string& setting, const QStringList& desktopLanguages) {
    if (!setting.empty())
        return setting;
    for (const QString& wanted : desktopLanguages)
        if (const auto language = LanguageFrom(wanted.section('-', 0, 0).section('_', 0, 0)))
            return *language;
    return "nl";
}

QStringList DesktopLanguages() {
    return QLocale::system().uiLanguages();
}

std::string DescribeProblem(const SettingsProblem& problem) {
    using Kind = SettingsProblem::Kind;
    QString source = problem.Source.empty() ? TrQ("Settings", "opdrachtregel")
                                            : Shown(QString::fromStdString(problem.Source), 4096);
    if (problem.Line > 0)
        source += QStringLiteral(":%1").arg(problem.Line);
    const QString key = Shown(QString::fromStdString(problem.Key));
    const QString value = Shown(QString::fromStdString(problem.Value));
    const QString reason = ReadingError(problem.Error);
    QString line;
    switch (problem.What) {
    case Kind::BadTarget:
        line = TrQ(
            "Settings", "%1=%2 wordt niet gebruikt: het doel is een geheel getal van %3 tot %4")
                   .arg(key, value)
                   .arg(LowestTarget)
                   .arg(HighestTarget);
        break;
    case Kind::BadSound:
        line = TrQ("Settings", "%1=%2 wordt niet gebruikt: het geluid is aan of uit")
                   .arg(key, value);
        break;
    case Kind::BadLanguage:
        line = TrQ("Settings", "%1=%2 wordt niet gebruikt: de taal is nl of en").arg(key, value);
        break;
    case Kind::UnknownKey:
        line = TrQ("Settings", "onbekende instelling %1=%2 wordt niet gebruikt").arg(key, value);
        break;
    case Kind::SetTwice:
        line = TrQ("Settings", "%1 staat ook op regel %2; de laatste goede waarde telt")
                   .arg(key)
                   .arg(problem.EarlierLine);
        break;
    case Kind::MalformedLine:
        line = TrQ(
            "Settings", "deze regel is geen instelling (sleutel=waarde) en wordt niet gebruikt: %1")
                   .arg(value);
        break;
    case Kind::Unreadable:
        line = TrQ("Settings",
            "kan het bestand niet lezen (%1); de instellingen erin worden niet "
            "gebruikt")
                   .arg(reason);
        break;
    case Kind::FolderUnreadable:
        line = TrQ(
            "Settings", "kan de map niet lezen (%1); de instellingen erin worden niet gebruikt")
                   .arg(reason);
        break;
    case Kind::Folder:
        line = TrQ(
            "Settings", "dit is een map, geen instellingenbestand; er wordt niets uit gelezen");
        break;
    case Kind::Pipe:
        line = TrQ("Settings", "dit is een pipe, geen gewoon bestand; er wordt niets uit gelezen");
        break;
    case Kind::Device:
        line = TrQ(
            "Settings", "dit is een apparaat, geen gewoon bestand; er wordt niets uit gelezen");
        break;
    case Kind::NotAFile:
        line = TrQ("Settings", "dit is geen gewoon bestand; er wordt niets uit gelezen");
        break;
    case Kind::TooLarge:
        line = TrQ("Settings",
            "het bestand is %1 kB, groter dan de %2 kB van een instellingenbestand; er wordt "
            "niets uit gelezen")
                   .arg((std::stoll(problem.Value) + 1023) / 1024)
                   .arg(LargestSettingsFile / 1024);
        break;
    case Kind::MoreProblems:
        line = TrQ("Settings", "niet getoond: nog %1 van de %2 problemen in dit bestand")
                   .arg(value, key);
        break;
    }
    return QStringLiteral("%1: %2: %3.\n").arg(ProgramName, source, line).toStdString();
}

GameSettings LoadSettings(const SettingsLayer& commandLine, const std::vector<std::string>& files,
    std::vector<SettingsProblem>& problems) {
    std::vector<SettingsLayer> layers {commandLine};
    for (const std::string& file : files)
        layers.push_back(ReadSettingsFile(file, problems));
    return CombineSettings(layers);
}

void ReportProblems(const std::vector<SettingsProblem>& problems) {
    for (const SettingsProblem& problem : problems)
        std::fputs(DescribeProblem(problem).c_str(), stderr);
}

bool UseLanguage(const std::string& language) {
    UseQtTexts(language);
    if (language == "nl")
        return LoadTranslation({});
    const QString file
        = QStringLiteral("%1_%2.qm").arg(ProgramName, QString::fromStdString(language));
    // Installed, the translations lie in share/tarvek2000/translations
    // beside the program's bin folder; in the build, in one folder of it.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QStringList folders {
        QFileInfo(program).dir().filePath(
            QStringLiteral("../share/%1/translations").arg(ProgramName)),
        QStringLiteral(TARVEK_BUILD_TRANSLATIONS),
    };
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (QFileInfo::exists(path) && LoadTranslation(path))
            return true;
    }
    LoadTranslation({});
    return false;
}

void ApplySettings(const GameSettings& settings) {
    Match.Rules = settings.Rules;
    SilenceBeeps(!settings.Sound);
}
