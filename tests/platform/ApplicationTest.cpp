/*
 * Exercises how errors thrown in event handlers are caught and reported, and how forms are
 * created, shown, closed and run. The error tests throw from a handler, set off by a click or
 * passed straight to Dispatch, then read what reached the error presenter. The form tests make
 * forms through the fixture or Application->CreateForm and steer them with
 * TTestForm::CreationHandler, which must be set before the form is made because it runs during
 * creation. Tests compare ErrorMessages() and log as whole lists, so both have to start empty in
 * each test. Many handlers capture locals by reference and must not run after their test returns.
 */
#include "PlatformFixture.h"
#include "platform/Button.h"
#include "platform/Dispatch.h"
#include "platform/Edit.h"
#include "runtime/Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

struct ReportedMessage {
    const char* raised;
    const char* shown;
};

class AnErrorInAHandler : public PlatformTest,
                          public ::testing::WithParamInterface<ReportedMessage> { };

// The default error handler adds a full stop only where the message lacks one.
TEST_P(AnErrorInAHandler, IsReportedOnceWithAFullStopAndTheProgramGoesOn) {
    auto* form = MakeForm();
    auto* button = new TButton(*form);
    int clicks = 0;
    button->OnClick = [&] {
        ++clicks;
        throw Exception(GetParam().raised);
    };

    Click(button);
    // Comparing the whole list, not just its last entry, is what proves a single report. The list
    // is not cleared before the second click, so the size expected there is 2.
    ASSERT_EQ(ErrorMessages(), std::vector<std::string> {GetParam().shown});

    Click(button);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ErrorMessages().size(), 2u);
}

// Only a closing full stop counts as one: the text ending in "!" is expected to come out ending in
// "!.".
INSTANTIATE_TEST_SUITE_P(Messages, AnErrorInAHandler,
    ::testing::Values(ReportedMessage {"Range check error", "Range check error."},
        ReportedMessage {"Integer overflow", "Integer overflow."},
        ReportedMessage {"'' is not a valid integer value", "'' is not a valid integer value."},
        ReportedMessage {"Already ends in a full stop.", "Already ends in a full stop."},
        ReportedMessage {"Ends in another mark!", "Ends in another mark!."}));

TEST_F(PlatformTest, AnErrorRaisedInsideAHandlerThatAnotherHandlerSetOffIsReportedOnce) {
    auto* form = MakeForm();
    auto* edit = new TEdit(*form);
    auto* button = new TButton(*form);
    edit->OnChange = [] { throw ERangeError(); };
    // SetText runs OnChange while the click handler is still active, so the error arises two
    // handlers deep. A report at each level would give two messages.
    button->OnClick = [&] { edit->SetText("12"); };

    Click(button);

    EXPECT_EQ(ErrorMessages(), std::vector<std::string> {"Range check error."});
}

TEST_F(PlatformTest, SomethingThrownThatIsNoErrorObjectIsStillReportedAndCaught) {
    EXPECT_FALSE(Dispatch([] { throw 42; }));
    // This must be an ASSERT, since the next line indexes the first message. An int carries no
    // text, so only the closing full stop is checked.
    ASSERT_EQ(ErrorMessages().size(), 1u);
    EXPECT_EQ(ErrorMessages()[0].back(), '.');
}

