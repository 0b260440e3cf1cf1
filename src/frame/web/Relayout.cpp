#include "frame/web/Relayout.h"

#include "board/tarvek.h"
#include "frame/start/Startup.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "platform/web/WebApplication.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <string>

namespace {

// What the players have done before a match: the names typed so far, and
// how far they got.
struct NamesSoFar {
    std::string Left;
    std::string Right;
    bool LeftConfirmed = false;
    bool BothConfirmed = false;
};

// Only the name entry and the start window hold what the players did, and
// only their edits' texts and the step reached; any other window in use is
// part of a match or a dialog that is left first.
bool AtRest() {
    if (Match.GameActive || Form1->Visible() || Form3->Visible() || Form5->Visible())
        return false;
    return Form4->Visible() || (Form2->Visible() && Form2->Enabled());
}

NamesSoFar Keep() {
    NamesSoFar names {Form4->Edit1->Text(), Form4->Edit2->Text()};
    names.BothConfirmed = !Form4->Visible();
    names.LeftConfirmed = names.BothConfirmed || !Form4->Edit1->Enabled();
    return names;
}

void Confirm(TForm4& entry, void (TForm4::*keyPress)(char16_t&)) {
    char16_t enter = u'\r';
    (entry.*keyPress)(enter);
}

void Restore(const NamesSoFar& names) {
    Form4->Edit1->SetText(names.Left);
    if (names.LeftConfirmed)
        Confirm(*Form4, &TForm4::Edit1KeyPress);
    Form4->Edit2->SetText(names.Right);
    if (names.BothConfirmed)
        Confirm(*Form4, &TForm4::Edit2KeyPress);
}

} // namespace

bool LayOutForPageSize() {
    if (!AtRest())
        return false;
    const NamesSoFar names = Keep();
    Application->DestroyForms();
    MeasureScreen();
    CreateGameWindows();
    Application->MainForm()->Show();
    Restore(names);
    return true;
}
