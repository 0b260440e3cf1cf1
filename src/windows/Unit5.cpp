#include "windows/Unit5.h"

#include "board/tarvek.h"
#include "frame/layout/ScaleTable.h"
#include "frame/layout/Scaling.h"
#include "platform/Accessible.h"
#include "platform/Screen.h"
#include "platform/Translation.h"
#include "runtime/SysUtils.h"
#include "windows/Design.h"
#include "windows/Unit2.h"

#include <algorithm>

TForm5* Form5 = nullptr;

std::string WinnerSentence(const std::string& name) {
    return FormatText(Tr("Winner", "%1 heeft gewonnen!"), {name});
}

TForm5::TForm5() {
    BuildDesign();
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](TCloseAction& action) { FormClose(action); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm5::BuildDesign() {
    SetCaption(Tr("Winner", " Winnaar"));
    SetBorderStyle(TBorderStyle::bsSizeable);
    SetBorderIcons({false, false, false});
    SetPosition(TPosition::poScreenCenter);
    SetColor(clBtnFace);
    SetFont(WindowFont());
    SetBounds(121, 113, 544, 172);

    const TFont winnerFont = DesignFont("Times New Roman", 32, true, clWindowText);
    WinnaarLabel = MakeLabel(*this, 24, 45, "winnaarlabel", &winnerFont);

    Button1 = MakeButton(*this, 230, 104, 75, 25, Tr("Winner", "OK"));
    Button1->SetAccessibleName(Tr("Winner", "OK, terug naar het beginscherm"));
    // What a screen reader is told of this window beyond its texts.
    MarkAsDialog(*this);
    WinnaarLabel->SetPlaceholderName(Tr("Winner", "Nog geen winnaar"));
    RememberLayout();
}

void TForm5::FormCreate() {
    ApplyScaleTable(
        {
            {this, WidthLeftTopHeightFont},
            {WinnaarLabel, WidthLeftTopHeightFont},
            {Button1, WidthLeftTopHeightFontAgain},
        },
        Scale);
    RememberLayout();
}

// The scaled bounds are the window's outer bounds, frame included.
void TForm5::RememberLayout() {
    layoutWidth_ = Width();
    layoutButtonLeft_ = Button1->Left();
    layoutLabelLeft_ = WinnaarLabel->Left();
    layoutLabelFont_ = WinnaarLabel->Font();
}

// The board has written the winner text; the board stays locked until OK.
void TForm5::FormShow() {
    Form1->SetEnabled(false);
    FitToWinnerText();
}

// The window is laid out for a short name. A longer one widens it, with the
// same margin right of the text as left of it; text that is wider than the
// screen is set in smaller type. Either way the whole name shows.
void TForm5::FitToWinnerText() {
    const int margin = layoutLabelLeft_;
    const int frame = Width() - ClientWidth();
    const int widestClient = Screen->Width() - frame;
    TFont font = layoutLabelFont_;
    WinnaarLabel->SetFont(font);
    while (WinnaarLabel->Width() + 2 * margin > widestClient && font.Height < -1) {
        ++font.Height;
        WinnaarLabel->SetFont(font);
    }
    const int width = std::max(layoutWidth_, WinnaarLabel->Width() + 2 * margin + frame);
    SetWidthKeepingCentre(width);
    // A short text keeps the designed margin on its left, and so stands left
    // of the middle; on a screen wider than 4:3 it stands in the middle.
    if (ScreenWiderThanLayout())
        WinnaarLabel->SetLeft((ClientWidth() - WinnaarLabel->Width()) / 2);
    // The button keeps its place relative to the window's centre.
    Button1->SetLeft(layoutButtonLeft_ + (width - layoutWidth_) / 2);
}

// The window grows or shrinks about its centre, so a window the players moved
// stays where they put it, and it never leaves the screen. On the first
// showing the window is centred on the screen afterwards anyway.
void TForm5::SetWidthKeepingCentre(int width) {
    const int growth = width - Width();
    if (growth == 0)
        return;
    const int left = std::clamp(Left() - growth / 2, 0, std::max(0, Screen->Width() - width));
    SetBounds(left, Top(), width, Height());
}

// OK: back to the start window, with the board usable again behind it.
void TForm5::Button1Click() {
    Form1->SetEnabled(true);
    Form2->Show();
    Hide();
}

// The window has no close box, but the system's close command still reaches
// it; it must not leave the board locked, so it acts as OK.
void TForm5::FormClose(TCloseAction&) {
    Button1Click();
}
