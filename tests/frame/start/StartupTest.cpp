#include "board/tarvek.h"
#include "frame/layout/Scaling.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "support/GameFixture.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <climits>

namespace {

// Watches the windows while the program starts and names each handler as
// its effect shows: a creation handler by the window's font growing to its
// scaled size (the test runs on a screen 1024 pixels wide, where every
// window font goes from 11 to 13 pixels), the start window's show handler
// by its figures being drawn when it comes on screen, and the name entry
// window's activation handler by the start window being disabled.
class StartupTrace : public QObject {
public:
    StartupTrace() { qApp->installEventFilter(this); }
    ~StartupTrace() override { qApp->removeEventFilter(this); }

    std::vector<std::string> handlers;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        TForm* form = watched->isWidgetType() ? FormOf(static_cast<QWidget*>(watched)) : nullptr;
        if (!form)
            return false;
        const std::string name = ClassOf(form);
        if (event->type() == QEvent::FontChange && WidgetOf(*form).font().pixelSize() == 13)
            handlers.push_back(name + ".FormCreate" + (ScaleFactor == 0 ? " at scale 0" : ""));
        if (event->type() == QEvent::Show && form == Form2)
            handlers.push_back(
                Form2->Image1->HasPicture() ? "TForm2.FormShow" : "TForm2 shown bare");
        return false;
    }

private:
    static std::string ClassOf(TForm* form) {
        if (dynamic_cast<TForm1*>(form))
            return "TForm1";
        if (dynamic_cast<TForm2*>(form))
            return "TForm2";
        if (dynamic_cast<TForm3*>(form))
            return "TForm3";
        if (dynamic_cast<TForm4*>(form))
            return "TForm4";
        if (dynamic_cast<TForm5*>(form))
            return "TForm5";
        return "another form";
    }
};

