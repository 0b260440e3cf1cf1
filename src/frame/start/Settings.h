#pragma once

#include "frame/start/SettingRules.h"

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// SetFromText for Qt's strings.
void SetFromText(SettingsLayer& layer, const QString& key, const QString& value,
    const std::string& source, std::vector<SettingsProblem>& problems, int line = 0);

// Reads one settings file (Qt's INI format, keys at the top or under
// [General]; SettingsFile.h reads it). A file that does not exist sets
// nothing and is no problem. Of a file's problems the first few are kept,
// then one that says how many more there are.
SettingsLayer ReadSettingsFile(const std::string& path, std::vector<SettingsProblem>& problems);

// The settings files, the one that counts most first: the user's, under
// XDG_CONFIG_HOME (or ~/.config), then the computer's, in each folder of
// XDG_CONFIG_DIRS (or /etc/xdg), each as tarvek2000/tarvek2000.conf, where
// QSettings with the program's name as organization and application puts it.
std::vector<std::string> SettingsFiles(
    const char* configHome, const char* home, const char* configDirs);
// The same from the environment the program runs in.
std::vector<std::string> SettingsFiles();

// ChooseLanguage for the desktop's list of languages.
std::string ChooseLanguage(const std::string& setting, const QStringList& desktopLanguages);
// The desktop's languages, most wanted first, from the locale settings.
QStringList DesktopLanguages();

// One line for standard error, in the language in use, naming the source
// (and a file's line), the key and the value, each shortened and with its
// control characters written out, so that no file can flood a terminal or
// send it codes.
std::string DescribeProblem(const SettingsProblem& problem);

// The settings in force: the command line's over the user's settings file
// over the computer's. The files' problems are added to `problems`.
GameSettings LoadSettings(const SettingsLayer& commandLine, const std::vector<std::string>& files,
    std::vector<SettingsProblem>& problems);

// Writes each problem to standard error, a line each.
void ReportProblems(const std::vector<SettingsProblem>& problems);

// Speaks this language ("nl" or "en") from now on: Dutch needs nothing, any
// other takes its translation file, installed beside the program or in the
// build. False when that cannot be found, and the game stays Dutch. Qt's own
// texts follow too (QtTexts.h).
bool UseLanguage(const std::string& language);
