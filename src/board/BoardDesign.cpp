/*
 * Builds the game board's window and fits it to the screen. The constructor creates the controls
 * at fixed design coordinates, gathers each player's controls into sides_, and then gives them
 * spoken names through that table. Scaling waits for the OnCreate event: FormCreate sets the match
 * to its opening state, runs the controls through a scale table, and then either enlarges the
 * inputs and spreads the layout or centres it. Later steps rely on earlier ones, since sides_
 * holds pointers to controls that must already exist and the layout steps work on sizes the table
 * has scaled.
 */
#include "board/BoardSpeech.h"
#include "board/tarvek.h"
#include "frame/layout/ScaleTable.h"
#include "frame/layout/Scaling.h"
#include "match/MatchState.h"
#include "platform/Accessible.h"
#include "platform/Screen.h"
#include "platform/Translation.h"
#include "runtime/SysUtils.h"
#include "windows/Design.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// Null at start-up, so code that runs before the game's windows are created must not follow it.
TForm1* Form1 = nullptr;

namespace {

const TFont SliderMarkFont = DesignFont("MS Sans Serif", 11, false, clRed);
// Values and captions share a face and size because they stand side by side at the same tops (88,
// 112 and 144). Changing one font alone would put the rows out of line.
const TFont ResultValueFont = DesignFont("MS Sans Serif", 13, false, clBlack);
const TFont ResultCaptionFont = DesignFont("MS Sans Serif", 13, false, clWindowText);
const TFont NameFont = DesignFont("Times New Roman", 16, true, clRed);
const TFont ScoreFont = DesignFont("Tahoma", 37, true, clRed);
const TFont EstimateFont = DesignFont("MS Sans Serif", 11, true, clNavy);

// Three characters are enough for 180 but also admit 999, so the length limit alone does not keep
// an estimate within 0 to 180.
TEdit* MakeEstimateEdit(TForm& form, int left, int top) {
    auto* edit = new TEdit(form);
    edit->SetFont(EstimateFont);
    edit->SetBounds(left, top, 40, 21);
    edit->SetText("0");
    edit->SetMaxLength(3);
    edit->SetSelectsOnFocus(false);
    return edit;
}

// The arrows are placed against the right edge of the edit, so the edit needs its bounds first:
// Edit1 at 64 with width 40 puts them at 104, and Edit2 at 520 puts them at 560.
TUpDown* MakeUpDown(TForm& form, TEdit& edit) {
    auto* upDown = new TUpDown(form);
    upDown->SetBounds(edit.Left() + edit.Width(), edit.Top(), 12, 21);
    upDown->SetRange(0, 180);
    upDown->Associate(edit);
    return upDown;
}

// One slider unit is one degree. A tick every 10 over 0 to 180 gives 19 marks, of which the first,
// middle and last have the numbers 0, 90 and 180 below them. The slider starts disabled and has to
// be enabled before a player can drag it.
TTrackBar* MakeSlider(TForm& form, int left, int pageSize) {
    auto* slider = new TTrackBar(form);
    slider->SetBounds(left, 464, 180, 33);
    slider->SetRange(0, 180);
    slider->SetFrequency(10);
    slider->SetLineSize(1);
    slider->SetPageSize(pageSize);
    slider->SetEnabled(false);
    return slider;
}

} // namespace

TForm1::TForm1() {
    BuildDesign();
    // Copies the control pointers, so it must follow BuildDesign. Number is 1 for the left player
    // and 2 for the right, and NameControlsForPlayers uses Number - 1 as an array index.
    sides_ = {{
        {1, Edit1, UpDown1, TrackBar1, OK1Button, ScoreLabel1, GemetenLabel1, GeschatLabel1,
            Verschillabel1},
        {2, Edit2, UpDown2, TrackBar2, Ok2Button, ScoreLabel2, GemetenLabel2, GeschatLabel2,
            Verschillabel2},
    }};
    // No names are known yet, so both are empty. The method replaces texts rather than adding to
    // them, and can be called again once there are names.
    NameControlsForPlayers("", "");
    // The handler captures this, so it must not be called after the form is gone.
    OnCreate = [this] { FormCreate(); };
    WireHandlers();
}

