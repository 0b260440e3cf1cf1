#include "frame/start/Settings.h"

#include "frame/start/Identity.h"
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

QString Or(const char* value, const char* otherwise) {
    return QString::fromLocal8Bit(value && *value ? value : otherwise);
}

// "tarvek2000/tarvek2000.conf" in a configuration folder.
std::string FileIn(const QString& folder) {
    return (folder + '/' + ProgramName + '/' + ProgramName + ".conf").toStdString();
}

} // namespace

void SetFromText(SettingsLayer& layer, const QString& key, const QString& value,
    const std::string& source, std::vector<SettingsProblem>& problems) {
    SetFromText(layer, key.toStdString(), value.toStdString(), source, problems);
}

SettingsLayer ReadSettingsFile(const std::string& path, std::vector<SettingsProblem>& problems) {
    SettingsLayer layer;
    const QString file = QString::fromStdString(path);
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
    readable.close();
    const QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        problems.push_back({SettingsProblem::Kind::Malformed, path, "", ""});
        return layer;
    }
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
    return DescribeProblem(problem, Tr("Settings", "opdrachtregel"));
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
