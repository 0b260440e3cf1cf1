/*
 * Finds the settings files, merges what they say with the command line, and puts the language, the
 * rules and the sound into effect. SettingsFiles lists the paths with the most important first,
 * LoadSettings reads each into a layer behind the command line's, and CombineSettings lets the
 * earlier layers win. Problems collect in a list the caller owns and are printed only by
 * ReportProblems, in the language in use by then. UseLanguage therefore belongs before it, with
 * the code that ChooseLanguage picked.
 */
#include "frame/start/Settings.h"

#include "frame/start/Identity.h"
#include "match/MatchState.h"
#include "platform/Sound.h"
#include "platform/Translation.h"
#include "platform/qt/QtTranslation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <cstdio>
#include <cstdlib>

namespace {

enum class Setting { Target, Sound, Language, None };

// Each setting by its Dutch and its English name, in a file (doel) and on
// the command line (--doel) alike.
Setting SettingNamed(QString key) {
    // The steps depend on their order: lower case lets "General/" match, and dashes are stripped
    // only after the group, so "General/--Taal" ends as "taal".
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
    // toInt returns 0 on failure, so the flag has to be tested, not the number. It fails on empty
    // text, on trailing characters as in "50x", and on overflow.
    const int target = text.trimmed().toInt(&number);
    if (!number || target < LowestTarget || target > HighestTarget)
        return std::nullopt;
    return target;
}

// Three answers: on, off, and nothing for an unknown word. Callers must test for a value first,
// since off is a value as well.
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

// An environment variable that is set but empty counts as unset.
QString Or(const char* value, const char* otherwise) {
    return QString::fromLocal8Bit(value && *value ? value : otherwise);
}

// "tarvek2000/tarvek2000.conf" in a configuration folder.
std::string FileIn(const QString& folder) {
    // The path is UTF-8 from here on, whatever the local encoding; ReadSettingsFile turns it back
    // with fromStdString.
    return (folder + '/' + ProgramName + '/' + ProgramName + ".conf").toStdString();
}

} // namespace

// The layer changes only when the value parses. A bad value keeps what an earlier key had set, and
// the problem carries key and value as they were passed in, before trimming.
void SetFromText(SettingsLayer& layer, const QString& key, const QString& value,
    const std::string& source, std::vector<SettingsProblem>& problems) {
    const auto problem = [&](SettingsProblem::Kind kind) {
        problems.push_back({kind, source, key.toStdString(), value.toStdString()});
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
    const QString file = QString::fromStdString(path);
    // A file that does not exist is normal and gives an empty layer without a problem, so every
    // setting falls through to the next layer.
    if (!QFileInfo::exists(file))
        return layer;
    // QSettings reads what it cannot open as an empty file; open it first
    // to say why.
    QFile readable(file);
    if (!readable.open(QIODevice::ReadOnly)) {
        problems.push_back(
            {SettingsProblem::Kind::Unreadable, path, "", readable.errorString().toStdString()});
        return layer;
    }
    // The opening was only a test; QSettings opens the file again by its path.
    readable.close();
    const QSettings settings(file, QSettings::IniFormat);
    // A format error drops the whole file, including entries that could be read.
    if (settings.status() != QSettings::NoError) {
        problems.push_back({SettingsProblem::Kind::Malformed, path, "", ""});
        return layer;
    }
    // allKeys follows QSettings' order, not necessarily the file's. If a file has both doel and
    // target, the last good one in that order counts.
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        // "a, b" reads as a list; it is reported as written.
        const QString text = value.typeId() == QMetaType::QStringList
            ? value.toStringList().join(", ")
            : value.toString();
        SetFromText(layer, key, text, path, problems);
    }
    return layer;
}

// The order is the ranking: the user's own file, then the system folders as listed. With no
// configHome, home "/home/user" and configDirs "/etc/a::/etc/b", the result is three paths, under
// /home/user/.config, /etc/a and /etc/b. Without configHome and home, only system folders remain.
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

// getenv gives null for an unset variable, which the other form treats like an empty one.
std::vector<std::string> SettingsFiles() {
    return SettingsFiles(
        std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), std::getenv("XDG_CONFIG_DIRS"));
}

// Goes from the last layer to the first over the defaults, field by field: a file's language
// survives a command line that sets only the sound.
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
    // Only the part before a "-" or "_" is compared: "fr-BE", "nl_BE", "en" gives "nl". A setting
    // that was given is returned above without a check, as SetFromText stores only "nl" or "en".
    for (const QString& wanted : desktopLanguages)
        if (const auto language = LanguageFrom(wanted.section('-', 0, 0).section('_', 0, 0)))
            return *language;
    return "nl";
}

QStringList DesktopLanguages() {
    return QLocale::system().uiLanguages();
}

std::string DescribeProblem(const SettingsProblem& problem) {
    const QString source = problem.Source.empty() ? TrQ("Settings", "opdrachtregel")
                                                  : QString::fromStdString(problem.Source);
    const QString key = QString::fromStdString(problem.Key);
    const QString value = QString::fromStdString(problem.Value);
    QString line;
    switch (problem.What) {
    case SettingsProblem::Kind::BadTarget:
        // Key and value fill %1 and %2 in one call; the two numbers then take the lowest markers
        // left, %3 and %4.
        line = TrQ(
            "Settings", "%1=%2 wordt niet gebruikt: het doel is een geheel getal van %3 tot %4")
                   .arg(key, value)
                   .arg(LowestTarget)
                   .arg(HighestTarget);
        break;
    case SettingsProblem::Kind::BadSound:
        line = TrQ("Settings", "%1=%2 wordt niet gebruikt: het geluid is aan of uit")
                   .arg(key, value);
        break;
    case SettingsProblem::Kind::BadLanguage:
        line = TrQ("Settings", "%1=%2 wordt niet gebruikt: de taal is nl of en").arg(key, value);
        break;
    case SettingsProblem::Kind::UnknownKey:
        line = TrQ("Settings", "onbekende instelling %1=%2 wordt niet gebruikt").arg(key, value);
        break;
    case SettingsProblem::Kind::Unreadable:
        // For this kind the value is not a setting's but the reason that ReadSettingsFile got from
        // errorString.
        line = TrQ("Settings",
            "kan het bestand niet lezen (%1); de instellingen erin worden niet "
            "gebruikt")
                   .arg(value);
        break;
    case SettingsProblem::Kind::Malformed:
        line = TrQ("Settings",
            "het bestand is geen instellingenbestand; de instellingen erin worden "
            "niet gebruikt");
        break;
    }
    // All three go in with one call because the line can hold text the user typed: a percent
    // marker in it stays as it is, where chained calls would fill it.
    return QStringLiteral("%1: %2: %3.\n").arg(ProgramName, source, line).toStdString();
}

// The command line goes in front, so it overrides every file, and the files must come most
// important first. New problems are added behind those already in the list.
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

// Dutch is what the texts are written in, so it needs no file. For another language the result
// tells whether a translation was loaded; on false the game speaks Dutch.
bool UseLanguage(const std::string& language) {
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
        // A file that exists but does not load is passed over, and the next folder is tried.
        if (QFileInfo::exists(path) && LoadTranslation(path))
            return true;
    }
    LoadTranslation({});
    return false;
}

// Replaces every rule in the global Match, not only the target. The sound is inverted because
// SilenceBeeps takes true for silence.
void ApplySettings(const GameSettings& settings) {
    Match.Rules = settings.Rules;
    SilenceBeeps(!settings.Sound);
}
