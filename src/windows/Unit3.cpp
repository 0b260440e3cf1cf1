#include "windows/Unit3.h"

#include "frame/layout/ScaleTable.h"
#include "frame/layout/Scaling.h"
#include "match/MatchState.h"
#include "platform/Accessible.h"
#include "platform/Screen.h"
#include "platform/Translation.h"
#include "runtime/SysUtils.h"
#include "windows/Design.h"
// The start and help windows open each other (Help, Sluiten) through their
// window variables, so each includes the other.
#include "windows/Unit2.h"

TForm3* Form3 = nullptr;

namespace {

// The help text's background, RGB(245, 242, 197).
constexpr TColor PaleCream = 0xC5F2F5;

TFont RulesFont() {
    return DesignFont("MS Sans Serif", 13, true, clNavy);
}

// Leading and trailing spaces are part of the text, but the first line is
// empty, so that a screen reader reading line by line meets no line of
// spaces. The points and the target are the ones the match is played by.
std::vector<std::string> HelpText(const MatchRules& rules) {
    const std::string exact = IntToStr(rules.ExactPoints);
    const auto withPoints
        = [&exact](const char* dutch) { return FormatText(Tr("Help", dutch), {exact}); };
    // The worked example: an estimate 8 degrees off.
    constexpr std::int32_t exampleOff = 8;
    return {
        "",
        Tr("Help", "De bedoeling is dat je gaat schatten hoe groot hoeken "),
        Tr("Help", "zijn. Schatten is iets anders dan raden! "),
        withPoints(TrLater("Help", "Als je antwoord precies goed is, win je %1 punten. ")),
        withPoints(TrLater("Help", "Zit je er minder dan %1° naast, dan krijg je het verschil  ")),
        withPoints(TrLater("Help", "tussen %1  en het aantal graden dat je er naast zit.")),
        Tr("Help", "Voorbeeld:"),
        Tr("Help", "  De hoek is in werkelijkheid 70° en je hebt 78° geschat."),
        FormatText(Tr("Help", "  Je hebt dus 8° te veel. Je krijgt %1 - 8 = %2 punten."),
            {exact, IntToStr(rules.ExactPoints - exampleOff)}),
        withPoints(TrLater("Help", "Is het verschil groter dan %1°, dan krijg je geen punten.")),
        Tr("Help", "Het is niet toegestaan om hoeken te meten!"),
        "",
        FormatText(Tr("Help", "De speler die het eerst %1 punten behaalt, wint!"),
            {IntToStr(rules.Target)}),
        "  ",
        Tr("Help", "   Succes!"),
    };
}
} // namespace

TForm3::TForm3() {
    BuildDesign();
    OnCreate = [this] { FormCreate(); };
    OnClose = [this](TCloseAction& action) { FormClose(action); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm3::BuildDesign() {
    SetCaption(Tr("Help", " Tarvek - Help"));
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons({true, false, false});
    SetColor(clSilver);
    SetFont(WindowFont());
    SetClientSize(477, 351);
    SetLeft(178);
    SetTop(93);

    Memo1 = new TMemo(*this);
    Memo1->SetBounds(33, 21, 411, 281);
    Memo1->SetReadOnly(true);
    Memo1->SetColor(PaleCream);
    Memo1->SetFont(RulesFont());
    Memo1->SetLines(HelpText(Match.Rules));

    Button1 = MakeButton(*this, 201, 312, 75, 25, Tr("Help", "Sluiten"));

    Memo1->SetAccessibleName(Tr("Help", "Spelregels"));
    Button1->SetAccessibleDescription(Tr("Help", "Terug naar het beginscherm."));
    MarkAsDialog(*this);

    SetTabOrder({Memo1, Button1});
}

void TForm3::FormCreate() {
    ApplyScaleTable(
        {
            {this, WidthLeftTopHeightFont},
            {Button1, WidthLeftTopHeightFontAgain},
            {Memo1, WidthLeftTopHeightFont},
        },
        ScaleToWordValue);
    // The rules are the one long text of the game; rounded down on a screen
    // beyond the designed ones they would be smaller, against the screen,
    // than on those.
    if (LayoutBeyondDesigned()) {
        TFont rules = Memo1->Font();
        rules.SetSize(ScaleNotSmaller(RulesFont().Size()));
        Memo1->SetFont(rules);
    }
    // Its design place, scaled by the height of a screen wider than 4:3,
    // would put it left of the middle.
    if (ScreenWiderThanLayout())
        SetBounds(
            (Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
}

// Back to the start window, ready to begin.
void TForm3::Button1Click() {
    Form2->SetEnabled(true);
    Form2->Show();
    Form2->StartButton->SetFocus();
    Hide();
}

// The close box does what Sluiten does; the default action then hides the
// window, which is hidden already.
void TForm3::FormClose(TCloseAction&) {
    Button1Click();
}
