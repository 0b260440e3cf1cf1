#include "PlatformFixture.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Graphics.h"
#include "platform/Screen.h"
#include "support/PlayedWindowManager.h"

#include <QApplication>
#include <QImage>
#include <QWindow>

namespace {

// Two windows as the game has them: the start window behind, and a window
// over it that is the one to use (the name entry, help, or the board).
class WindowInUse : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        behind = MakeForm();
        behind->SetBounds(0, 0, 400, 300);
        behindButton = new TButton(*behind);
        behindButton->SetBounds(10, 10, 75, 25);
        behindButton->OnClick = [this] { log.push_back("behind clicked"); };
        behindEdit = new TEdit(*behind);
        behindEdit->SetBounds(10, 50, 60, 21);
        behind->OnClose = [this](TCloseAction&) { log.push_back("behind closed"); };

        front = MakeForm();
        front->SetBounds(50, 50, 200, 100);
        frontButton = new TButton(*front);
        frontButton->SetBounds(10, 10, 75, 25);
        frontButton->OnClick = [this] { log.push_back("front clicked"); };

        behind->Show();
        front->Show();
        Settle();
    }

    // Everything a player can do to the window behind.
    void UseTheWindowBehind() {
        Click(behindButton);
        PressKey(behindButton, Qt::Key_Space);
        TypeText(behindEdit, "7");
        WidgetOf(*behind).close();
        Settle();
    }

    TTestForm* behind = nullptr;
    TButton* behindButton = nullptr;
    TEdit* behindEdit = nullptr;
    TTestForm* front = nullptr;
    TButton* frontButton = nullptr;
};

TEST_F(WindowInUse, IsTheWindowLastBroughtToTheFront) {
    EXPECT_EQ(Application->WindowInUse(), front);
    behind->Show();
    EXPECT_EQ(Application->WindowInUse(), behind);
    behind->Hide();
    EXPECT_EQ(Application->WindowInUse(), front);
}

// Clicks, keys and the close command reach neither a window behind the one
// in use (even an enabled one beside it), nor a disabled window.
TEST_F(WindowInUse, OnlyTheWindowInUseTakesInputAndOnlyWhileItIsEnabled) {
    UseTheWindowBehind();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(behindEdit->Text(), "");
    EXPECT_TRUE(behind->Visible());

    front->SetEnabled(false);
    Click(frontButton);
    EXPECT_TRUE(log.empty());

    front->SetEnabled(true);
    Click(frontButton);
    front->Hide();
    UseTheWindowBehind();
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "front clicked", "behind clicked", "behind clicked", "behind closed"}));
    EXPECT_EQ(behindEdit->Text(), "7");
}

// Taps on a touch screen, which Qt turns into clicks, pass the same gate.
TEST_F(WindowInUse, TapsReachOnlyTheWindowInUse) {
    Tap(behindButton);
    Tap(frontButton);
    EXPECT_EQ(log, std::vector<std::string> {"front clicked"});

    front->Hide();
    Settle();
    Tap(behindButton);
    EXPECT_EQ(log, (std::vector<std::string> {"front clicked", "behind clicked"}));
}

// A window manager raises and focuses a window that is clicked, a disabled
// one too; the window in use takes the focus straight back.
TEST_F(WindowInUse, TakesTheFocusBackFromAnotherWindowOfTheProgram) {
    behind->SetEnabled(false);
    WidgetOf(*behind).activateWindow();
    Settle();
    Settle();
    EXPECT_EQ(QGuiApplication::focusWindow(), WidgetOf(*front).windowHandle());
}

// A disabled window still draws its controls as their own state says.
TEST_F(WindowInUse, ADisabledWindowKeepsItsControlsLooks) {
    const QImage enabledLook = WidgetOf(*behindButton).grab().toImage();
    behind->SetEnabled(false);
    EXPECT_FALSE(behind->Enabled());
    EXPECT_TRUE(behindButton->Enabled());
    EXPECT_EQ(WidgetOf(*behindButton).grab().toImage(), enabledLook);
}

// Some window managers show a minimize button on every window; a window
// whose design has none comes back at once.
TEST_F(WindowInUse, AWindowWithoutAMinimizeBoxComesBackWhenMinimized) {
    behind->SetBorderIcons({false, false, false});
    WidgetOf(*behind).setWindowState(Qt::WindowMinimized);
    Settle();
    EXPECT_FALSE(WidgetOf(*behind).windowState() & Qt::WindowMinimized);
    EXPECT_EQ(Application->WindowInUse(), front);
}