// Every position here is in design units; FormCreate scales them later. A control added here also
// needs a row in FormCreate's table, or it is left out of the scaling and centring done there.
void TForm1::BuildDesign() {
    SetCaption(Tr("Board", " Tarvek schatten"));
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons({false, false, false});
    SetWindowState(TWindowState::wsMaximized);
    SetPosition(TPosition::poDefault);
    SetColor(clBtnFace);
    SetFont(WindowFont());
    // Smaller than the area the controls cover: Button1 alone reaches 712 + 57 = 769 across and
    // 468 + 45 = 513 down. The layout counts on the maximized window for its room.
    SetClientSize(638, 459);
    SetLeft(53);
    SetTop(0);

    Label1 = MakeLabel(*this, 64, 400, "Label1", &NameFont);
    Label2 = MakeLabel(*this, 522, 400, "Label2", &NameFont);
    Label4 = MakeLabel(*this, 139, 496, "90", &SliderMarkFont);
    Label3 = MakeLabel(*this, 62, 496, "0", &SliderMarkFont);
    ScoreLabel1 = MakeLabel(*this, 64, 32, "0", &ScoreFont);
    ScoreLabel2 = MakeLabel(*this, 664, 32, "0", &ScoreFont);
    Label5 = MakeLabel(*this, 214, 496, "180", &SliderMarkFont);
    Label6 = MakeLabel(*this, 519, 496, "0", &SliderMarkFont);
    Label7 = MakeLabel(*this, 595, 496, "90", &SliderMarkFont);
    Label8 = MakeLabel(*this, 671, 496, "180", &SliderMarkFont);
    Label9 = MakeLabel(*this, 224, 152, "");

    const TFont degreeFont = DesignFont("Courier New", 16, true, clWindowText);
    // The caption is more than decoration: FormCreate takes the match's degree sign from it and
    // then blanks the label.
    GemetenLabel = MakeLabel(*this, 344, 240, "°", &degreeFont, false);
    GemetenLabel1 = MakeLabel(*this, 112, 88, "GemetenLabel1", &ResultValueFont, false);
    GeschatLabel1 = MakeLabel(*this, 112, 112, "GeschatLabel1", &ResultValueFont, false);
    Verschillabel1 = MakeLabel(*this, 112, 144, "Verschillabel1", &ResultValueFont, false);
    GemetenLabel2 = MakeLabel(*this, 704, 88, "GemetenLabel2", &ResultValueFont, false);
    GeschatLabel2 = MakeLabel(*this, 704, 112, "GeschatLabel2", &ResultValueFont, false);
    Verschillabel2 = MakeLabel(*this, 704, 144, "Verschillabel2", &ResultValueFont, false);
    // Top 128 lies between the estimate at 112 and the difference at 144, so the underscores read
    // as the line above the result of a subtraction.
    Label10 = MakeLabel(*this, 640, 128, std::string(16, '_'), nullptr, false);
    Label12 = MakeLabel(*this, 40, 88, Tr("Board", "Gemeten:"), &ResultCaptionFont, false);
    Label13 = MakeLabel(*this, 40, 112, Tr("Board", "Geschat:"), &ResultCaptionFont, false);
    Label14 = MakeLabel(*this, 40, 144, Tr("Board", "Verschil:"), &ResultCaptionFont, false);
    Label15 = MakeLabel(*this, 640, 88, Tr("Board", "Gemeten:"), &ResultCaptionFont, false);
    Label16 = MakeLabel(*this, 640, 112, Tr("Board", "Geschat:"), &ResultCaptionFont, false);
    Label17 = MakeLabel(*this, 640, 144, Tr("Board", "Verschil:"), &ResultCaptionFont, false);
    Label11 = MakeLabel(*this, 40, 128, std::string(19, '_'), nullptr, false);
    waarschuwinglabel
        = MakeLabel(*this, 280, 432, BoardSpeech::RefusalCaption(Match.Rules), nullptr, false);

    Volgendebutton = MakeButton(*this, 333, 472, 65, 49, Tr("Board", "Start"), true);
    Edit1 = MakeEstimateEdit(*this, 64, 424);
    UpDown1 = MakeUpDown(*this, *Edit1);
    Edit2 = MakeEstimateEdit(*this, 520, 424);
    UpDown2 = MakeUpDown(*this, *Edit2);
    Button1 = MakeButton(*this, 712, 468, 57, 45, Tr("Board", "&Stoppen"), true);
    // The page sizes differ: one page step moves the left slider 8 degrees and the right one 2.
    TrackBar1 = MakeSlider(*this, 56, 8);
    TrackBar2 = MakeSlider(*this, 512, 2);
    OK1Button = MakeButton(*this, 147, 424, 81, 25, Tr("Board", "OK"), false);
    Ok2Button = MakeButton(*this, 599, 424, 84, 25, Tr("Board", "OK"), false);

    // Tab goes round from Edit2. The up-downs are no tab stops: the Up and
    // Down keys in their edits step them.
    SetTabOrder(
        {Edit2, Edit1, Button1, TrackBar1, TrackBar2, OK1Button, Ok2Button, Volgendebutton});

    Volgendebutton->SetAccessibleDescription(Tr("Board", "Tekent een nieuwe hoek."));
    Button1->SetAccessibleDescription(
        Tr("Board", "Stopt het spel en gaat terug naar het beginscherm."));
    // The board and the start window have nearly the same title.
    SetAccessibleName(BoardSpeech::WindowName());
    SetAccessibleDescription(BoardSpeech::WindowDescription());
    // A screen reader says the rule in words, without the abbreviation.
    waarschuwinglabel->SetAccessibleName(BoardSpeech::RefusedEstimate(Match.Rules));
    // The rules under the result lines are drawn with underscores.
    MarkAsDecoration(*Label10);
    MarkAsDecoration(*Label11);
    Label1->SetPlaceholderName(BoardSpeech::PlayerNamePlaceholder(1));
    Label2->SetPlaceholderName(BoardSpeech::PlayerNamePlaceholder(2));
    for (TLabel* label : {GemetenLabel1, GemetenLabel2})
        label->SetPlaceholderName(BoardSpeech::MeasuredPlaceholder());
    for (TLabel* label : {GeschatLabel1, GeschatLabel2})
        label->SetPlaceholderName(BoardSpeech::EstimatedPlaceholder());
    for (TLabel* label : {Verschillabel1, Verschillabel2})
        label->SetPlaceholderName(BoardSpeech::DifferencePlaceholder());

    // The form itself starts disabled, so the board has to be enabled before play, apart from
    // enabling single controls such as the sliders.
    SetEnabled(false);
}

