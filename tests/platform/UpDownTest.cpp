/*
 * Exercises a TUpDown joined to a TEdit: the edit holds the number, and each step reads its text,
 * changes it by one and writes it back. Steps come from direct calls, arrow keys in the edit,
 * mouse clicks and held presses by mouse or finger. The fixture's log collects the edit's changes,
 * and some tests add entries from OnChanging, so that order and refusals can be checked as well as
 * the final text. Held presses are timed by advancing the test clock, in units of the control's
 * own repeat constants.
 */
#include "platform/UpDown.h"

#include "PlatformFixture.h"
#include "platform/Edit.h"
#include "runtime/Errors.h"

#include <QTest>

namespace {

class UpDown : public PlatformTest {
protected:
    // The edit gets its bounds and its "0" before Associate, and OnChange is connected last, so
    // nothing done here reaches the log.
    void SetUp() override {
        PlatformTest::SetUp();
        form = MakeForm();
        edit = new TEdit(*form);
        edit->SetBounds(64, 424, 40, 21);
        edit->SetText("0");
        upDown = new TUpDown(*form);
        upDown->SetBounds(104, 424, 12, 21);
        upDown->SetRange(0, 180);
        upDown->Associate(*edit);
        edit->OnChange = [this] { log.push_back("change to " + edit->Text()); };
    }

