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

// The windows are laid out once, for the page's size at start-up: the
// designs scale by a factor set when the first window is made.
void MeasureScreen() {
    Layout = Page::MeasureViewport();
    Layout.Width = std::max(Layout.Width, 320);
    Layout.Height = std::max(Layout.Height, 240);
    FitScreenToPage();
}

// A page resized or a tablet turned later shows the same layout scaled as
// a whole to fit, centred: laying the windows out again would mean making
// them again, in the middle of a match.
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

int TScreen::Width() const {
    return width_ ? *width_ : Layout.Width;
}

int TScreen::Height() const {
    return height_ ? *height_ : Layout.Height;
}

void TScreen::SetSizeForTesting(int width, int height) {
    width_ = width;
    height_ = height;
}

void TScreen::ClearSizeForTesting() {
    width_.reset();
    height_.reset();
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
std::function<void()>& BeepPlayer() {
    static std::function<void()> player;
    return player;
}
bool beepsSilenced = false;
std::unique_ptr<TBellSound>& BellForTests() {
    static std::unique_ptr<TBellSound> bell;
    return bell;
}
} // namespace

// A short tone through WebAudio, which the browser starts only after the
// player's first key or tap; before that a beep is not heard.
void Beep() {
    if (beepsSilenced)
        return;
    if (const auto& player = BeepPlayer()) {
        player();
        return;
    }
    Page::PlayBeep();
}

void SetBeepPlayer(std::function<void()> player) {
    BeepPlayer() = std::move(player);
}

void SilenceBeeps(bool silenced) {
    beepsSilenced = silenced;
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