namespace {
// "Schatting van %1" with the player put in.
std::string About(const char* dutch, const std::string& player) {
    // The text arrives in a variable, so callers mark the literal with TrLater and the lookup
    // happens here. Both must use the same context, "Board".
    return FormatText(Tr("Board", dutch), {player});
}
} // namespace

void TForm1::NameControlsForPlayers(const std::string& leftName, const std::string& rightName) {
    // A screen reader's flat review reads the window by rows, each object
    // by its name: the result captions are named by whose result stands
    // beside them, so a row with both players' results tells them apart.
    const std::array<std::array<TLabel*, 3>, 2> captions {
        {{Label12, Label13, Label14}, {Label15, Label16, Label17}}};
    for (const PlayerSide& side : sides_) {
        // PlayerCalled takes the player's own name first and the opponent's second, which is why
        // the two names change places for player 2.
        const std::string player = side.Number == 1
            ? BoardSpeech::PlayerCalled(1, leftName, rightName)
            : BoardSpeech::PlayerCalled(2, rightName, leftName);
        side.Edit->SetAccessibleName(About(TrLater("Board", "Schatting van %1"), player));
        side.Edit->SetAccessibleDescription(BoardSpeech::EstimateBoxDescription(Match.Rules));
        side.UpDown->SetArrowNames(BoardSpeech::ArrowUpName(), BoardSpeech::ArrowDownName());
        side.UpDown->SetAccessibleName(
            About(TrLater("Board", "Pijltjes voor de schatting van %1"), player));
        side.Slider->SetAccessibleName(
            About(TrLater("Board", "Schuifbalk voor de schatting van %1"), player));
        side.Ok->SetAccessibleName(About(TrLater("Board", "OK voor de schatting van %1"), player));
        side.Score->SetAccessibleDescription(About(TrLater("Board", "Punten van %1"), player));
        // values, whose and each row of captions must keep the same order: measured, estimated,
        // difference. For player 2, row 1 gives GeschatLabel2 its description and Label16 its
        // name, both from "Geschatte hoek van %1".
        const std::array<TLabel*, 3> values {side.Measured, side.Estimated, side.Difference};
        const std::array<std::string, 3> whose {
            About(TrLater("Board", "Gemeten hoek bij %1"), player),
            About(TrLater("Board", "Geschatte hoek van %1"), player),
            About(TrLater("Board", "Verschil bij %1"), player)};
        for (std::size_t row = 0; row < values.size(); ++row) {
            values[row]->SetAccessibleDescription(whose[row]);
            captions[side.Number - 1][row]->SetAccessibleName(whose[row]);
        }
    }
}