    TTestForm* form = nullptr;
    TEdit* edit = nullptr;
    TUpDown* upDown = nullptr;
};

TEST_F(UpDown, SitsAgainstTheRightEdgeOfItsEditAndKeepsItsWidth) {
    EXPECT_EQ(upDown->Left(), edit->Left() + edit->Width());
    EXPECT_EQ(upDown->Top(), edit->Top());
    EXPECT_EQ(upDown->Width(), 12);
}

TEST_F(UpDown, FollowsItsEditWhenTheEditMovesOrGrows) {
    edit->SetWidth(51);
    edit->SetLeft(82);
    edit->SetTop(543);

    // The edit's new right edge: 82 + 51 = 133.
    EXPECT_EQ(upDown->Left(), 82 + 51);
    EXPECT_EQ(upDown->Top(), 543);
    EXPECT_EQ(upDown->Width(), 12);
}

struct StepCase {
    // Put into the edit as it stands, so it may carry leading zeros: "007" is read as 7 and
    // written back as "8".
    const char* text;
    int direction;
    const char* expected;
};

class UpDownStep : public UpDown, public ::testing::WithParamInterface<StepCase> { };

// A step reads the edit's number and moves it by one within 0..180, never
// wrapping round.
TEST_P(UpDownStep, MovesTheEditsNumberByOneWithinTheRange) {
    edit->SetText(GetParam().text);

    upDown->Step(GetParam().direction);

    EXPECT_EQ(edit->Text(), GetParam().expected);
}

// 179 still reaches 180, while a step up from 180 or down from 0 leaves the number where it is.
INSTANTIATE_TEST_SUITE_P(Cases, UpDownStep,
    ::testing::Values(StepCase {"45", +1, "46"}, StepCase {"45", -1, "44"},
        StepCase {"179", +1, "180"}, StepCase {"180", +1, "180"}, StepCase {"1", -1, "0"},
        StepCase {"0", -1, "0"}, StepCase {"007", +1, "8"}));

TEST_F(UpDown, UpAndDownArrowsInTheEditStepIt) {
    edit->SetText("45");
    // Setting the starting text may itself be logged; the log must hold only what the keys cause.
    log.clear();

    PressKey(edit, Qt::Key_Up);
    PressKey(edit, Qt::Key_Up);
    PressKey(edit, Qt::Key_Down);

    EXPECT_EQ(edit->Text(), "46");
    // The log shows that the number passed through 47, which the final 46 alone would not tell.
    EXPECT_EQ(log, (std::vector<std::string> {"change to 46", "change to 47", "change to 46"}));
}

TEST_F(UpDown, ClicksOnTheUpperAndLowerArrowStepUpAndDown) {
    form->Show();
    edit->SetText("45");

    // The control is 12 wide and 21 high, so x = 6 is its middle, y = 2 lies in the upper arrow
    // and y = 19 in the lower. The clicks take 45 to 46, 47 and back to 46.
    QTest::mouseClick(&WidgetOf(*upDown), Qt::LeftButton, {}, QPoint(6, 2));
    QTest::mouseClick(&WidgetOf(*upDown), Qt::LeftButton, {}, QPoint(6, 2));
    QTest::mouseClick(&WidgetOf(*upDown), Qt::LeftButton, {}, QPoint(6, upDown->Height() - 2));

    EXPECT_EQ(edit->Text(), "46");
}

TEST_F(UpDown, OnChangingRunsBeforeEachStepWithTheOldValueStillInTheEdit) {
    edit->SetText("45");
    log.clear();
    upDown->OnChanging = [&](bool&) { log.push_back("changing from " + edit->Text()); };

    upDown->Step(+1);
    upDown->Step(+1);

    EXPECT_EQ(log,
        (std::vector<std::string> {
            "changing from 45", "change to 46", "changing from 46", "change to 47"}));
}

TEST_F(UpDown, OnChangingCanRefuseTheStep) {
    edit->SetText("45");
    log.clear();
    upDown->OnChanging = [](bool& allowChange) { allowChange = false; };

    upDown->Step(+1);
    // The key in the edit must ask OnChanging just as the direct step does, so a refusal stops
    // both.
    PressKey(edit, Qt::Key_Down);

    EXPECT_EQ(edit->Text(), "45");
    EXPECT_TRUE(log.empty());
}

// An error in OnChanging is reported once and the step is not taken.
TEST_F(UpDown, AnErrorInOnChangingIsReportedAndStopsTheStep) {
    edit->SetText("45");
    log.clear();
    upDown->OnChanging = [](bool&) { throw EConvertError("'' is not a valid integer value"); };

    upDown->Step(+1);

    // The whole list is compared, so a second report would fail too. The reported text ends in a
    // full stop that the thrown one lacks.
    EXPECT_EQ(ErrorMessages(), std::vector<std::string> {"'' is not a valid integer value."});
    EXPECT_EQ(edit->Text(), "45");
}

TEST_F(UpDown, DoesNothingWhileItsEditIsDisabled) {
    form->Show();
    edit->SetText("45");
    log.clear();
    // Logging here makes the empty log below prove that a disabled edit stops the step before
    // OnChanging is even asked.
    upDown->OnChanging = [&](bool&) { log.push_back("changing"); };
    edit->SetEnabled(false);

    upDown->Step(+1);
    QTest::mouseClick(&WidgetOf(*upDown), Qt::LeftButton, {}, QPoint(6, 2));

    EXPECT_EQ(edit->Text(), "45");
    EXPECT_TRUE(log.empty());

    edit->SetEnabled(true);
    upDown->Step(+1);
    EXPECT_EQ(edit->Text(), "46");
}

// Held down, an arrow takes a step at once, the next after a pause, then
// one at a steady pace until it is let go, whether a mouse button or a
// finger holds it.
struct HoldCase {
    const char* name;
    bool finger;
};

class UpDownHold : public UpDown, public ::testing::WithParamInterface<HoldCase> {
protected:
    void SetUp() override {
        UpDown::SetUp();
        form->Show();
        Settle();
    }

    // Press and Release choose the same input from the case, so that a hold begun by finger is
    // also ended by finger.
    void Press(QPoint point) {
        if (GetParam().finger)
            TouchPress(upDown, point);
        else
            QTest::mousePress(&WidgetOf(*upDown), Qt::LeftButton, {}, point);
    }

