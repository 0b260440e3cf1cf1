/*
 * Turns settings written as text into typed values, merges them, and words whatever could not be
 * used. SetFromText looks up the key, hands the value to that setting's parser, and either fills
 * one field of the caller's layer or appends to the caller's list of problems. CombineSettings
 * then folds the layers into one GameSettings, which ApplySettings copies into the global Match
 * and the sound. DescribeProblem translates at the moment it is called, so the language has to be
 * in effect before it.
 */
#include "frame/start/SettingRules.h"

#include "frame/start/Identity.h"
#include "match/MatchState.h"
#include "platform/Sound.h"
#include "platform/Translation.h"
#include "runtime/SysUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// None means that the key matched no name. A new setting needs its names in SettingNamed and a
// case in both SetFromText and SettingName.
enum class Setting { Target, Sound, Language, Hide, None };

std::string Trimmed(const std::string& text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), space);
    // The reverse search's base() is one past the last non-space: " 50 " gives first 1 and last 3,
    // so "50". In a blank text first ends up behind last, which the comparison turns into an empty
    // string.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), space).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters: tolower is undefined for the negative values that bytes
    // above 127 can have as plain char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Each setting by its Dutch and its English name, in a file (doel), on the
// command line (--doel) and in the page's address alike.
Setting SettingNamed(const std::string& written) {
    // Lower case comes first so that "General/" matches, and the group goes before the dashes:
    // "General/--Doel" becomes "doel", while "--general/doel" keeps its group and is unknown.
    std::string key = Lower(Trimmed(written));
    if (key.starts_with("general/"))
        key.erase(0, 8);
    key.erase(0,
        key.find_first_not_of('-') == std::string::npos ? key.size() : key.find_first_not_of('-'));
    if (key == "doel" || key == "target")
        return Setting::Target;
    if (key == "geluid" || key == "sound")
        return Setting::Sound;
    if (key == "taal" || key == "language")
        return Setting::Language;
    if (key == "verbergen" || key == "hide")
        return Setting::Hide;
    return Setting::None;
}

// A whole number with an optional sign, nothing else, within the range.
std::optional<int> TargetFrom(const std::string& text) {
    const std::string number = Trimmed(text);
    // from_chars reads a minus but not a plus, so a leading plus is stepped over here.
    const char* first = number.data() + (number.starts_with('+') ? 1 : 0);
    const char* last = number.data() + number.size();
    int target = 0;
    const auto [end, error] = std::from_chars(first, last, target);
    // Empty text and a lone "+" leave nothing to read, a number too big for int sets error, and
    // "50x" stops at the x, so end falls short of last.
    if (first == last || error != std::errc() || end != last || target < LowestTarget
        || target > HighestTarget)
        return std::nullopt;
    return target;
}

// A setting that is on or off, as the sound is: aan or uit, and the
// English and yes-or-no words alike.
std::optional<bool> SwitchFrom(const std::string& text) {
    // Compared as text, not as a number: "1" is on, but "01" and "2" are neither on nor off.
    const std::string word = Lower(Trimmed(text));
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
std::optional<std::string> LanguageFrom(const std::string& text) {
    // Only the bare code passes: " NL " gives "nl", "nl-BE" gives nothing. ChooseLanguage
    // therefore cuts the region off first.
    const std::string language = Lower(Trimmed(text));
    if (language == "nl" || language == "en")
        return language;
    return std::nullopt;
}

} // namespace

// A field is written only after its value has parsed, so in one layer the last good value stays:
// geluid=aan, then sound=uit, then sound=maybe leaves the sound off, with one problem added.
// Repeated keys are not noticed here.
void SetFromText(SettingsLayer& layer, const std::string& key, const std::string& value,
    const std::string& source, std::vector<SettingsProblem>& problems, int line) {
    const auto problem = [&](SettingsProblem::Kind kind) {
        problems.push_back({kind, source, key, value, line});
    };
    switch (SettingNamed(key)) {
    case Setting::Target:
        if (const auto target = TargetFrom(value))
            layer.Target = target;
        else
            problem(SettingsProblem::Kind::BadTarget);
        break;
    case Setting::Sound:
        // This tests whether a value was found, not whether it is on; "uit" gets stored too.
        if (const auto sound = SwitchFrom(value))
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
    case Setting::Hide:
        if (const auto hide = SwitchFrom(value))
            layer.HideEstimates = hide;
        else
            problem(SettingsProblem::Kind::BadHide);
        break;
    case Setting::None:
        problem(SettingsProblem::Kind::UnknownKey);
        break;
    }
}

std::string SettingName(const std::string& key) {
    switch (SettingNamed(key)) {
    case Setting::Target:
        return "doel";
    case Setting::Sound:
        return "geluid";
    case Setting::Language:
        return "taal";
    case Setting::Hide:
        return "verbergen";
    case Setting::None:
        break;
    }
    // An unknown key keeps its dashes and group, so "--foo" and "foo" count as different keys.
    return Lower(Trimmed(key));
}

