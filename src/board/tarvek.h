#pragma once

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"

// The board window: where a match is played. Player 1 sits on the left,
// player 2 on the right; the angle figure and the protractor are drawn on
// the window's own canvas between them.
class TForm1 : public TForm {
public:
    TForm1();

    TButton* Volgendebutton;
    TEdit* Edit1;
    TUpDown* UpDown1;
    TUpDown* UpDown2;
    TEdit* Edit2;
    TLabel* Label1;
    TLabel* Label2;
    TButton* Button1;
    TTrackBar* TrackBar1;
    TTrackBar* TrackBar2;
    TLabel* Label4;
    TLabel* Label3;
    TLabel* ScoreLabel1;
    TLabel* ScoreLabel2;
    TButton* OK1Button;
    TButton* Ok2Button;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* GemetenLabel;
    TLabel* GemetenLabel1;
    TLabel* GeschatLabel1;
    TLabel* Verschillabel1;
    TLabel* GemetenLabel2;
    TLabel* GeschatLabel2;
    TLabel* Verschillabel2;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label13;
    TLabel* Label14;
    TLabel* Label15;
    TLabel* Label16;
    TLabel* Label17;
    TLabel* waarschuwinglabel;

    void FormCreate();

private:
    void BuildDesign();
};

extern TForm1* Form1;

// Starts a match: prepares the board, places it over the screen and brings
// it up. Run by the start window's Beginnen.
void StartMatch();
