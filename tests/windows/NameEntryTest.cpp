/*
 * Drives the name entry window by keyboard and mouse and checks what its two fields pass on to the
 * rest of the program. Each test starts the program, sends keys to whichever widget has the focus,
 * and confirms a field with Enter. The first Enter hands the focus to the second field; the second
 * closes the window, unlocks the start window and leaves both names on the board's labels. Order
 * therefore matters: Settle runs between the two confirmations, before the focus is asked for
 * again. The parameterised suites repeat this path with letters and names from several scripts.
 */
#include "SideWindowsFixture.h"
#include "board/tarvek.h"
#include "platform/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QFontMetrics>
#include <string>

namespace {

using NameEntry = SideWindowsTest;

QString TextOf(const TEdit* edit) {
    return QString::fromStdString(edit->Text());
}

TEST_F(NameEntry, EnterInBothFieldsPutsTheDefaultNamesOnTheBoard) {
    StartRunning();
    ASSERT_EQ(FocusedControl(), Form4->Edit1);

    PressEnter(FocusedWidget());
    Settle();
    EXPECT_FALSE(Form4->Edit1->Enabled());
    ASSERT_EQ(FocusedControl(), Form4->Edit2);

    PressEnter(FocusedWidget());
    Settle();
    // The board's labels are filled already here, although Beginnen has not been pressed.
    EXPECT_EQ(Form1->Label1->Caption(), "Speler links");
    EXPECT_EQ(Form1->Label2->Caption(), "Speler rechts");
    EXPECT_FALSE(Form4->Visible());
    // The fields stay the store of the names for the winner text.
    EXPECT_EQ(Form4->Edit1->Text(), "Speler links");
    EXPECT_EQ(Form4->Edit2->Text(), "Speler rechts");
}

// A pupil just types a name: whatever the field held is replaced, in both
// fields, without first having to delete the default.
TEST_F(NameEntry, TypingIntoAFieldThatJustGotTheFocusReplacesItsText) {
    StartRunning();
    TypeText(FocusedWidget(), "Noor");
    PressEnter(FocusedWidget());
    Settle();
    TypeText(FocusedWidget(), "Daan");
    PressEnter(FocusedWidget());

    // Read without a Settle, so the names must be on the board by the time the second Enter has
    // been handled.
    EXPECT_EQ(Form1->Label1->Caption(), "Noor");
    EXPECT_EQ(Form1->Label2->Caption(), "Daan");
}

TEST_F(NameEntry, AnEmptiedSecondFieldGivesTheRightPlayerAnEmptyName) {
    StartRunning();
    PressEnter(FocusedWidget());
    Settle();
    ClearField(FocusedWidget());
    PressEnter(FocusedWidget());

    EXPECT_EQ(Form1->Label1->Caption(), "Speler links");
    // An empty name is accepted as it is: the default "Speler rechts" must not come back.
    EXPECT_EQ(Form1->Label2->Caption(), "");
}

TEST_F(NameEntry, TheFirstNameCannotBeChangedOnceConfirmed) {
    StartRunning();
    PressEnter(FocusedWidget());
    Settle();
    Click(Form4->Edit1);
    // Sent straight to the first field, not to the focused widget, so its being disabled is what
    // must keep the "x" out.
    TypeText(Form4->Edit1, "x");

    EXPECT_EQ(Form4->Edit1->Text(), "Speler links");
    EXPECT_EQ(FocusedControl(), Form4->Edit2);
}

// Each name is typed over the field's text into the first field, confirmed,
// then into the second.
class NameEntryTyping : public SideWindowsTest, public ::testing::WithParamInterface<QString> {
protected:
    void TypeNameInto(TEdit* field, const QString& text) {
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_EQ(FocusedControl(), field);
        ClearField(field);
        TypeCharacters(field, text);
    }
};

// The limit counts characters as the players see them, whatever the script.
using TwentyCharacterLimit = NameEntryTyping;

TEST_P(TwentyCharacterLimit, ATwentyFirstCharacterIsRefusedInEitherField) {
    const QString letter = GetParam();
    StartRunning();
    // A limit counted in UTF-8 bytes would show here: 王 takes three, so twenty of them are 60
    // bytes.
    TypeNameInto(Form4->Edit1, letter.repeated(21));
    EXPECT_EQ(TextOf(Form4->Edit1), letter.repeated(20));
    PressEnter(FocusedWidget());
    Settle();
    TypeNameInto(Form4->Edit2, letter.repeated(21));
    EXPECT_EQ(TextOf(Form4->Edit2), letter.repeated(20));
}

INSTANTIATE_TEST_SUITE_P(Letters, TwentyCharacterLimit,
    ::testing::Values(QString("a"), QString::fromUtf8("é"), QString::fromUtf8("王")));

// Pupils' names come in any script, and a name is text, never markup.
using NamesAsTyped = NameEntryTyping;

TEST_P(NamesAsTyped, NamesReachTheBoardExactlyAsTyped) {
    const QString name = GetParam();
    StartRunning();
    TypeNameInto(Form4->Edit1, name);
    PressEnter(FocusedWidget());
    Settle();
    TypeNameInto(Form4->Edit2, name);
    PressEnter(FocusedWidget());

    for (const TLabel* label : {Form1->Label1, Form1->Label2}) {
        EXPECT_EQ(QString::fromStdString(label->Caption()), name);
        // Shown as markup, "<b>x</b>" would take the room of one bold x.
        const int typedWidth = QFontMetrics(WidgetOf(*label).font()).horizontalAdvance(name);
        EXPECT_GE(WidgetOf(*label).sizeHint().width(), typedWidth);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, NamesAsTyped,
    ::testing::Values(QString::fromUtf8("Zoë Ørsted-Łukasz"), QString::fromUtf8("Дмитрий"),
        QString::fromUtf8("李小龙"), QString::fromUtf8("محمد"), QString("<b>x</b>"),
        QString("&Anna")));

TEST_F(NameEntry, TheStartWindowIsLockedUntilTheSecondNameIsConfirmed) {
    StartRunning();
    const auto clickEveryStartButton = [] {
        for (TButton* button : {Form2->StartButton, Form2->HelpButton, Form2->StopButton})
            Click(button);
        Settle();
    };
    // One question covers the three buttons: Beginnen would show the board, Help its window, and
    // Stoppen would end the program.
    const auto startWindowResponded
        = [] { return Form1->Visible() || Form3->Visible() || Application->Terminated(); };

    EXPECT_FALSE(Form2->Enabled());
    clickEveryStartButton();
    EXPECT_FALSE(startWindowResponded());

    PressEnter(FocusedWidget());
    Settle();
    EXPECT_FALSE(Form2->Enabled());
    clickEveryStartButton();
    EXPECT_FALSE(startWindowResponded());

    PressEnter(FocusedWidget());
    Settle();
    EXPECT_TRUE(Form2->Enabled());
    EXPECT_EQ(Application->ActiveForm(), Form2);
    // A Qt widget counts as enabled only if its window is too, so this checks both.
    for (TButton* button : {Form2->StartButton, Form2->HelpButton, Form2->StopButton})
        EXPECT_TRUE(WidgetOf(*button).isEnabled()) << button->Caption();
    // Shows that a click does get through once unlocked; otherwise the checks above could pass
    // with clicks that never land.
    Click(Form2->HelpButton);
    EXPECT_TRUE(Form3->Visible());
}

TEST_F(NameEntry, ClosingTheNameEntryWindowEndsTheProgram) {
    StartRunning();
    WidgetOf(*Form4).close();
    EXPECT_TRUE(Application->Terminated());
}

} // namespace