    void Release(QPoint point) {
        if (GetParam().finger)
            TouchRelease(upDown, point);
        else
            QTest::mouseRelease(&WidgetOf(*upDown), Qt::LeftButton, {}, point);
    }
};

TEST_P(UpDownHold, StepsAtOnceThenAfterAPauseThenSteadilyUntilLetGo) {
    edit->SetText("45");
    const QPoint upper(6, 2);

    Press(upper);
    EXPECT_EQ(edit->Text(), "46");
    // One millisecond short of the pause, only the step of the press itself has been taken; the
    // next millisecond brings the second.
    Clock().Advance(TUpDown::RepeatDelayMs - 1);
    EXPECT_EQ(edit->Text(), "46");
    Clock().Advance(1);
    EXPECT_EQ(edit->Text(), "47");
    // Ten intervals make ten steps, 47 to 57.
    Clock().Advance(10 * TUpDown::RepeatIntervalMs);
    EXPECT_EQ(edit->Text(), "57");
    Release(upper);
    Clock().Advance(1000);
    EXPECT_EQ(edit->Text(), "57");

    // The lower arrow, held long enough, runs down to the bottom and stays.
    const QPoint lower(6, upDown->Height() - 2);
    Press(lower);
    // The press, the pause and 60 intervals allow 62 steps, five more than the 57 needed to reach
    // 0, so the hold also runs against the lower limit.
    Clock().Advance(TUpDown::RepeatDelayMs + 60 * TUpDown::RepeatIntervalMs);
    EXPECT_EQ(edit->Text(), "0");
    Release(lower);
}

INSTANTIATE_TEST_SUITE_P(By, UpDownHold,
    ::testing::Values(HoldCase {"Mouse", false}, HoldCase {"Finger", true}),
    [](const auto& info) { return std::string(info.param.name); });

// As with a held button, the steps stop while the pointer is off the arrow
// it pressed and go on when it comes back.
TEST_F(UpDown, AHeldArrowStepsOnlyWhileThePointerIsOnIt) {
    form->Show();
    edit->SetText("45");
    QTest::mousePress(&WidgetOf(*upDown), Qt::LeftButton, {}, QPoint(6, 2));
    Clock().Advance(TUpDown::RepeatDelayMs);
    ASSERT_EQ(edit->Text(), "47");

    // Sliding onto the lower arrow must not start steps down: the hold belongs to the arrow that
    // was pressed.
    QTest::mouseMove(&WidgetOf(*upDown), QPoint(6, upDown->Height() - 2));
    Clock().Advance(5 * TUpDown::RepeatIntervalMs);
    EXPECT_EQ(edit->Text(), "47");
    // x = 40 lies outside the control, which is 12 wide.
    QTest::mouseMove(&WidgetOf(*upDown), QPoint(40, 2));
    Clock().Advance(5 * TUpDown::RepeatIntervalMs);
    EXPECT_EQ(edit->Text(), "47");

    // Another point on the same arrow is enough to resume; two intervals then take 47 to 49.
    QTest::mouseMove(&WidgetOf(*upDown), QPoint(6, 3));
    Clock().Advance(2 * TUpDown::RepeatIntervalMs);
    EXPECT_EQ(edit->Text(), "49");
    QTest::mouseRelease(&WidgetOf(*upDown), Qt::LeftButton, {}, QPoint(6, 3));
}

// A hold ends without a release when the box is locked (an estimate
// confirmed with Enter while the arrow is held) and when a step fails: the
// error is reported once, not at every repeat.
TEST_F(UpDown, AHoldEndsWhenTheBoxIsLockedOrAStepFails) {
    form->Show();
    edit->SetText("45");
    QTest::mousePress(&WidgetOf(*upDown), Qt::LeftButton, {}, QPoint(6, 2));
    Clock().Advance(TUpDown::RepeatDelayMs);
    edit->SetEnabled(false);
    // A repeat has to fall due while the edit is disabled, since that is what ends the hold. After
    // enabling, ten more intervals leave 47 unchanged although the button is still down.
    Clock().Advance(TUpDown::RepeatIntervalMs);
    edit->SetEnabled(true);
    Clock().Advance(10 * TUpDown::RepeatIntervalMs);
    EXPECT_EQ(edit->Text(), "47");
    QTest::mouseRelease(&WidgetOf(*upDown), Qt::LeftButton, {}, QPoint(6, 2));

    upDown->OnChanging = [](bool&) { throw EConvertError("'' is not a valid integer value"); };
    QTest::mousePress(&WidgetOf(*upDown), Qt::LeftButton, {}, QPoint(6, 2));
    // The press already fails. Had the hold gone on, the pause and ten intervals would have added
    // eleven more reports.
    Clock().Advance(TUpDown::RepeatDelayMs + 10 * TUpDown::RepeatIntervalMs);
    EXPECT_EQ(ErrorMessages(), std::vector<std::string> {"'' is not a valid integer value."});
    EXPECT_EQ(edit->Text(), "47");
}

} // namespace
