/*
 * Checks a single-line edit box by the text it ends up holding and by when its handlers run. SetUp
 * gives each test a new form and edit, whose OnChange stores the text at the moment it runs, so
 * the list is a history of the steps and not only the final value. Typing, Enter, clicks and taps
 * are simulated through the fixture, and results are read from the edit itself, that history or
 * the fixture's log.
 */
#include "platform/Edit.h"

#include "PlatformFixture.h"

namespace {

class Edit : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        form = MakeForm();
        edit = new TEdit(*form);
        edit->SetBounds(10, 10, 80, 21);
        edit->OnChange = [this] { changes.push_back(edit->Text()); };
    }

    TTestForm* form = nullptr;
    TEdit* edit = nullptr;
    std::vector<std::string> changes; // the text as OnChange saw it
};

TEST_F(Edit, SettingTheTextFromCodeRunsOnChangeOnceWithTheNewText) {
    edit->SetText("45");

    EXPECT_EQ(changes, std::vector<std::string> {"45"});
}

TEST_F(Edit, EachTypedCharacterRunsOnChange) {
    TypeText(edit, "12");

    EXPECT_EQ(changes, (std::vector<std::string> {"1", "12"}));
}

TEST_F(Edit, TypingStopsAtTheMaximumLength) {
    edit->SetMaxLength(3);

    TypeText(edit, "12345");

    EXPECT_EQ(edit->Text(), "123");
    // The refused 4 and 5 run no OnChange: five characters at a limit of 3 leave three entries.
    EXPECT_EQ(changes, (std::vector<std::string> {"1", "12", "123"}));
}

TEST_F(Edit, OnKeyPressSeesEachTypedCharacterAndEnterAsCarriageReturn) {
    std::u16string keys;
    edit->OnKeyPress = [&](char16_t& key) { keys += key; };

    TypeText(edit, "a7");
    PressEnter(edit);

    // Enter reaches the handler as \r but adds nothing to the text.
    EXPECT_EQ(keys, u"a7\r");
    EXPECT_EQ(edit->Text(), "a7");
}

TEST_F(Edit, AKeyPressHandlerThatSetsTheKeyToZeroSwallowsIt) {
    // The key comes by reference, so writing 0 to it drops the character. Of "1x2 3" the x and the
    // space vanish without an OnChange, which leaves "1", "12", "123".
    edit->OnKeyPress = [](char16_t& key) {
        if (key < u'0' || key > u'9')
            key = 0;
    };

    TypeText(edit, "1x2 3");

    EXPECT_EQ(edit->Text(), "123");
    EXPECT_EQ(changes, (std::vector<std::string> {"1", "12", "123"}));
}

TEST_F(Edit, TheKeyPressHandlerRunsBeforeTheCharacterReachesTheText) {
    edit->OnKeyPress = [&](char16_t&) { log.push_back("key with text '" + edit->Text() + "'"); };

    TypeText(edit, "4");

    EXPECT_EQ(log, std::vector<std::string> {"key with text ''"});
    EXPECT_EQ(edit->Text(), "4");
}

TEST_F(Edit, SelectAllMakesTheNextTypedCharacterReplaceTheText) {
    edit->SetText("180");

    edit->SelectAll();
    TypeText(edit, "7");

    EXPECT_EQ(edit->Text(), "7");
}

// A click or a tap into a box that holds "0" selects it, so a typed number
// replaces it; into any other text it places the cursor, as always.
struct ClickIntoCase {
    const char* name;
    const char* text;
    bool finger;
    const char* expected;
};

class EditClickedInto : public Edit, public ::testing::WithParamInterface<ClickIntoCase> { };

TEST_P(EditClickedInto, SelectsALoneZeroSoTypingReplacesIt) {
    form->Show();
    Settle();
    edit->SetText(GetParam().text);
    if (GetParam().finger)
        Tap(edit);
    else
        Click(edit);

    TypeText(edit, "150");

    EXPECT_EQ(edit->Text(), GetParam().expected);
}

// The result tells where the click left the edit: "4" becomes "4150" because the cursor stands
// behind the 4, and "00" becomes "00150" because only a text of exactly "0" is selected.
INSTANTIATE_TEST_SUITE_P(Cases, EditClickedInto,
    ::testing::Values(ClickIntoCase {"ZeroClicked", "0", false, "150"},
        ClickIntoCase {"ZeroTapped", "0", true, "150"},
        ClickIntoCase {"NumberClicked", "4", false, "4150"},
        ClickIntoCase {"ZerosClicked", "00", false, "00150"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Edit, ADisabledEditTakesNoTyping) {
    edit->SetText("0");
    edit->SetEnabled(false);
    // SetText runs OnChange as well, so its entry must go before the typing is judged.
    changes.clear();

    TypeText(edit, "5");

    EXPECT_EQ(edit->Text(), "0");
    EXPECT_TRUE(changes.empty());
}

// A single-line edit is as high as its font needs, whatever height it is given.
TEST_F(Edit, AnEditTakesTheHeightItsFontNeeds) {
    // The height the edit chose after being asked for 21 is the reference, so no font measurement
    // is written into the test.
    const int fitted = edit->Height();
    edit->SetHeight(fitted + 40);
    EXPECT_EQ(edit->Height(), fitted);

    TFont bigger = edit->Font();
    bigger.Height = -32;
    edit->SetFont(bigger);
    EXPECT_GT(edit->Height(), fitted + 10);
    EXPECT_EQ(edit->Left(), 10);
    EXPECT_EQ(edit->Top(), 10);
}

} // namespace
