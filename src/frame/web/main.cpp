// The game as a web page: the same start-up as the desktop's, with the
// settings taken from the page's address
// (?doel=100&taal=en&geluid=uit&verbergen=aan) and the language from the
// browser.

#include "frame/start/Identity.h"
#include "frame/start/SettingRules.h"
#include "frame/start/Startup.h"
#include "frame/web/Relayout.h"
#include "platform/Application.h"
#include "platform/Translation.h"
#include "platform/web/Page.h"
#include "platform/web/Peers.h"
#include "platform/web/TranslationTable.h"
#include "platform/web/WebApplication.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A part of an address as written: "+" is a space, "%xx" a byte.
std::string Decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0
            && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Each "name=value" of the address, by the settings' rules.
SettingsLayer SettingsFromAddress(
    const std::string& query, std::vector<SettingsProblem>& problems) {
    SettingsLayer layer;
    for (const std::string& part : Split(query, '&')) {
        const std::size_t equals = part.find('=');
        const std::string key = Decoded(part.substr(0, equals));
        const std::string value
            = equals == std::string::npos ? "" : Decoded(part.substr(equals + 1));
        SetFromText(layer, key, value, "", problems);
    }
    return layer;
}

// Each problem once, on the page, in the language in use; the game goes on
// with the default in its place.
void ReportProblems(const std::vector<SettingsProblem>& problems) {
    if (problems.empty())
        return;
    // The box's caption names the program already.
    const std::string named = std::string(ProgramName) + ": ";
    std::string text;
    for (const SettingsProblem& problem : problems) {
        std::string line = DescribeProblem(problem, Tr("Web", "adres van de pagina"));
        text += line.starts_with(named) ? line.substr(named.size()) : line;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '.'))
        text.pop_back();
    Application->HandleException(std::runtime_error(text));
}

} // namespace

int main() {
    std::vector<SettingsProblem> problems;
    GameSettings settings = CombineSettings({SettingsFromAddress(Page::Query(), problems)});
    settings.Language = ChooseLanguage(settings.Language, Split(Page::BrowserLanguages(), ','));
    UseWebLanguage(settings.Language);
    ApplySettings(settings);
    Application->Initialize();
    CreateGameWindows();
    SetLayoutRenewal(LayOutForPageSize);
    // A bad setting is told once the name entry is up, in front of it.
    if (!problems.empty() && Application->MainForm()) {
        Application->MainForm()->Show();
        ShowAllPixels();
        Page::TellReady();
        ReportProblems(problems);
    }
    Application->Run();
    Application->DestroyForms();
    const Page::Node ended = Page::Create("div", Page::ScreenNode);
    Page::SetClass(ended, "ended", true);
    Page::SetText(
        ended, Tr("Web", "Het spel is gestopt. Laad de pagina opnieuw om weer te spelen."));
    return 0;
}
