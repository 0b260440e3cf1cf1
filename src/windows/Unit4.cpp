#include "windows/Unit4.h"

#include "board/tarvek.h"
#include "frame/layout/ScaleTable.h"
#include "frame/layout/Scaling.h"
#include "match/MatchState.h"
#include "platform/Screen.h"
#include "platform/Translation.h"
#include "runtime/SysUtils.h"
#include "windows/Design.h"
#include "windows/Unit2.h"

#include <algorithm>
#include <utility>

TForm4* Form4 = nullptr;

namespace {

constexpr char16_t EnterKey = u'\r';

// What the players are asked to do; the title says it, with a space before
// it as every title of the program has.
std::string InstructionText() {
    return Tr("NameEntry", " Vul je naam in en druk op ENTER");
}

// A name of the longest kind, 20 characters of mixed widths, that a name
// field must show whole.
constexpr const char* LongestName = "Wilhelmina-Alexander";

TEdit* MakeNameEdit(TForm& form, int top, const std::string& text, bool enabled) {
    auto* edit = new TEdit(form);
    edit->SetBounds(208, top, 150, 21);
    edit->SetText(text);
    edit->SetMaxLength(20);
    edit->SetEnabled(enabled);
    return edit;
}

} // namespace

TForm4::TForm4() {
    BuildDesign();
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Edit1->OnKeyPress = [this](char16_t& key) { Edit1KeyPress(key); };
    Edit2->OnKeyPress = [this](char16_t& key) { Edit2KeyPress(key); };
    // Until the players enter theirs, the match knows them by the fields'
    // default names.
    Match.Names = {Edit1->Text(), Edit2->Text()};
}

void TForm4::BuildDesign() {
    SetCaption(InstructionText());
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons({false, false, false});
    SetColor(clAqua);
    SetFont(WindowFont());
    SetClientSize(444, 164);
    SetLeft(17);
    SetTop(328);

    Edit1 = MakeNameEdit(*this, 40, Tr("NameEntry", "Speler links"), true);
    Edit2 = MakeNameEdit(*this, 80, Tr("NameEntry", "Speler rechts"), false);
    Label1 = MakeLabel(*this, 56, 40, Tr("NameEntry", "Speler 1, vul je naam in:"));
    Label2 = MakeLabel(*this, 56, 88, Tr("NameEntry", "Speler 2, vul je naam in:"));
    Edit1->SetAccessibleName(Tr("NameEntry", "Naam van speler 1 (links)"));
    Edit2->SetAccessibleName(Tr("NameEntry", "Naam van speler 2 (rechts)"));
    for (TEdit* edit : {Edit1, Edit2})
        edit->SetAccessibleDescription(Tr("NameEntry", "Typ je naam en druk op Enter."));
    SetTabOrder({Edit1, Edit2});
}

void TForm4::FormCreate() {
    SetScaleFactor(Screen->Width(), Screen->Height());
    // The window's place comes from its own constants, not its design place.
    SetWidth(Scale(Width()));
    SetLeft(Scale(13));
    SetTop(Scale(345));
    SetHeight(Scale(Height()));
    ApplyScaleStep(*this, ScaleStep::Font, Scale);

    ApplyScaleTable(
        {
            {Label1, WidthLeftTopHeightFontAgain},
            {Label2, WidthLeftTopHeightFontAgain},
            {Edit1, WidthLeftTopHeightFontAgain},
            {Edit2, WidthLeftTopHeightFontAgain},
        },
        Scale);
    if (ScreenWiderThanLayout())
        LayOutForWideScreen();
}

// On a screen wider than 4:3 the window is laid out anew: the instruction,
// which the title bar shows in its small type, stands in the window in
// large type; each label stands level with its field and clear of it; the
// fields are wide enough for a name of 20 characters; and the window stands
// in the middle of the screen's width, low enough to leave the start
// window's angle rules in view.
void TForm4::LayOutForWideScreen() {
    // The labels are placed by their sizes in the fonts they show.
    ReleaseFonts();
    const int margin = Scale(24);
    const int gap = Scale(12);

    TFont large = Label1->Font();
    large.Height = large.Height * 4 / 3;
    large.Bold = true;
    Instruction = MakeLabel(*this, margin, Scale(10), TrimSpaces(InstructionText()), &large);

    const TFont fieldFont = Edit1->Font();
    TLabel* probe = MakeLabel(*this, 0, 0, LongestName, &fieldFont, false);
    // The field's frame and the room either side of its text.
    const int chrome = std::max(12, Scale(10));
    const int fieldWidth = std::max(Edit1->Width(), probe->Width() + chrome);
    // The labels line up under the instruction.
    for (TLabel* label : {Label1, Label2})
        label->SetLeft(margin);
    const int fieldLeft
        = std::max(Label1->Left() + Label1->Width(), Label2->Left() + Label2->Width()) + gap;

    int top = Instruction->Top() + Instruction->Height() + gap;
    for (auto [label, edit] : {std::pair {Label1, Edit1}, std::pair {Label2, Edit2}}) {
        edit->SetBounds(fieldLeft, top, fieldWidth, edit->Height());
        label->SetTop(edit->Top() + (edit->Height() - label->Height()) / 2);
        top = edit->Top() + edit->Height() + gap;
    }
    const int contentWidth
        = std::max(fieldLeft + fieldWidth, Instruction->Left() + Instruction->Width());
    SetClientSize(contentWidth + margin, top - gap + margin);

    const int bottom = Screen->WorkAreaTop() + Screen->WorkAreaHeight();
    SetLeft((Screen->Width() - Width()) / 2);
    SetTop(std::max(0, bottom - Height() - Scale(8)));
}

// The start window stays locked while names are being entered.
void TForm4::FormActivate() {
    Form2->SetEnabled(false);
}

// The first name is fixed once confirmed; there is no way back to it.
void TForm4::Edit1KeyPress(char16_t& key) {
    if (key != EnterKey)
        return;
    Edit1->SetEnabled(false);
    Edit2->SetEnabled(true);
    Edit2->SetFocus();
}

// Both names go to the match and onto the board, and the start window
// opens for the rest of the run.
void TForm4::Edit2KeyPress(char16_t& key) {
    if (key != EnterKey)
        return;
    Match.Names = {Edit1->Text(), Edit2->Text()};
    Form2->SetEnabled(true);
    Form2->StartButton->SetEnabled(true);
    Form2->StopButton->SetEnabled(true);
    Form2->HelpButton->SetEnabled(true);
    Form1->Label1->SetCaption(Edit1->Text());
    Form1->Label2->SetCaption(Edit2->Text());
    Form1->NameControlsForPlayers(Edit1->Text(), Edit2->Text());
    Form2->Show();
    Hide();
}
