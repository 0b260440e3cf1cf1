#pragma once

#include "match/MatchRules.h"

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// What a run plays by, with the game's own behaviour as every default.
struct GameSettings {
    MatchRules Rules; // of them, only the target can be set
    bool Sound = true;
    // "nl" or "en"; empty follows the desktop's language.
    std::string Language;
};

// What one source (the command line, one settings file) sets; a setting it
// does not mention, or gives a bad value, is left unset.
struct SettingsLayer {
    std::optional<int> Target;
    std::optional<bool> Sound;
    std::optional<std::string> Language;
};

// A value that is not used, or a file that is not read.
struct SettingsProblem {
    enum class Kind {
        BadTarget,
        BadSound,
        BadLanguage,
        UnknownKey,
        SetTwice, // Line and EarlierLine
        MalformedLine, // Line; Value is the line
        Unreadable, // Error
        FolderUnreadable, // Error; Source is the folder
        Folder,
        Pipe,
        Device,
        NotAFile, // a socket, or anything else but a regular file
        TooLarge, // Value is the size in bytes
        MoreProblems, // Value is how many are not shown, Key how many in all
    };
    Kind What;
    std::string Source; // a file's path; empty for the command line
    std::string Key; // as written: "doel", "--doel"
    std::string Value; // as written
    int Line = 0; // in a file, from 1; 0 for the file as a whole
    int EarlierLine = 0;
    int Error = 0; // the system's error number, worded when the problem is
};

// Takes a value under one of the setting's names, Dutch or English (doel or
// target, geluid or sound, taal or language); anything else is an unknown
// key. A bad value leaves the layer as it was and adds a problem, naming the
// line of a file.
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

// The layers, the one that counts most first, over the defaults.
GameSettings CombineSettings(const std::vector<SettingsLayer>& layers);

// The language to speak: the setting, or else the first of the desktop's
// languages that the game has ("nl", "en"), or else Dutch.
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

// Puts the target and the sound into effect, before the first window is
// made (the language is put into effect before anything is printed).
void ApplySettings(const GameSettings& settings);