class Startup : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        Form5 = nullptr;
    }

    // Runs the event loop as the program does, until the first round of
    // events has been handled.
    static void RunBriefly() {
        QTimer::singleShot(0, [] { Application->Terminate(); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        Application->Run();
        ASSERT_TRUE(guard.isActive()) << "the event loop did not end on Terminate";
    }
};

TEST_F(Startup, TheHandlersRunInTheFixedOrderAndAllSeeTheLayoutScale) {
    StartupTrace trace;

    StartProgram(1024, 768);
    const auto activate = Form4->OnActivate;
    Form4->OnActivate = [&] {
        trace.handlers.push_back("TForm4.FormActivate");
        activate();
    };
    RunBriefly();

    EXPECT_EQ(trace.handlers,
        (std::vector<std::string> {"TForm4.FormCreate", "TForm2.FormCreate", "TForm2.FormShow",
            "TForm1.FormCreate", "TForm3.FormCreate", "TForm5.FormCreate", "TForm4.FormActivate"}));
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(Startup, OnlyTheStartAndNameEntryWindowsAreOnScreenWithNameEntryInFront) {
    StartProgram(800, 600);
    RunBriefly();

    EXPECT_EQ(Application->MainForm(), Form4);
    EXPECT_EQ(Application->ActiveForm(), Form4);
    EXPECT_TRUE(Form4->Visible());
    EXPECT_TRUE(Form4->Enabled());
    EXPECT_TRUE(Form2->Visible());
    // Maximized by its bounds: a fixed-size window covers the screen less
    // the task bar's 25 pixels, frame included.
    EXPECT_EQ(
        QRect(Form2->Left(), Form2->Top(), Form2->Width(), Form2->Height()), QRect(0, 0, 800, 575));
    EXPECT_EQ(WidgetOf(*Form2).frameGeometry(), QRect(0, 0, 800, 575));
    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(Form3->Visible());
    EXPECT_FALSE(Form5->Visible());
}

TEST_F(Startup, TheStartWindowAndItsButtonsAreLockedUntilTheNamesAreEntered) {
    StartProgram(800, 600);
    RunBriefly();

    EXPECT_FALSE(Form2->Enabled());
    EXPECT_FALSE(Form2->StartButton->Enabled());
    EXPECT_FALSE(Form2->StopButton->Enabled());
    EXPECT_FALSE(Form2->HelpButton->Enabled());
    EXPECT_TRUE(Form4->Edit1->Enabled());
    EXPECT_FALSE(Form4->Edit2->Enabled());
}

TEST_F(Startup, TheBoardIsHiddenAndDisabledAndTheSideWindowsHiddenButEnabled) {
    StartProgram(800, 600);
    RunBriefly();

    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(Form1->Enabled());
    EXPECT_TRUE(Form3->Enabled());
    EXPECT_TRUE(Form5->Enabled());
}

TEST_F(Startup, TheMatchStateHoldsItsStartingValues) {
    StartProgram(800, 600);

    EXPECT_FALSE(Match.GameActive);
    EXPECT_EQ(Match.Angle, 0);
    EXPECT_EQ(Match.Turn, 1);
    EXPECT_FALSE(Match.Confirmed1);
    EXPECT_FALSE(Match.Confirmed2);
    EXPECT_EQ(Match.DegreeSign, "°");
    EXPECT_EQ(Form1->GemetenLabel->Caption(), "");
    EXPECT_FALSE(Form1->GemetenLabel->Visible());
    EXPECT_EQ(Match.Scores, (std::array<std::int32_t, 2> {0, 0}));
}

TEST_F(Startup, TheProgramEndsWhenTheNameEntryWindowIsClosed) {
    StartProgram(800, 600);
    RunBriefly();

    WidgetOf(*Form4).close();

    EXPECT_TRUE(Application->Terminated());
}

struct FailingStart {
    const char* name;
    int screenWidth;
    int screenHeight;
    const char* message;
};

class AnErrorInOneCreationHandler : public Startup,
                                    public ::testing::WithParamInterface<FailingStart> { };

// The error ends that one handler; start-up goes on with the next window.
TEST_P(AnErrorInOneCreationHandler, GivesOneMessageAndStartUpGoesOn) {
    StartProgram(GetParam().screenWidth, GetParam().screenHeight);
    RunBriefly();

    EXPECT_EQ(ErrorMessages(), std::vector<std::string> {GetParam().message});
    EXPECT_NE(Form1, nullptr);
    EXPECT_NE(Form2, nullptr);
    EXPECT_NE(Form3, nullptr);
    EXPECT_NE(Form4, nullptr);
    ASSERT_NE(Form5, nullptr);
    EXPECT_EQ(Application->MainForm(), Form4);
    EXPECT_TRUE(Form4->Visible());
    EXPECT_TRUE(Form2->Visible());
    EXPECT_FALSE(Form2->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, AnErrorInOneCreationHandler,
    ::testing::Values(
        // ScaleToWord takes no negative result: only the help window uses it.
        FailingStart {"NegativeSizesInTheHelpWindow", -800, 600, "Range check error."},
        // The start window's height is the screen's less 25, checked.
        FailingStart {"StartWindowHeightOverflows", 800, INT_MIN, "Integer overflow."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, AHelpWindowThatFailedAtItsFirstStepKeepsItsDesign) {
    StartProgram(-800, 600);

    EXPECT_EQ(Form3->Left(), 178);
    EXPECT_EQ(Form3->Top(), 93);
    EXPECT_EQ(Form3->Font().Size(), 8);
    EXPECT_EQ(Form3->Button1->Width(), 75);
    EXPECT_EQ(Form3->Memo1->Font().Size(), 10);
}

TEST_F(Startup, AStartWindowThatFailedHalfwayKeepsTheStepsBeforeTheFailureOnly) {
    StartProgram(1024, INT_MIN);

    EXPECT_EQ(Form2->Left(), 0);
    EXPECT_EQ(Form2->Top(), 0);
    EXPECT_EQ(Form2->Font().Size(), 8);
    EXPECT_EQ(Form2->Image1->Left(), 584);
    EXPECT_EQ(Form2->Image1->Width(), 120);
    // The board, made after it, is scaled as usual.
    EXPECT_EQ(Form1->Font().Size(), 10);
    EXPECT_EQ(Form1->ScoreLabel1->Font().Size(), 36);
}

} // namespace