// Each field is decided by itself. With a first layer of sound off and a second of sound on and
// language en, the result is sound off and en. No layers at all gives the defaults.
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
        if (layer->HideEstimates)
            settings.Rules.HideEstimates = *layer->HideEstimates;
    }
    return settings;
}

std::string ChooseLanguage(const std::string& setting, const std::vector<std::string>& languages) {
    if (!setting.empty())
        return setting;
    // The list must be in order of preference: "de-DE", "en_US", "nl" gives "en". Without a
    // separator the whole text is tried.
    for (const std::string& wanted : languages)
        if (const auto language = LanguageFrom(wanted.substr(0, wanted.find_first_of("-_"))))
            return *language;
    return "nl";
}

std::string DescribeProblem(
    const SettingsProblem& problem, const std::string& commandLine, const std::string& reason) {
    using Kind = SettingsProblem::Kind;
    std::string source = problem.Source.empty() ? commandLine : problem.Source;
    if (problem.Line > 0)
        source += ":" + IntToStr(problem.Line);
    const std::string& key = problem.Key;
    const std::string& value = problem.Value;
    std::string line;
    // The messages have no closing full stop; the return adds it with the line break.
    switch (problem.What) {
    case Kind::BadTarget:
        line = FormatText(
            Tr("Settings", "%1=%2 wordt niet gebruikt: het doel is een geheel getal van %3 tot %4"),
            {key, value, IntToStr(LowestTarget), IntToStr(HighestTarget)});
        break;
    case Kind::BadSound:
        line = FormatText(
            Tr("Settings", "%1=%2 wordt niet gebruikt: het geluid is aan of uit"), {key, value});
        break;
    case Kind::BadLanguage:
        line = FormatText(
            Tr("Settings", "%1=%2 wordt niet gebruikt: de taal is nl of en"), {key, value});
        break;
    case Kind::BadHide:
        line = FormatText(
            Tr("Settings", "%1=%2 wordt niet gebruikt: verbergen is aan of uit"), {key, value});
        break;
    case Kind::UnknownKey:
        line = FormatText(
            Tr("Settings", "onbekende instelling %1=%2 wordt niet gebruikt"), {key, value});
        break;
    case Kind::SetTwice:
        // The source already names the later line, so the text gives only the earlier one.
        line = FormatText(Tr("Settings", "%1 staat ook op regel %2; de laatste goede waarde telt"),
            {key, IntToStr(problem.EarlierLine)});
        break;
    case Kind::MalformedLine:
        line = FormatText(Tr("Settings",
                              "deze regel is geen instelling (sleutel=waarde) en wordt niet "
                              "gebruikt: %1"),
            {value});
        break;
    case Kind::Unreadable:
        line = FormatText(Tr("Settings",
                              "kan het bestand niet lezen (%1); de instellingen erin worden niet "
                              "gebruikt"),
            {reason});
        break;
    case Kind::FolderUnreadable:
        line = FormatText(
            Tr("Settings", "kan de map niet lezen (%1); de instellingen erin worden niet gebruikt"),
            {reason});
        break;
    case Kind::Folder:
        line = Tr(
            "Settings", "dit is een map, geen instellingenbestand; er wordt niets uit gelezen");
        break;
    case Kind::Pipe:
        line = Tr("Settings", "dit is een pipe, geen gewoon bestand; er wordt niets uit gelezen");
        break;
    case Kind::Device:
        line = Tr(
            "Settings", "dit is een apparaat, geen gewoon bestand; er wordt niets uit gelezen");
        break;
    case Kind::NotAFile:
        line = Tr("Settings", "dit is geen gewoon bestand; er wordt niets uit gelezen");
        break;
    case Kind::TooLarge:
        // The size is rounded up so that it never reads as equal to the limit: 65537 bytes shows
        // as 65 kB against 64. stoll throws on text that is no number, so Value must hold digits.
        line = FormatText(Tr("Settings",
                              "het bestand is %1 kB, groter dan de %2 kB van een "
                              "instellingenbestand; er wordt niets uit gelezen"),
            {IntToStr((std::stoll(value) + 1023) / 1024), IntToStr(LargestSettingsFile / 1024)});
        break;
    case Kind::MoreProblems:
        line = FormatText(Tr("Settings", "niet getoond: nog %1 van de %2 problemen in dit bestand"),
            {value, key});
        break;
    }
    return std::string(ProgramName) + ": " + source + ": " + line + ".\n";
}

// All of Match.Rules is replaced, including the rules no layer can set, so changes made to it
// earlier are lost.
void ApplySettings(const GameSettings& settings) {
    Match.Rules = settings.Rules;
    SilenceBeeps(!settings.Sound);
}