// The bounds given are the outer frame's, once the frame is known as before.
TEST_F(PlatformTest, AWindowsFrameCoversTheBoundsItIsGivenTheFirstTimeAsLater) {
    auto* form = MakeForm();
    form->SetBorderStyle(TBorderStyle::bsSingle);
    form->SetBounds(10, 20, 300, 200);
    form->Show();
    Settle();
    EXPECT_EQ(WidgetOf(*form).frameGeometry(), QRect(10, 20, 300, 200));

    form->SetBounds(30, 40, 320, 210);
    Settle();
    EXPECT_EQ(WidgetOf(*form).frameGeometry(), QRect(30, 40, 320, 210));
    EXPECT_EQ((std::vector<int> {form->Left(), form->Top(), form->Width(), form->Height()}),
        (std::vector<int> {30, 40, 320, 210}));
}

// Under a window manager each window wears a frame of its own: a fixed
// window a thin one, a sizeable one a thicker border to drag.
class UnderAWindowManager : public PlatformTest {
protected:
    static QRect ClientFor(QRect outer, QMargins frame) {
        return QRect(
            outer.topLeft() + QPoint(frame.left(), frame.top()), outer.size().shrunkBy(frame));
    }
    TTestForm* MakeWindow(TBorderStyle style, QRect bounds) {
        auto* form = MakeForm();
        form->SetBorderStyle(style);
        form->SetBorderIcons({false, false, false});
        form->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        return form;
    }
    void ShowFramed(TTestForm* form, QMargins frame) {
        wm.Answer = frame;
        form->Show();
        wm.PutFrame(*form, frame);
        Settle();
    }

    PlayedWindowManager wm;
    const QMargins thin {1, 20, 1, 1};
    const QMargins thick {5, 25, 5, 9};
};

// The first time as later, whatever window was framed before it, a window's
// frame stands on its bounds: its client area is fitted to its own frame.
TEST_F(UnderAWindowManager, EachWindowIsFittedToItsOwnFrame) {
    const QRect winnerBounds(100, 120, 300, 150), helpBounds(50, 60, 400, 300);
    wm.Answer = thin;
    auto* help = MakeWindow(TBorderStyle::bsSingle, helpBounds);
    auto* winner = MakeWindow(TBorderStyle::bsSizeable, winnerBounds);

    // Asked before it is first shown, so it is placed right at once.
    help->Show();
    EXPECT_EQ(WidgetOf(*help).geometry(), ClientFor(helpBounds, thin));
    wm.PutFrame(*help, thin);
    Settle();
    help->Hide();

    ShowFramed(winner, thick);
    EXPECT_EQ(WidgetOf(*winner).geometry(), ClientFor(winnerBounds, thick));
    winner->Hide();

    // Shown again after the thicker frame: still its own.
    help->SetBounds(helpBounds.x(), helpBounds.y(), helpBounds.width(), helpBounds.height());
    help->Show();
    Settle();
    EXPECT_EQ(WidgetOf(*help).geometry(), ClientFor(helpBounds, thin));

    // A window made now takes the frame of its kind until it is framed.
    auto* another = MakeWindow(TBorderStyle::bsSingle, QRect(10, 10, 200, 100));
    EXPECT_EQ(WidgetOf(*another).geometry(), ClientFor(QRect(10, 10, 200, 100), thin));
    auto* sizeable = MakeWindow(TBorderStyle::bsSizeable, QRect(10, 10, 200, 100));
    EXPECT_EQ(WidgetOf(*sizeable).geometry(), ClientFor(QRect(10, 10, 200, 100), thick));
    for (TTestForm* form : {help, winner})
        EXPECT_EQ((QRect(form->Left(), form->Top(), form->Width(), form->Height())),
            form == help ? helpBounds : winnerBounds);
}

// A window manager that changes a window's decoration may leave the client
// area where it is: the client area follows the frame all the same.
TEST_F(UnderAWindowManager, AFrameChangeThatLeavesTheClientAreaReFitsTheWindow) {
    const QRect bounds(40, 30, 320, 240);
    auto* form = MakeWindow(TBorderStyle::bsSingle, bounds);
    ShowFramed(form, thin);
    ASSERT_EQ(WidgetOf(*form).geometry(), ClientFor(bounds, thin));

    wm.PutFrame(*form, thick);
    Settle();
    EXPECT_EQ(WidgetOf(*form).geometry(), ClientFor(bounds, thick));
    EXPECT_EQ((QRect(form->Left(), form->Top(), form->Width(), form->Height())), bounds);
}

