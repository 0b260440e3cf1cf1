#include "SideWindowsFixture.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using HelpWindow = SideWindowsTest;

// The help text of a match to `target`.
std::vector<std::string> HelpLines(int target) {
    return {
        "   ",
        "De bedoeling is dat je gaat schatten hoe groot hoeken ",
        "zijn. Schatten is iets anders dan raden! ",
        "Als je antwoord precies goed is, win je 20 punten. ",
        "Zit je er minder dan 20° naast, dan krijg je het verschil  ",
        "tussen 20  en het aantal graden dat je er naast zit.",
        "Voorbeeld:",
        "  De hoek is in werkelijkheid 70° en je hebt 78° geschat.",
        "  Je hebt dus 8° te veel. Je krijgt 20 - 8 = 12 punten.",
        "Is het verschil groter dan 20°, dan krijg je geen punten.",
        "Het is niet toegestaan om hoeken te meten!",
        "",
        "De speler die het eerst " + std::to_string(target) + " punten behaalt, wint!",
        "  ",
        "   Succes!",
    };
}

TEST_F(HelpWindow, ShowsTheSameFixedTextEachTimeWithTheFocusOnSluiten) {
    StartRunning();
    ConfirmNames();
    const std::vector<std::string> helpLines = HelpLines(250);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        Click(Form2->HelpButton);
        Settle();
        EXPECT_FALSE(Form2->Enabled());
        EXPECT_EQ(Form3->Memo1->Lines(), helpLines);
        ASSERT_EQ(FocusedControl(), Form3->Button1);

        TypeText(Form3->Memo1, "x");
        EXPECT_EQ(Form3->Memo1->Lines(), helpLines);

        PressKey(FocusedWidget(), Qt::Key_Space);
        Settle();
    }
}

// A school that shortens the match reads its own target in the rules; the
// rest of the text stays as it is.
TEST_F(HelpWindow, NamesTheTargetTheMatchIsPlayedTo) {
    for (const int target : {100, 1000}) {
        SCOPED_TRACE(target);
        Match.Rules.Target = target;
        StartRunning();
        EXPECT_EQ(Form3->Memo1->Lines(), HelpLines(target));
        Application->DestroyForms();
    }
}

struct Closer {
    const char* Name;
    std::function<void()> Close;
};

// Sluiten and the close box lead back to the start window alike.
TEST_F(HelpWindow, SluitenAndTheCloseBoxBothHandTheStartWindowBack) {
    const Closer closers[] = {
        {"Sluiten by key", [] { PressKey(FocusedWidget(), Qt::Key_Space); }},
        {"Sluiten by click", [] { Click(Form3->Button1); }},
        {"close command", [] { WidgetOf(*Form3).close(); }},
    };
    StartRunning();
    ConfirmNames();
    for (const Closer& closer : closers) {
        SCOPED_TRACE(closer.Name);
        // Help is reached with Tab, so the start window's own focus is on it.
        while (FocusedControl() != Form2->HelpButton)
            PressKey(FocusedWidget(), Qt::Key_Tab);
        PressKey(FocusedWidget(), Qt::Key_Space);
        Settle();
        ASSERT_EQ(FocusedControl(), Form3->Button1);

        closer.Close();
        Settle();
        EXPECT_FALSE(Form3->Visible());
        EXPECT_TRUE(Form2->Enabled());
        EXPECT_EQ(Application->ActiveForm(), Form2);
        EXPECT_EQ(FocusedControl(), Form2->StartButton);
        EXPECT_FALSE(Application->Terminated());
    }
}

} // namespace
