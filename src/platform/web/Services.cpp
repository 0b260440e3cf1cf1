// The web page's screen, sound, translations, text rules and what screen
// readers are told.

#include "platform/Accessible.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Sound.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "platform/web/Peers.h"
#include "platform/web/TranslationTable.h"
#include "platform/web/WebApplication.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

extern "C" int tarvek_same_name(const char* a, const char* b);

// ---- Screen

namespace {
TScreen TheScreen;
Page::Viewport Layout {800, 600, 1};
} // namespace

TScreen* Screen = &TheScreen;

namespace {
// The page's size as the layout takes it: never smaller than a small screen.
Page::Viewport PageSize() {
    Page::Viewport page = Page::MeasureViewport();
    page.Width = std::max(page.Width, 320);
    page.Height = std::max(page.Height, 240);
    return page;
}
} // namespace

// The designs scale by a factor set when the first window is made, so the
// windows are laid out for the page's size when they are made.
void MeasureScreen() {
    Layout = PageSize();
    FitScreenToPage();
}

bool PageSizeChanged() {
    const Page::Viewport now = PageSize();
    return now.Width != Layout.Width || now.Height != Layout.Height;
}

// A page resized or a tablet turned shows the layout scaled as a whole to
// fit, centred, until the windows are laid out for it: that waits for a
// moment when no match is being played, as laying them out again means
// making them again.
void FitScreenToPage() {
    const Page::Viewport now = Page::MeasureViewport();
    const double scale
        = std::min(double(now.Width) / Layout.Width, double(now.Height) / Layout.Height);
    Page::SetPixelStyle(Page::ScreenNode, "width", Layout.Width);
    Page::SetPixelStyle(Page::ScreenNode, "height", Layout.Height);
    if (scale > 0.999 && scale < 1.001) {
        Page::SetStyle(Page::ScreenNode, "transform", "none");
        return;
    }
    const double left = (now.Width - Layout.Width * scale) / 2;
    const double top = (now.Height - Layout.Height * scale) / 2;
    Page::SetStyle(Page::ScreenNode, "transform",
        "translate(" + std::to_string(left) + "px," + std::to_string(top) + "px) scale("
            + std::to_string(scale) + ")");
}

int TScreen::DisplayWidth() const {
    return Layout.Width;
}

int TScreen::DisplayHeight() const {
    return Layout.Height;
}

// The page has no panels: all of it is the work area.
int TScreen::WorkAreaLeft() const {
    return 0;
}

int TScreen::WorkAreaTop() const {
    return 0;
}

int TScreen::WorkAreaWidth() const {
    return Width();
}

int TScreen::WorkAreaHeight() const {
    return Height();
}

// ---- Sound

namespace {
std::unique_ptr<TBellSound>& BellForTests() {
    static std::unique_ptr<TBellSound> bell;
    return bell;
}
} // namespace

// A short tone through WebAudio, which the browser starts only after the
// player's first key or tap; before that a beep is not heard.
void PlaySystemBeep() {
    Page::PlayBeep();
}

// The page has no sound server; a bell installed is kept, not used.
void SetBellSound(std::unique_ptr<TBellSound> sound) {
    BellForTests() = std::move(sound);
}

// ---- Translation

namespace {
std::string& LanguageInUse() {
    static std::string language = "nl";
    return language;
}

using Key = std::pair<std::string, std::string>;
std::map<Key, const char*>& Translations() {
    static std::map<Key, const char*> translations;
    return translations;
}
} // namespace

bool UseWebLanguage(const std::string& language) {
    Translations().clear();
    LanguageInUse() = "nl";
    if (language == "nl")
        return true;
    for (unsigned i = 0; i < TranslationTableSize; ++i) {
        const TTranslationRow& row = TranslationTable[i];
        if (language == row.Language)
            Translations()[{row.Context, row.Dutch}] = row.Translation;
    }
    if (Translations().empty())
        return false;
    LanguageInUse() = language;
    return true;
}

std::string Tr(const char* context, const char* dutch) {
    const auto found = Translations().find({context, dutch});
    return found == Translations().end() ? dutch : found->second;
}

// ---- Text

bool SameName(const std::string& a, const std::string& b) {
    return tarvek_same_name(a.c_str(), b.c_str()) != 0;
}

// ---- Accessibility

void MarkAsDialog(TForm& window) {
    Page::SetAttribute(window.GetPeer().Element, "role", "dialog");
}

// Hidden from screen readers, shown as it is.
void MarkAsDecoration(TControl& control) {
    Page::SetAttribute(control.GetPeer().Element, "aria-hidden", "true");
}

// The page's live region reads each sentence out as it comes.
void Announce(TForm&, const std::string& text) {
    Page::Announce(text);
}

// A window that takes no input wears a glass that catches the pointer,
// and its controls tell screen readers that they cannot be used; the
// window in use shows an active title bar.
void ReportInputAcceptance() {
    for (const auto& form : Application->Forms()) {
        const bool takesInput = form->AcceptsInput() && !MessageBoxOpen();
        const auto& peer = static_cast<const TForm::Peer&>(form->GetPeer());
        Page::SetClass(peer.Element, "blocked", !takesInput);
        Page::SetClass(peer.Element, "active", form.get() == Application->WindowInUse());
        for (TControl* control : form->Controls()) {
            if (!control->TakesInput())
                continue;
            const Page::Node node = control->GetPeer().FocusNode();
            if (node < 0)
                continue;
            if (takesInput)
                Page::RemoveAttribute(node, "aria-disabled");
            else
                Page::SetAttribute(node, "aria-disabled", "true");
        }
    }
}