// metacity, letting a hidden window go, puts its client area where its
// frame stood: shown again, the window is back on its bounds all the same.
TEST_F(UnderAWindowManager, AWindowShownAgainStandsOnItsBoundsWhereverItWasLeft) {
    const QRect bounds(228, 119, 611, 497);
    const QMargins titleOnly {0, 37, 0, 0};
    wm.Answer = titleOnly;
    auto* help = MakeWindow(TBorderStyle::bsSingle, bounds);
    ShowFramed(help, titleOnly);
    ASSERT_EQ(WidgetOf(*help).geometry(), ClientFor(bounds, titleOnly));

    help->Hide();
    WidgetOf(*help).move(bounds.topLeft());
    help->Show();
    Settle();
    EXPECT_EQ(WidgetOf(*help).geometry(), ClientFor(bounds, titleOnly));
}

// xfwm4 frames a window mapped as large as the work area as a maximized one,
// without borders, and reports its frame wrongly once the window is moved:
// such a window is mapped short and takes its full size once shown.
TEST_F(UnderAWindowManager, AWindowAsLargeAsTheWorkAreaGrowsToItOnlyOnceShown) {
    wm.Area = QRect(0, 30, 1024, 738);
    const QRect area = *wm.Area;
    wm.Answer = thin;
    auto* form = MakeWindow(TBorderStyle::bsSingle, area);
    form->Show();
    ASSERT_FALSE(WidgetOf(*form).windowHandle()->isExposed());
    EXPECT_EQ(WidgetOf(*form).geometry(), ClientFor(area, thin).adjusted(0, 0, -2, -2));
    wm.PutFrame(*form, thin);
    Settle();
    ASSERT_TRUE(WidgetOf(*form).windowHandle()->isExposed());
    EXPECT_EQ(WidgetOf(*form).geometry(), ClientFor(area, thin));

    // Bounds given while it shows are kept exactly.
    form->SetBounds(area.x(), area.y(), area.width(), area.height());
    EXPECT_EQ(WidgetOf(*form).geometry(), ClientFor(area, thin));
}

// kwin does not answer the request for a frame: the windows are designed
// with none. Each window designed by its client area keeps that area once a
// frame is known, the first framed window telling the frame of the others
// before they are shown; a window that covers the screen keeps its bounds.
TEST_F(UnderAWindowManager, WithoutAnAnswerToTheFrameRequestClientAreasKeepTheirDesignedSize) {
    wm.Answer = QMargins();
    const auto design = [this](TBorderStyle style, QSize client) {
        auto* form = MakeForm();
        form->SetBorderStyle(style);
        form->SetBorderIcons({true, false, false});
        form->SetClientSize(client.width(), client.height());
        form->SetCaption(std::to_string(client.width()));
        return form;
    };
    auto* start = MakeForm();
    start->SetWindowState(TWindowState::wsMaximized);
    start->SetClientSize(792, 545);
    const QRect screen(10, 10, 640, 440);
    start->SetBounds(screen.x(), screen.y(), screen.width(), screen.height());
    auto* entry = design(TBorderStyle::bsSingle, {444, 164});
    entry->SetBounds(17, 442, entry->Width(), entry->Height());
    auto* help = design(TBorderStyle::bsSingle, {477, 351});
    help->SetBounds(228, 119, help->Width(), help->Height());
    auto* winner = design(TBorderStyle::bsSizeable, {300, 150});
    auto* board = design(TBorderStyle::bsSingle, {638, 459});
    winner->SetPosition(TPosition::poScreenCenter);

    start->Show();
    wm.PutFrame(*start, thick);
    Settle();
    EXPECT_EQ(QRect(start->Left(), start->Top(), start->Width(), start->Height()), screen);

    const auto expectClientAndBounds = [](TForm* form, QRect client, QMargins frame) {
        SCOPED_TRACE(form->Caption());
        EXPECT_EQ(WidgetOf(*form).geometry(), client);
        EXPECT_EQ(QRect(form->Left(), form->Top(), form->Width(), form->Height()),
            client.marginsAdded(frame));
    };
    // The name entry's decoration is not known yet: the start window's
    // frame is the guess, then its own is followed.
    entry->Show();
    expectClientAndBounds(entry, QRect(QPoint(17, 442) + QPoint(5, 25), QSize(444, 164)), thick);
    wm.PutFrame(*entry, thin);
    Settle();
    expectClientAndBounds(entry, QRect(QPoint(18, 462), QSize(444, 164)), thin);
    entry->Hide();

    // Help has the name entry's decoration: placed right before its frame.
    help->Show();
    expectClientAndBounds(help, QRect(QPoint(229, 139), QSize(477, 351)), thin);
    wm.PutFrame(*help, thin);
    Settle();
    expectClientAndBounds(help, QRect(QPoint(229, 139), QSize(477, 351)), thin);
    help->Hide();

    // Bounds given once a frame is known are outer bounds.
    board->SetBounds(screen.x(), screen.y(), screen.width(), screen.height());
    board->Show();
    wm.PutFrame(*board, thin);
    Settle();
    expectClientAndBounds(board, screen.marginsRemoved(thin), thin);
    board->Hide();

    winner->Show();
    wm.PutFrame(*winner, thick);
    Settle();
    const QSize outer = QSize(300, 150).grownBy(thick);
    const QPoint centred(
        (Screen->Width() - outer.width()) / 2, (Screen->Height() - outer.height()) / 2);
    expectClientAndBounds(
        winner, QRect(centred + QPoint(thick.left(), thick.top()), QSize(300, 150)), thick);
}

