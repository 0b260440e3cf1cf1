/*
 * Checks how the focus moves between two edits and a button on one window, and that OnEnter runs
 * once for each arrival. Only the edits log their OnEnter, so the log gives the order of arrivals.
 * The tests move the focus from code, by mouse and by Tab, then compare the log with what the
 * controls report and, in some tests, with the widget Qt itself holds focused.
 */
#include "PlatformFixture.h"
#include "platform/Button.h"
#include "platform/Edit.h"

#include <QApplication>

namespace {

class Focus : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        form = MakeForm();
        first = new TEdit(*form);
        second = new TEdit(*form);
        button = new TButton(*form);
        first->SetBounds(10, 10, 60, 21);
        second->SetBounds(10, 40, 60, 21);
        button->SetBounds(10, 70, 75, 25);
        first->OnEnter = [this] { log.push_back("first"); };
        second->OnEnter = [this] { log.push_back("second"); };
    }

    TTestForm* form = nullptr;
    TEdit* first = nullptr;
    TEdit* second = nullptr;
    TButton* button = nullptr;
};

TEST_F(Focus, SetFocusRunsOnEnterOnceEachTimeTheFocusArrives) {
    form->Show();

    first->SetFocus();
    // The edit already has the focus, so this call must add nothing: four calls make three
    // entries.
    first->SetFocus();
    Settle();
    second->SetFocus();
    Settle();
    first->SetFocus();
    Settle();

    EXPECT_EQ(log, (std::vector<std::string> {"first", "second", "first"}));
    EXPECT_TRUE(first->Focused());
    EXPECT_FALSE(second->Focused());
}

// The game gives the focus to controls of windows that are not yet on the
// screen or not yet active; OnEnter runs all the same, and only once.
TEST_F(Focus, SetFocusInAWindowThatIsNotYetActiveRunsOnEnterOnce) {
    // The focus is given before the window is shown, and the order matters: call and showing
    // together may log only one arrival.
    first->SetFocus();
    form->Show();
    Settle();

    EXPECT_EQ(log, std::vector<std::string> {"first"});
    EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(*first));
}

struct CanFocusCase {
    const char* state;
    bool visible;
    bool enabled;
    bool canFocus;
};

class CanFocusOf : public Focus, public ::testing::WithParamInterface<CanFocusCase> { };

TEST_P(CanFocusOf, AControlFollowsItsOwnVisibilityAndEnabledState) {
    form->Show();
    first->SetVisible(GetParam().visible);
    first->SetEnabled(GetParam().enabled);

    EXPECT_EQ(first->CanFocus(), GetParam().canFocus);
}

// Being hidden or being disabled is each enough to refuse the focus; only the first case, with
// neither, allows it.
INSTANTIATE_TEST_SUITE_P(States, CanFocusOf,
    ::testing::Values(CanFocusCase {"VisibleAndEnabled", true, true, true},
        CanFocusCase {"Hidden", false, true, false}, CanFocusCase {"Disabled", true, false, false},
        CanFocusCase {"HiddenAndDisabled", false, false, false}),
    [](const auto& info) { return std::string(info.param.state); });

TEST_F(Focus, DisablingTheFocusedControlLeavesNoControlFocusedAndEntersNoOther) {
    form->Show();
    first->SetFocus();
    Settle();
    // Drops the entry made by SetFocus, so whatever is logged afterwards comes from disabling the
    // edit.
    log.clear();

    first->SetEnabled(false);
    Settle();

    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(first->Focused());
    EXPECT_FALSE(second->Focused());
    EXPECT_EQ(form->ActiveControl(), nullptr);
    // Qt by itself hands the focus of a disabled widget to the next one in the tab chain; the
    // second edit must not receive it that way.
    EXPECT_NE(QApplication::focusWidget(), &WidgetOf(*second));
}

TEST_F(Focus, AControlDisabledAndEnabledAgainRunsOnEnterWhenItIsGivenTheFocusAgain) {
    form->Show();
    first->SetFocus();
    // Disabling takes the focus away and enabling does not give it back, so the next SetFocus
    // counts as a new arrival and logs a second "first".
    first->SetEnabled(false);
    first->SetEnabled(true);

    first->SetFocus();

    EXPECT_EQ(log, (std::vector<std::string> {"first", "first"}));
}

// A player moves the focus with the mouse or Tab as well; OnEnter runs then too.
TEST_F(Focus, ClickingIntoAnEditRunsItsOnEnter) {
    form->Show();
    first->SetFocus();
    Settle();
    log.clear();

    Click(second);
    Settle();

    EXPECT_EQ(log, std::vector<std::string> {"second"});
    EXPECT_TRUE(second->Focused());
}

TEST_F(Focus, TabbingIntoAnEditRunsItsOnEnter) {
    form->Show();
    button->SetFocus();
    Settle();
    log.clear();

    // An explicit order makes the second edit the stop after the button, whatever order the
    // controls were made in.
    form->SetTabOrder({button, second});
    PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();

    EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(*second));
    EXPECT_EQ(log, std::vector<std::string> {"second"});
}

} // namespace
