/*
 * Checks when a window runs its show, activate and paint handlers, which window the application
 * counts as active, and how windows keep or change their bounds. The event tests write to one
 * shared log under each window's name, so a single comparison covers both the order and the number
 * of calls. Many of them show windows first, clear the log, and then perform the one step they are
 * about.
 */
#include "PlatformFixture.h"
#include "platform/Screen.h"

#include <QImage>

namespace {

class FormEvents : public PlatformTest {
protected:
    // A window that logs its show and activation handlers under its name.
    TTestForm* MakeLoggedForm(const std::string& name) {
        auto* form = MakeForm();
        // The handler looks at Visible() while it runs, so a window made visible too early logs
        // ".show while visible" and fails the comparison. The name is captured by value because
        // the handler outlives this call.
        form->OnShow = [this, form, name] {
            log.push_back(name + (form->Visible() ? ".show while visible" : ".show"));
        };
        form->OnActivate = [this, name] { log.push_back(name + ".activate"); };
        return form;
    }
};

TEST_F(FormEvents, ShowingAHiddenFormRunsOnShowBeforeItIsVisibleThenActivatesIt) {
    auto* form = MakeLoggedForm("A");

    form->Show();

    EXPECT_EQ(log, (std::vector<std::string> {"A.show", "A.activate"}));
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(Application->ActiveForm(), form);
}

TEST_F(FormEvents, ShowingTheActiveFormAgainRunsNeitherHandler) {
    auto* form = MakeLoggedForm("A");
    form->Show();
    log.clear();

    form->Show();
    Settle();

    EXPECT_TRUE(log.empty());
}

// OnActivate runs when the focus comes into a window from another window of
// the program, once each time, whatever Qt's own activation does later.
TEST_F(FormEvents, EachWindowIsActivatedOnceEachTimeItComesToTheFront) {
    auto* a = MakeLoggedForm("A");
    auto* b = MakeLoggedForm("B");

    a->Show();
    b->Show();
    Settle();
    // A is still visible behind B, so this activates it without another OnShow, and the second
    // call finds it active already and logs nothing.
    a->Show();
    a->Show();
    Settle();

    EXPECT_EQ(log,
        (std::vector<std::string> {"A.show", "A.activate", "B.show", "B.activate", "A.activate"}));
    EXPECT_EQ(Application->ActiveForm(), a);
}

TEST_F(FormEvents, HidingTheActiveFormActivatesTheOneBehindIt) {
    auto* a = MakeLoggedForm("A");
    auto* b = MakeLoggedForm("B");
    auto* c = MakeLoggedForm("C");
    a->Show();
    b->Show();
    c->Show();
    log.clear();

    // The windows were shown in the order A, B, C, so B is directly behind C and takes over, not
    // A.
    c->Hide();
    EXPECT_EQ(log, std::vector<std::string> {"B.activate"});
    EXPECT_EQ(Application->ActiveForm(), b);

    log.clear();
    a->Hide(); // not the active one: nothing changes
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Application->ActiveForm(), b);
    EXPECT_FALSE(a->Visible());
}

TEST_F(FormEvents, HidingAHiddenFormChangesNothing) {
    auto* a = MakeLoggedForm("A");
    auto* b = MakeLoggedForm("B");
    a->Show();
    log.clear();

    b->Hide();

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Application->ActiveForm(), a);
}

TEST_F(FormEvents, AFormShownAgainAfterHidingRunsOnShowAgain) {
    auto* a = MakeLoggedForm("A");
    auto* b = MakeLoggedForm("B");
    a->Show();
    b->Show();
    b->Hide();
    log.clear();

    b->Show();

    EXPECT_EQ(log, (std::vector<std::string> {"B.show", "B.activate"}));
}

// The canvas can be drawn on outside the paint cycle; bringing the window to
// the front repaints it from scratch: background, then OnPaint.
TEST_F(PlatformTest, AFormBroughtToTheFrontIsRepaintedFromScratch) {
    auto* form = MakeForm();
    form->SetBounds(0, 0, 60, 40);
    form->SetColor(clSilver);
    int paints = 0;
    form->OnPaint = [&] { ++paints; };
    form->Show();
    Settle();
    // How many paints the first showing takes is left open; only the difference from here on is
    // checked.
    const int paintsAfterShow = paints;

    form->Canvas().Pen.Color = clRed;
    // The line runs from x 5 to 30 at y 10, so it crosses the pixel (10, 10) that is sampled
    // before and after the repaint.
    form->Canvas().MoveTo(5, 10);
    form->Canvas().LineTo(30, 10);
    Settle();
    EXPECT_EQ(WidgetOf(*form).grab().toImage().pixelColor(10, 10), QColor(255, 0, 0));

    form->Show();
    Settle();
    // Exactly one more paint, that of the second Show: drawing on the canvas and grabbing the
    // widget must not run OnPaint.
    EXPECT_EQ(paints, paintsAfterShow + 1);
    EXPECT_EQ(WidgetOf(*form).grab().toImage().pixelColor(10, 10), QColor(192, 192, 192));
}

TEST_F(PlatformTest, AScreenCentredFormIsCentredOnItsFirstShowingOnly) {
    // A fixed screen size makes the centre predictable: left (1024 - 544) / 2 = 240 and top (768 -
    // 172) / 2 = 298, in place of the 121 and 113 given below.
    Screen->SetSizeForTesting(1024, 768);
    auto* form = MakeForm();
    form->SetPosition(TPosition::poScreenCenter);
    form->SetBounds(121, 113, 544, 172);

    form->Show();
    EXPECT_EQ(form->Left(), (1024 - 544) / 2);
    EXPECT_EQ(form->Top(), (768 - 172) / 2);

    form->Hide();
    // A left edge set after the first showing must survive the next one, which would otherwise put
    // it back to 240.
    form->SetLeft(5);
    form->Show();
    EXPECT_EQ(form->Left(), 5);
}

TEST_F(PlatformTest, AFixedSizeFormTakesTheBoundsItIsGivenAndReadsThemBack) {
    auto* form = MakeForm();
    form->SetBorderStyle(TBorderStyle::bsSingle);
    form->SetClientSize(444, 164);

    // The bounds set last win over the client size set before them.
    form->SetBounds(10, 20, 568, 210);
    EXPECT_EQ((std::vector<int> {form->Left(), form->Top(), form->Width(), form->Height()}),
        (std::vector<int> {10, 20, 568, 210}));

    form->SetWidth(300);
    form->SetTop(0);
    EXPECT_EQ((std::vector<int> {form->Left(), form->Top(), form->Width(), form->Height()}),
        (std::vector<int> {10, 0, 300, 210}));
}

} // namespace