// Whatever raises another window of the program over the window in use (a
// task switcher, a click, another program), the window in use comes back on
// top; a rolled-up window comes straight back, the window in use with the
// keyboard.
TEST_F(UnderAWindowManager, TheWindowInUseStaysOnTopAndUnrolled) {
    auto* behind = MakeWindow(TBorderStyle::bsSingle, QRect(0, 0, 400, 300));
    auto* front = MakeWindow(TBorderStyle::bsSingle, QRect(50, 50, 200, 100));
    ShowFramed(behind, thin);
    ShowFramed(front, thin);
    ASSERT_EQ(wm.OnTop(), front);

    wm.RaiseByHand(*behind);
    Settle();
    EXPECT_EQ(wm.OnTop(), front);

    for (TTestForm* form : {front, behind}) {
        wm.RollUp(*form);
        Settle();
        Settle();
        EXPECT_FALSE(wm.RolledUp(*form));
        EXPECT_EQ(wm.OnTop(), front);
        EXPECT_EQ(QGuiApplication::focusWindow(), WidgetOf(*front).windowHandle());
    }

    // Once the window in use is hidden, the one behind it is in use.
    front->Hide();
    wm.RaiseByHand(*behind);
    Settle();
    EXPECT_EQ(wm.OnTop(), behind);
}

// A desktop with a panel reports the rest of the screen as its work area;
// a bare X server reports none, and a task bar's room is kept free.
TEST_F(UnderAWindowManager, WindowsThatCoverTheScreenTakeTheDesktopsWorkArea) {
    Screen->SetSizeForTesting(1024, 768);
    const auto workArea = [] {
        return QRect(Screen->WorkAreaLeft(), Screen->WorkAreaTop(), Screen->WorkAreaWidth(),
            Screen->WorkAreaHeight());
    };
    EXPECT_EQ(workArea(), QRect(0, 0, 1024, 743));
    wm.Area = QRect(0, 30, 1024, 738);
    EXPECT_EQ(workArea(), QRect(0, 30, 1024, 738));
    wm.Area = QRect(48, 0, 976, 768);
    EXPECT_EQ(workArea(), QRect(48, 0, 976, 768));
    Screen->ClearSizeForTesting();
}

// A locked estimate box keeps showing its number, greyed.
TEST_F(PlatformTest, ADisabledEditShowsItsTextGreyed) {
    auto* form = MakeForm();
    auto* edit = new TEdit(*form);
    edit->SetBounds(0, 0, 60, 21);
    edit->SetFont(TFont {"MS Sans Serif", -11, true, clNavy});
    edit->SetText("88");
    form->Show();
    Settle();
    // Navy, or the blue of its smoothed edges; grey has no colour.
    const auto hasNavy = [edit] {
        const QImage image = WidgetOf(*edit).grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.blue() - pixel.red() > 60)
                    return true;
            }
        return false;
    };

    EXPECT_TRUE(hasNavy());
    edit->SetEnabled(false);
    EXPECT_FALSE(hasNavy());
    EXPECT_FALSE(WidgetOf(*edit).grab().toImage().isNull());
}

} // namespace
