#include "board/BoardSpeech.h"
#include "board/tarvek.h"
#include "frame/layout/Scaling.h"
#include "match/MatchState.h"
#include "match/Rules.h"
#include "platform/Accessible.h"
#include "platform/Pause.h"
#include "platform/Screen.h"
#include "platform/Sound.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "runtime/SysUtils.h"
#include "windows/Unit2.h"
#include "windows/Unit5.h"

#include <algorithm>
#include <optional>

namespace {

// The estimate in a player's box. A box emptied with backspace holds no
// estimate: it is refused like an angle out of range, never an error box.
std::optional<std::int32_t> TypedEstimate(const TEdit& edit) {
    if (edit.Text().empty())
        return std::nullopt;
    return StrToInt(edit.Text());
}

// The last counted round in words: said once counted, and again, with its
// detail, when a player asks for it. Empty until the match's first round
// is counted.
struct LastResult {
    std::string Summary;
    std::string Detail;
};
LastResult lastResult;

std::string PlayerCalled(std::uint8_t player) {
    const std::string& left = Match.Names[0];
    const std::string& right = Match.Names[1];
    return player == 1 ? BoardSpeech::PlayerCalled(1, left, right)
                       : BoardSpeech::PlayerCalled(2, right, left);
}

PlayerOutcome OutcomeOf(
    std::uint8_t player, const std::array<std::int32_t, 2>& estimates, const RoundScore& score) {
    const std::int32_t estimate = estimates[player - 1];
    return {PlayerCalled(player), Match.Angle, estimate, EstimateDifference(Match.Angle, estimate),
        score.Points[player - 1], Match.Scores[player - 1]};
}

bool OnlyDigits(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

// Whether a player's box still holds the "0" it was reset to, untouched by
// the keyboard: the first digit typed replaces it. Any other key typed first
// leaves an ordinary 0, which digits follow.
std::array<bool, 2> resetZero {};

// Both boxes back to "0", which the first digit typed replaces. Done once a
// round is counted, while neither box has the focus, and again (changing
// nothing then) when the next round starts: a box that changed just before
// it takes the focus would have a screen reader take up the change instead
// of the focus, and skip the box's name and instruction.
void ResetEstimateBoxes() {
    for (TEdit* edit : {Form1->Edit1, Form1->Edit2}) {
        edit->SetTextHidden(false);
        edit->SetText("0");
    }
    resetZero = {true, true};
}

// Whose turn it is shows from across the room: the player's name lit up
// as with a highlighter, and a thick red frame round their estimate box.
// Player 0 marks nobody. Only the look changes, never the layout; a screen
// reader is told whose turn it is when the turn opens.
void MarkTurn(std::uint8_t player) {
    for (std::uint8_t number : {1, 2}) {
        const bool marked = number == player;
        TLabel* name = number == 1 ? Form1->Label1 : Form1->Label2;
        name->SetColor(marked ? clYellow : Form1->Color());
        Form1->Side(number).Edit->SetThickFrame(clRed, marked ? MarkWidth() : 0);
    }
}

// A confirmed estimate kept from the other player while they answer, when
// the teacher wants every estimate made alone: the box shows nothing and
// the slider stands at 0. The box still holds the estimate, which the
// scoring reads; it is locked by now, so the slider writes nothing into it.
void HideEstimate(const PlayerSide& side) {
    side.Edit->SetTextHidden(true);
    side.Slider->SetPosition(0);
}

// Once both have confirmed, a hidden estimate shows again, in its box and
// on its slider, before the protractor measures.
void ShowHiddenEstimates() {
    for (std::uint8_t player : {1, 2}) {
        const PlayerSide& side = Form1->Side(player);
        if (!side.Edit->TextHidden())
            continue;
        side.Edit->SetTextHidden(false);
        side.Slider->SetPosition(TypedEstimate(*side.Edit).value_or(0));
        side.Slider->SetSelEnd(0);
    }
}

void ShowResultLabels() {
    const TForm1& b = *Form1;
    for (TLabel* label : {b.Label10, b.Label11, b.Label12, b.Label13, b.Label14, b.Label15,
             b.Label16, b.Label17, b.GemetenLabel1, b.GeschatLabel1, b.Verschillabel1,
             b.GemetenLabel2, b.GeschatLabel2, b.Verschillabel2})
        label->Show();
}

void ShowResultLines(const PlayerSide& side, std::int32_t estimate) {
    side.Measured->SetCaption(ResultLine(Match.Angle));
    side.Estimated->SetCaption(ResultLine(estimate));
    side.Difference->SetCaption(ResultLine(EstimateDifference(Match.Angle, estimate)));
}

// Adds the player's points to the total one at a time, each with a beep and
// a pause, so the players see and hear the score grow. The pauses keep to
// the round's timetable: a point every 100 ms however long the label and the
// beep take.
void CountUp(
    Timetable& timetable, const PlayerSide& side, std::int32_t oldTotal, std::int32_t newTotal) {
    for (std::int32_t total = oldTotal; total < newTotal;) {
        side.Score->SetCaption(IntToStr(++total));
        Beep();
        timetable.Wait(100);
    }
}

// The winner as the winner window names them: by the name entered, with the
// side added when both players entered the same name.
std::string WinnerCalled(std::uint8_t winner) {
    const std::string& name = Match.Names[winner - 1];
    const std::string& other = Match.Names[winner == 1 ? 1 : 0];
    return SameName(name, other) ? PlayerCalled(winner) : name;
}

// The board's side of a decided match, after the core has set MatchDecided
// and cleared GameActive. None of these steps runs a handler that reads the
// match state, so it does not matter that the core's decision comes first.
// The focus stays where it is: the winner window takes it next, and a
// button of the board it locks would be read as unavailable before it.
void AnnounceWinner(std::uint8_t winner) {
    Form1->Volgendebutton->SetEnabled(false);
    Form5->WinnaarLabel->SetCaption(WinnerSentence(WinnerCalled(winner)));
}

// While the Stop button can be pressed, closing the board is the same as
// pressing it; otherwise (animation, count-up, winner window up) the
// close command is ignored, so no match is left running behind a hidden board.
bool StopAllowed() {
    return Form1->Enabled() && Form1->Button1->Enabled();
}

} // namespace

std::string ResultLine(std::int32_t number) {
    return (number < 100 ? "  " : "") + IntToStr(number) + Match.DegreeSign;
}

void StartMatchOnBoard() {
    ResetMatch(Match);
    lastResult = {};
    // The figure is computed from the bounds set here, so the board keeps
    // them instead of taking whatever size a maximized window would get.
    // The figure stands in the middle of the screen, as the board's layout does.
    Form1->SetWindowState(TWindowState::wsNormal);
    Form1->SetBounds(Screen->WorkAreaLeft(), Screen->WorkAreaTop(), Screen->WorkAreaWidth(),
        Screen->WorkAreaHeight());
    Form1->SetEnabled(true);
    Form1->Volgendebutton->SetEnabled(true);
    Form1->Volgendebutton->SetCaption(Tr("Board", "Start"));
    for (TTrackBar* slider : {Form1->TrackBar1, Form1->TrackBar2}) {
        slider->SetPosition(0);
        slider->Refresh();
    }
    ResetEstimateBoxes();
    Form1->Edit1->SetEnabled(false);
    Form1->Edit2->SetEnabled(false);
    Form1->waarschuwinglabel->Hide();
    Form1->ScoreLabel1->SetCaption("0");
    Form1->ScoreLabel2->SetCaption("0");
    MarkTurn(0);
    ActivateMatch(Match);
    // Coming to the front repaints the board from scratch; with Angle 0 the
    // paint draws nothing, which wipes the last match's figure.
    Form1->Show();
    if (Form1->Volgendebutton->CanFocus())
        Form1->Volgendebutton->SetFocus();
}

void OpenTurn(std::uint8_t player) {
    if (player != 1 && player != 2)
        return;
    const PlayerSide& open = Form1->Side(player);
    const PlayerSide& locked = Form1->OtherSide(open);
    open.Edit->SetEnabled(true);
    open.Slider->SetEnabled(true);
    // Whose turn it is is said first; the box that then takes the focus
    // says what to type.
    if (open.Edit->CanFocus()) {
        Announce(*Form1, BoardSpeech::TurnOf(PlayerCalled(player)));
        open.Edit->SetFocus();
    }
    open.Ok->SetEnabled(true);
    locked.Ok->SetEnabled(false);
    locked.Edit->SetEnabled(false);
    locked.Slider->SetEnabled(false);
    MarkTurn(player);
}

void HideResults() {
    const TForm1& b = *Form1;
    for (TLabel* label : {b.GemetenLabel1, b.GeschatLabel1, b.Verschillabel1, b.GemetenLabel2,
             b.GeschatLabel2, b.Verschillabel2, b.GemetenLabel, b.Label10, b.Label11, b.Label12,
             b.Label13, b.Label14, b.Label15, b.Label16, b.Label17})
        label->Hide();
}

void NewRoundOnBoard() {
    ResetEstimateBoxes();
    NewRound(Match, {Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()});
}

void ScoreRoundOnBoard() {
    // Scoring follows both confirmations. With no match active that is a
    // finished board reached from behind the start window, whose boxes still
    // hold the confirmed estimates, so reading them before the core finds
    // that nothing is to be scored cannot fail.
    const std::array<std::int32_t, 2> estimates {
        StrToInt(Form1->Edit1->Text()), StrToInt(Form1->Edit2->Text())};
    const std::optional<RoundScore> score = ScoreEstimates(Match, estimates);
    if (!score)
        return;
    const PlayerOutcome left = OutcomeOf(1, estimates, *score);
    const PlayerOutcome right = OutcomeOf(2, estimates, *score);
    lastResult = {BoardSpeech::RoundSummary(left, right), BoardSpeech::RoundDetail(left, right)};
    ShowResultLabels();
    for (std::uint8_t player : {1, 2})
        ShowResultLines(Form1->Side(player), estimates[player - 1]);
    // Both totals already hold the new points; the labels catch up from the
    // old totals, player 1 first. Nothing reads the totals meanwhile.
    Timetable timetable;
    for (std::uint8_t player : {1, 2})
        CountUp(timetable, Form1->Side(player), score->TotalsBefore[player - 1],
            Match.Scores[player - 1]);
    Form1->Button1->SetEnabled(true);
    // Said as soon as the points are counted, before the focus moves on.
    Announce(*Form1, lastResult.Summary);
    // The match is decided only once the points have been counted up: until
    // then it is still on, so a repaint of the board meanwhile draws the
    // figure, as in every other round.
    if (const auto winner = DecideMatch(Match))
        AnnounceWinner(*winner);
}

void TForm1::WireHandlers() {
    Volgendebutton->OnClick = [this] { VolgendebuttonClick(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    Button1->OnClick = [this] { Button1Click(); };
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    Edit1->OnEnter = [this] { Edit1Enter(); };
    Edit2->OnEnter = [this] { Edit2Enter(); };
    OK1Button->OnClick = [this] { OK1ButtonClick(); };
    Ok2Button->OnClick = [this] { Ok2ButtonClick(); };
    Edit1->OnKeyPress = [this](char16_t& key) { Edit1KeyPress(key); };
    Edit2->OnKeyPress = [this](char16_t& key) { Edit2KeyPress(key); };
    OnPaint = [this] { FormPaint(); };
    OnActivate = [this] { FormActivate(); };
    OnShow = [this] { FormShow(); };
    UpDown1->OnChanging = [this](bool& allowChange) { UpDown1Changing(allowChange); };
    UpDown2->OnChanging = [this](bool& allowChange) { UpDown2Changing(allowChange); };
    OnClose = [this](TCloseAction& action) { FormClose(action); };
    AddShortcut(BoardSpeech::RepeatResultKey(), [this] { RepeatResult(); });
}

void TForm1::VolgendebuttonClick() {
    if (!Match.GameActive) {
        // Reached only behind the start window after a decided match.
        Form5->Show();
        OK1Button->SetEnabled(true);
        Ok2Button->SetEnabled(true);
        return;
    }
    Volgendebutton->SetEnabled(false);
    TrackBar1->SetPosition(0);
    TrackBar2->SetPosition(0);
    EraseBoard();
    NewRoundOnBoard();
    DrawAngle();
    HideResults();
    OpenTurn(Match.Turn);
}

// The angle is cleared with GameActive, before the board goes rather than
// after it: the board's paint, its only reader, draws nothing once the match
// is stopped, and a hidden board is not painted.
void TForm1::Button1Click() {
    StopMatch(Match);
    Hide();
    Form2->Show();
}

void TForm1::FormShow() {
    Match.MatchDecided = false;
}

void TForm1::FormActivate() {
    Volgendebutton->SetFocus();
    HideResults();
}

void TForm1::FormPaint() {
    if (Match.Angle > 0)
        DrawAngle();
}

void TForm1::FormClose(TCloseAction& action) {
    if (StopAllowed())
        Button1Click();
    else
        action = TCloseAction::caNone;
}

// Typing, the up-down and the slider all end up in the edit box, which is
// what OK reads; anything but digits typed during a match resets it to "0".
void TForm1::EditChange(const PlayerSide& side) {
    if (Match.GameActive && !OnlyDigits(side.Edit->Text()))
        side.Edit->SetText("0");
}

void TForm1::EditEnter(const PlayerSide& side) {
    OtherSide(side).Edit->SetEnabled(false);
}

// The "0" a box holds at the start of a turn is not selected (a screen
// reader would say the selection instead of the box): the first digit typed
// takes its place.
void TForm1::EditKeyPress(const PlayerSide& side, char16_t& key) {
    if (key == u'\r') {
        OkClick(side);
        return;
    }
    const bool replacesZero = resetZero[side.Number - 1] && side.Edit->Text() == "0";
    resetZero[side.Number - 1] = false;
    if (replacesZero && key >= u'0' && key <= u'9') {
        side.Edit->SetText(std::string(1, static_cast<char>(key)));
        key = 0;
    }
}

void TForm1::OkClick(const PlayerSide& side) {
    waarschuwinglabel->Hide();
    const std::optional<std::int32_t> value = TypedEstimate(*side.Edit);
    if (!value || !IsValidEstimate(Match.Rules, *value)) {
        Beep();
        waarschuwinglabel->Show();
        Announce(*this, BoardSpeech::RefusedEstimate(Match.Rules));
        return;
    }
    const ConfirmOutcome outcome = ConfirmEstimate(Match, side.Number, *value);
    // The thumb jumps to the confirmed value, which also rewrites "007" as "7".
    side.Slider->SetPosition(*value);
    side.Slider->SetSelEnd(0);
    if (outcome == ConfirmOutcome::TurnPassed) {
        OpenTurn(Match.Turn);
        if (Match.Rules.HideEstimates)
            HideEstimate(side);
        return;
    }
    MarkTurn(0);
    ShowHiddenEstimates();
    MeasureAngle();
    ScoreRoundOnBoard();
    Volgendebutton->SetEnabled(true);
    if (Match.MatchDecided) {
        Form5->Show();
    } else {
        Volgendebutton->SetFocus();
        ResetEstimateBoxes();
    }
}

void TForm1::RepeatResult() {
    Announce(*this, lastResult.Detail.empty() ? BoardSpeech::NoResultYet() : lastResult.Detail);
}

void TForm1::SliderChange(const PlayerSide& side) {
    side.Slider->SetSelEnd(side.Slider->Position());
    if (side.Edit->Enabled())
        side.Edit->SetText(IntToStr(side.Slider->Position()));
}

// The slider takes the box's value from before the step, so after up-down
// steps it stands one step behind the box.
void TForm1::UpDownChanging(const PlayerSide& side) {
    side.Slider->SetPosition(TypedEstimate(*side.Edit).value_or(0));
}

void TForm1::Edit1Change() {
    EditChange(Side(1));
}
void TForm1::Edit2Change() {
    EditChange(Side(2));
}
void TForm1::Edit1Enter() {
    EditEnter(Side(1));
}
void TForm1::Edit2Enter() {
    EditEnter(Side(2));
}
void TForm1::Edit1KeyPress(char16_t& key) {
    EditKeyPress(Side(1), key);
}
void TForm1::Edit2KeyPress(char16_t& key) {
    EditKeyPress(Side(2), key);
}
void TForm1::OK1ButtonClick() {
    OkClick(Side(1));
}
void TForm1::Ok2ButtonClick() {
    OkClick(Side(2));
}
void TForm1::TrackBar1Change() {
    SliderChange(Side(1));
}
void TForm1::TrackBar2Change() {
    SliderChange(Side(2));
}
void TForm1::UpDown1Changing(bool&) {
    UpDownChanging(Side(1));
}
void TForm1::UpDown2Changing(bool&) {
    UpDownChanging(Side(2));
}
