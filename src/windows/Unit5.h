#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"

#include <string>

// The winner window: names the winner at the end of a match.
class TForm5 : public TForm {
public:
    TForm5();

    TLabel* WinnaarLabel;
    TButton* Button1;

    void FormCreate();
    void FormShow();
    void Button1Click();
    void FormClose(TCloseAction& action);

private:
    void BuildDesign();
    void RememberLayout();
    void FitToWinnerText();
    void SetWidthKeepingCentre(int width);

    // The layout as designed and scaled, which a long winner text widens.
    int layoutWidth_ = 0;
    int layoutButtonLeft_ = 0;
    int layoutLabelLeft_ = 0;
    TFont layoutLabelFont_;
};

extern TForm5* Form5;

// What the winner window says of the winner: "Anna heeft gewonnen!".
std::string WinnerSentence(const std::string& name);
