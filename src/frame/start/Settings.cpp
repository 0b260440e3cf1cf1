#include "frame/start/Settings.h"

#include "frame/start/Identity.h"
#include "frame/start/QtTexts.h"
#include "frame/start/SettingsFile.h"
#include "platform/Translation.h"
#include "platform/qt/QtTranslation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

QString Or(const char* value, const char* otherwise) {
    return QString::fromLocal8Bit(value && *value ? value : otherwise);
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
    SetFromText(layer, key.toStdString(), value.toStdString(), source, problems, line);
}

SettingsLayer ReadSettingsFile(const std::string& path, std::vector<SettingsProblem>& problems) {
    SettingsLayer layer;
    std::vector<SettingsProblem> found;
    if (const auto contents = SettingsFileContents(path, found)) {
        // The last good value counts, as with an option given twice, but
        // the earlier one was meant for something too: both lines are named.
        std::map<std::string, int> firstLine;
        for (const SettingsLine& line : SettingsLines(*contents, path, found)) {
            const auto [first, isNew]
                = firstLine.try_emplace(SettingName(line.Key.toStdString()), line.Number);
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

std::string ChooseLanguage(const std::string& setting, const QStringList& desktopLanguages) {
    std::vector<std::string> languages;
    for (const QString& language : desktopLanguages)
        languages.push_back(language.toStdString());
    return ChooseLanguage(setting, languages);
}

QStringList DesktopLanguages() {
    return QLocale::system().uiLanguages();
}

std::string DescribeProblem(const SettingsProblem& problem) {
    SettingsProblem shown = problem;
    shown.Source = Shown(QString::fromStdString(problem.Source), 4096).toStdString();
    shown.Key = Shown(QString::fromStdString(problem.Key)).toStdString();
    shown.Value = Shown(QString::fromStdString(problem.Value)).toStdString();
    return DescribeProblem(
        shown, Tr("Settings", "opdrachtregel"), ReadingError(problem.Error).toStdString());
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
