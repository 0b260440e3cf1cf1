#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"

// The start window: the screen-filling backdrop between matches, with the
// title, the three kinds of angle and the buttons Beginnen, Help, Stoppen.
class TForm2 : public TForm {
public:
    TForm2();

    TButton* StartButton;
    TButton* StopButton;
    TPanel* Panel1;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TButton* HelpButton;
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;

    void FormCreate();
    void FormShow();
    void StartButtonClick();
    void HelpButtonClick();
    void StopButtonClick();
    void FormClose(TCloseAction& action);

private:
    void BuildDesign();
    void SpreadOverTheWidth();
    void KeepRulesOffTheirDrawings(bool asColumn);
};

extern TForm2* Form2;

// Puts the match state into its starting values before any window exists.
void InitializeStartModule();
