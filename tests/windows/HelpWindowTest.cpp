#include "SideWindowsFixture.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using HelpWindow = SideWindowsTest;

// The help text of a match played by these rules.
std::vector<std::string> HelpLines(const MatchRules& rules) {
    const std::string exact = std::to_string(rules.ExactPoints);
    // The worked example is 8 degrees off.
    const std::string exampleScore = std::to_string(rules.ExactPoints - 8);
    return {
        "",
        "De bedoeling is dat je gaat schatten hoe groot hoeken ",
        "zijn. Schatten is iets anders dan raden! ",
        "Als je antwoord precies goed is, win je " + exact + " punten. ",
        "Zit je er minder dan " + exact + "° naast, dan krijg je het verschil  ",
        "tussen " + exact + "  en het aantal graden dat je er naast zit.",
        "Voorbeeld:",
        "  De hoek is in werkelijkheid 70° en je hebt 78° geschat.",
        "  Je hebt dus 8° te veel. Je krijgt " + exact + " - 8 = " + exampleScore + " punten.",
        "Is het verschil groter dan " + exact + "°, dan krijg je geen punten.",
        "Het is niet toegestaan om hoeken te meten!",
        "",
        "De speler die het eerst " + std::to_string(rules.Target) + " punten behaalt, wint!",
        "  ",
        "   Succes!",
    };
}

TEST_F(HelpWindow, ShowsTheSameFixedTextEachTimeWithTheFocusOnSluiten) {
    StartRunning();
    ConfirmNames();
    const std::vector<std::string> helpLines = HelpLines(Match.Rules);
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

// A school that shortens the match reads its own target in the rules, and
// the points are always those of the rules in force; the rest of the text
// stays as it is.
TEST_F(HelpWindow, NamesTheTargetAndThePointsTheMatchIsPlayedBy) {
    for (const auto& [target, exactPoints] : {std::pair {100, 20}, std::pair {1000, 25}}) {
        SCOPED_TRACE(target);
        Match.Rules.Target = target;
        Match.Rules.ExactPoints = exactPoints;
        StartRunning();
        EXPECT_EQ(Form3->Memo1->Lines(), HelpLines(Match.Rules));
        Application->DestroyForms();
    }
}

// A screen reader reads the rules line by line: the read-only text has a
// caret, which starts on the first line with text.
TEST_F(HelpWindow, CanBeReadLineByLineFromItsFirstLineWithText) {
    StartRunning();
    ConfirmNames();
    Click(Form2->HelpButton);
    Settle();
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(&WidgetOf(*Form3->Memo1));
    QAccessibleTextInterface* text = memo->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(memo->state().readOnly);
    EXPECT_TRUE(WidgetOf<QPlainTextEdit>(*Form3->Memo1).textInteractionFlags()
        & Qt::TextSelectableByKeyboard);
    int start = 0;
    int end = 0;
    const QString line
        = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    EXPECT_TRUE(line.startsWith("De bedoeling is")) << line.toStdString();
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
