#pragma once

#include "match/MatchRules.h"

#include <optional>
#include <string>
#include <vector>

// The settings a school may make, and their rules, alike wherever they come
// from: the desktop's command line and settings files, or the web page's
// address. Free of Qt, so the page shares them.

// What a run plays by, with the game's own behaviour as every default.
struct GameSettings {
    MatchRules Rules; // of them, only the target and HideEstimates can be set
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
    std::optional<bool> HideEstimates;
};

// A value that is not used, or a file that is not read.
struct SettingsProblem {
    enum class Kind {
        BadTarget,
        BadSound,
        BadLanguage,
        BadHide,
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

// The largest settings file that is read: many times the few lines one
// needs, and small enough that a wrong file cannot slow the start.
inline constexpr long long LargestSettingsFile = 64 * 1024;

// Takes a value under one of the setting's names, Dutch or English (doel or
// target, geluid or sound, taal or language, verbergen or hide), in any case, with leading
// dashes or a "General/" group; anything else is an unknown key. A bad
// value leaves the layer as it was and adds a problem, naming the line of a
// file.
void SetFromText(SettingsLayer& layer, const std::string& key, const std::string& value,
    const std::string& source, std::vector<SettingsProblem>& problems, int line = 0);

// The setting a key names, by one name whichever of its names it is written
// with ("target" and "--doel" are both "doel"); an unknown key trimmed and in
// lower case. A key set twice under two names is still set twice.
std::string SettingName(const std::string& key);

// The layers, the one that counts most first, over the defaults.
GameSettings CombineSettings(const std::vector<SettingsLayer>& layers);

// The language to speak: the setting, or else the first of the system's
// languages ("en-GB", "nl_BE", ...) that the game has ("nl", "en"), or
// else Dutch.
std::string ChooseLanguage(const std::string& setting, const std::vector<std::string>& languages);

// One line, in the language in use, naming the source (`commandLine` when
// the problem has none) and a file's line, the key and the value, as they
// stand in the problem; `reason` words its error number.
std::string DescribeProblem(
    const SettingsProblem& problem, const std::string& commandLine, const std::string& reason = {});

// Puts the target and the sound into effect, before the first window is
// made (the language is put into effect before anything is printed).
void ApplySettings(const GameSettings& settings);
