#pragma once

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The controls of one player's column of the board.
struct PlayerSide {
    std::uint8_t Number;
    TEdit* Edit;
    TUpDown* UpDown;
    TTrackBar* Slider;
    TButton* Ok;
    TLabel* Score;
    TLabel* Measured;
    TLabel* Estimated;
    TLabel* Difference;
};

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

    void VolgendebuttonClick();
    void FormCreate();
    void Edit1Change();
    void Edit2Change();
    void Button1Click();
    void TrackBar1Change();
    void TrackBar2Change();
    void Edit1Enter();
    void Edit2Enter();
    void OK1ButtonClick();
    void Ok2ButtonClick();
    void Edit1KeyPress(char16_t& key);
    void Edit2KeyPress(char16_t& key);
    void FormPaint();
    void FormActivate();
    void FormShow();
    void UpDown1Changing(bool& allowChange);
    void UpDown2Changing(bool& allowChange);
    void FormClose(TCloseAction& action);
    // Says the last counted round again, with its detail.
    void RepeatResult();

    // Tells screen readers what each control of a player's column is for,
    // naming the player: by the name entered, or by the side before there
    // is one.
    void NameControlsForPlayers(const std::string& leftName, const std::string& rightName);

    // Where the figure and the protractor are drawn: the two areas of the
    // board's client area that the players' columns leave free, the upper
    // from the top edge down to the names, the lower between the names and
    // the inputs down to the sliders. Erasing a round fills them.
    std::array<TRect, 2> DrawingArea() const;

    // Player 1's or player 2's column.
    const PlayerSide& Side(std::uint8_t player) const { return sides_[player == 1 ? 0 : 1]; }
    const PlayerSide& OtherSide(const PlayerSide& side) const {
        return Side(side.Number == 1 ? 2 : 1);
    }

private:
    void BuildDesign();
    void WireHandlers();

    // Each handler is written once and run for either side.
    void EditChange(const PlayerSide& side);
    void EditEnter(const PlayerSide& side);
    void EditKeyPress(const PlayerSide& side, char16_t& key);
    void OkClick(const PlayerSide& side);
    void SliderChange(const PlayerSide& side);
    void UpDownChanging(const PlayerSide& side);

    void GrowInputsWithLayout();
    void CentreLayout(const std::vector<TControl*>& controls);
    void SpreadLayout();
    void MirrorResultColumns(int clientWidth);
    std::vector<TControl*> ColumnOf(std::uint8_t player) const;

    std::array<PlayerSide, 2> sides_ {};
    int layoutLeft_ = 0;
    int spreadWidth_ = 0; // the width spread over; 0 while the layout is as designed
};

extern TForm1* Form1;

// Starts a match: prepares the board, places it over the screen and brings
// it up. Run by the start window's Beginnen.
void StartMatchOnBoard();

// Opens player 1's or 2's input and locks the other's; any other number does nothing.
void OpenTurn(std::uint8_t player);

// Hides the result lines, their captions and rules.
void HideResults();

// The board's part of a new round: both edit boxes back to a selected "0",
// then the core's draw from the board's current bounds.
void NewRoundOnBoard();

// Has the core score the round from the two edit boxes, shows the result
// lines, counts each score up point by point, then has the core decide the
// match and shows its winner.
void ScoreRoundOnBoard();

// A number of a result line with its degree sign: two spaces before a number
// below 100 ("  7°", "  45°"), none from 100 on ("135°").
std::string ResultLine(std::int32_t number);

// The round's angle: a red fan at the vertex and the two navy legs. Nothing
// while no match is active.
void DrawAngle();

// Paints over the last figure, clears the protractor's area and shows
// Label2. Must run before NewRoundOnBoard changes the geometry.
void EraseBoard();

// Draws the protractor over the angle, degree by degree, slowing down
// towards the second leg, with all inputs locked.
void MeasureAngle();