TEST_F(PlatformTest, AHandlerThatReturnsNormallyReportsNothing) {
    bool ran = false;
    EXPECT_TRUE(Dispatch([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(PlatformTest, TheErrorCaptionIsTheProgramFileNameWithoutItsExtension) {
    std::string caption;
    Application->SetErrorPresenter(
        [&](const std::string& title, const std::string&) { caption = title; });

    Dispatch([] { throw ERangeError(); });

    // The expected caption is tied to the name of the test executable. Renaming that program means
    // changing this and the title expected in the message box test.
    EXPECT_EQ(caption, "platform_tests");
}

// The real message box: stop icon, one OK button, the text shown as typed.
TEST_F(PlatformTest, TheDefaultErrorHandlerShowsAStopBoxWithOkAndPlainText) {
    Application->SetErrorPresenter({});
    // The starting icon and format differ from the expected ones, so values that were never read
    // cannot pass.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    bool seen = false;
    // Queued before Dispatch because the modal box blocks there. The timer fires inside the box's
    // own event loop and copies its properties out while it is still open.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        icon = box->icon();
        buttons = box->standardButtons();
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        // Ends the modal loop, without which Dispatch would not return.
        box->button(QMessageBox::Ok)->click();
    });

    Dispatch([] { throw EConvertError("'<b>x</b>' is not a valid integer value"); });

    ASSERT_TRUE(seen);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(title, "platform_tests");
    EXPECT_EQ(text, "'<b>x</b>' is not a valid integer value.");
    // text() gives back the string as set, tags included, so it cannot tell how the box renders
    // it. Under Qt::AutoText the <b> could be taken as markup.
    EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(PlatformTest, CreateFormStoresTheVariableBeforeTheCreationHandlerRuns) {
    TTestForm* variable = nullptr;
    TTestForm* seenFromHandler = nullptr;
    TTestForm* handlerRanOn = nullptr;
    TTestForm::CreationHandler = [&](TTestForm& self) {
        // Reads the caller's variable at the moment the handler runs. Had CreateForm stored it
        // only afterwards, this would record nullptr.
        seenFromHandler = variable;
        handlerRanOn = &self;
    };

    Application->CreateForm(variable);

    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(seenFromHandler, variable);
    EXPECT_EQ(handlerRanOn, variable);
}

TEST_F(PlatformTest, TheFirstFormMadeBecomesTheMainFormAndStaysHidden) {
    auto* first = MakeForm();
    auto* second = MakeForm<TVisibleTestForm>();

    EXPECT_EQ(Application->MainForm(), first);
    EXPECT_NE(Application->MainForm(), second);
    EXPECT_FALSE(first->Visible());
}

TEST_F(PlatformTest, AFormWhoseDesignSaysVisibleIsShownRightAfterItsCreationHandler) {
    TTestForm::CreationHandler = [&](TTestForm& self) {
        log.push_back(self.Visible() ? "create while visible" : "create while hidden");
        // Attached during creation so that it is in place before the form is first shown.
        self.OnShow = [&] { log.push_back("show"); };
    };

    auto* visible = MakeForm<TVisibleTestForm>();
    auto* hidden = MakeForm<TTestForm>();

    EXPECT_EQ(
        log, (std::vector<std::string> {"create while hidden", "show", "create while hidden"}));
    EXPECT_TRUE(visible->Visible());
    EXPECT_FALSE(hidden->Visible());
}

TEST_F(PlatformTest, AnErrorInACreationHandlerIsReportedAndTheFormIsStillMadeAndShown) {
    TTestForm::CreationHandler = [](TTestForm& self) {
        self.SetCaption("set before the error");
        throw ERangeError();
        self.SetCaption("never set");
    };
    auto* failed = MakeForm<TVisibleTestForm>();
    TTestForm::CreationHandler = [&](TTestForm&) { log.push_back("next handler ran"); };
    auto* next = MakeForm();

    EXPECT_EQ(ErrorMessages(), std::vector<std::string> {"Range check error."});
    ASSERT_NE(failed, nullptr);
    // The caption shows how far the handler got: the assignment before the throw holds and the one
    // after it never ran.
    EXPECT_EQ(failed->Caption(), "set before the error");
    EXPECT_TRUE(failed->Visible());
    // A form whose creation handler failed still counts as the first one made.
    EXPECT_EQ(Application->MainForm(), failed);
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(log, std::vector<std::string> {"next handler ran"});
}

TEST_F(PlatformTest, ClosingTheMainFormEndsTheProgram) {
    auto* main = MakeForm();
    main->Show();

    WidgetOf(*main).close();

    EXPECT_TRUE(Application->Terminated());
}

TEST_F(PlatformTest, ClosingAnotherFormHidesItAndTheProgramGoesOn) {
    // Made first, so this form takes the role of main form and the next one can close without
    // ending the program.
    MakeForm()->Show();
    auto* other = MakeForm();
    std::vector<TCloseAction> actionsSeen;
    other->OnClose = [&](TCloseAction& action) { actionsSeen.push_back(action); };
    other->Show();

    WidgetOf(*other).close();

    EXPECT_EQ(actionsSeen, std::vector<TCloseAction> {TCloseAction::caHide});
    EXPECT_FALSE(other->Visible());
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(PlatformTest, ACloseHandlerThatAnswersCaNoneKeepsTheFormOpen) {
    auto* main = MakeForm();
    // The action is passed by reference, and overwriting it is how the handler gives its answer.
    // For the main form, caNone also keeps the program from terminating.
    main->OnClose = [](TCloseAction& action) { action = TCloseAction::caNone; };
    auto* other = MakeForm();
    other->OnClose = main->OnClose;
    main->Show();
    other->Show();

    WidgetOf(*other).close();
    WidgetOf(*main).close();

    EXPECT_TRUE(other->Visible());
    EXPECT_TRUE(main->Visible());
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(PlatformTest, RunShowsTheMainFormAndReturnsOnceTerminateIsCalled) {
    auto* main = MakeForm();
    main->OnActivate = [&] { log.push_back("activate"); };
    bool visibleInLoop = false;
    // Has to be queued before Run, which blocks until the loop ends. It therefore sees the main
    // form as it is inside the loop.
    QTimer::singleShot(0, [&] {
        visibleInLoop = main->Visible();
        Application->Terminate();
    });
    // Should Run not return on Terminate, this ends the loop anyway.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);

    Application->Run();

    // A single-shot timer turns inactive once it fires, so a guard still active means Terminate
    // ended the loop, not the 5000 ms fallback.
    EXPECT_TRUE(guard.isActive()) << "Run did not return on Terminate";
    EXPECT_TRUE(visibleInLoop);
    EXPECT_EQ(Application->ActiveForm(), main);
    EXPECT_EQ(log, std::vector<std::string> {"activate"});
}

} // namespace