// Meant to run once per form: a second run would read the degree sign from a label already
// blanked, and GrowInputsWithLayout would enlarge sizes it had enlarged before.
void TForm1::FormCreate() {
    // Must come before the caption is cleared. The caption is a single sign, so a count of 2 takes
    // all of it, whether counted in characters or in its two UTF-8 bytes.
    Match.DegreeSign = LeftChars(GemetenLabel->Caption(), 2);
    GemetenLabel->SetCaption("");
    Match.Turn = 1;
    Match.Confirmed1 = false;
    Match.Confirmed2 = false;

    // Each row pairs a control with the scale steps it gets. The three rows ending in Again are
    // the labels created without a font of their own. Label9 and the two up-downs have no row.
    const std::vector<ScaleRow> table {
        {this, WidthLeftTopHeightFont},
        {Edit1, WidthLeftTopHeight},
        {Edit2, WidthLeftTopHeight},
        {TrackBar1, WidthLeftTopHeight},
        {TrackBar2, WidthLeftTopHeight},
        {OK1Button, WidthLeftTopHeight},
        {Ok2Button, WidthLeftTopHeight},
        {Label1, WidthLeftTopHeightFont},
        {Label2, WidthLeftTopHeightFont},
        {Label3, WidthLeftTopHeightFont},
        {Label4, WidthLeftTopHeightFont},
        {Label5, WidthLeftTopHeightFont},
        {Label6, WidthLeftTopHeightFont},
        {Label7, WidthLeftTopHeightFont},
        {Label8, WidthLeftTopHeightFont},
        {GemetenLabel1, WidthLeftTopHeightFont},
        {GeschatLabel1, WidthLeftTopHeightFont},
        {Label10, WidthLeftTopHeightFontAgain},
        {Label11, WidthLeftTopHeightFontAgain},
        {Label12, WidthLeftTopHeightFont},
        {Label13, WidthLeftTopHeightFont},
        {Label14, WidthLeftTopHeightFont},
        {Label15, WidthLeftTopHeightFont},
        {Label16, WidthLeftTopHeightFont},
        {Label17, WidthLeftTopHeightFont},
        {Verschillabel1, WidthLeftTopHeightFont},
        {GemetenLabel2, WidthLeftTopHeightFont},
        {GeschatLabel2, WidthLeftTopHeightFont},
        {Verschillabel2, WidthLeftTopHeightFont},
        {GemetenLabel, WidthLeftTopHeightFont},
        {ScoreLabel1, WidthLeftTopHeightFont},
        {ScoreLabel2, WidthLeftTopHeightFont},
        {waarschuwinglabel, WidthLeftTopHeightFontAgain},
        {Volgendebutton, WidthLeftTopHeight},
        {Button1, WidthLeftTopHeight},
    };
    ApplyScaleTable(table, Scale);
    for (TTrackBar* slider : {TrackBar1, TrackBar2})
        slider->SetTickWidth(DesignLineThickness());
    // On a layout larger than designed the inputs grow first, so that SpreadLayout starts from
    // their new sizes. The return keeps such a layout from being centred as well.
    if (LayoutBeyondDesigned()) {
        GrowInputsWithLayout();
        SpreadLayout();
        return;
    }
    // Label9 is added by hand because the table lacks it, and the form is skipped because it is
    // the container the others are centred in.
    std::vector<TControl*> controls {Label9};
    for (const ScaleRow& row : table)
        if (row.Control != this)
            controls.push_back(row.Control);
    CentreLayout(controls);
}

// The estimate boxes, their arrows and the sliders' thumbs keep their
// design sizes in the table, which is small on a large board: on a screen
// wider than designed they grow with the layout, so that a finger can work
// them.
void TForm1::GrowInputsWithLayout() {
    for (const PlayerSide& side : sides_) {
        // Automatic sizing goes off first; otherwise the edit could fit its height to its font
        // again and undo the height set here, also when the font is scaled below.
        side.Edit->SetAutoSize(false);
        // Its height so far is the one its design font needs.
        side.Edit->SetHeight(Scale(side.Edit->Height()));
        ApplyScaleStep(*side.Edit, ScaleStep::Font, Scale);
        ApplyScaleStep(*side.UpDown, ScaleStep::Width, Scale);
        side.Slider->SetThumbLength(Scale(side.Slider->ThumbLength()));
    }
    // Scaled apart by rounding, a slider's tick marks and the numbers below
    // them could meet: the numbers stay below the slider.
    const std::pair<TTrackBar*, std::array<TLabel*, 3>> marks[]
        = {{TrackBar1, {Label3, Label4, Label5}}, {TrackBar2, {Label6, Label7, Label8}}};
    // Taking the larger value moves a number down, never up. With the design's figures a slider
    // ends at 464 + 33 = 497 while its numbers start at 496, so they would move to 497; a number
    // already lower stays put.
    for (const auto& [slider, labels] : marks)
        for (TLabel* label : labels)
            label->SetTop(std::max(label->Top(), slider->Top() + slider->Height()));
}
