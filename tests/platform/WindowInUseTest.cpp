#include "PlatformFixture.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Graphics.h"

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
        behind->close();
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
    behind->activateWindow();
    Settle();
    Settle();
    EXPECT_EQ(QGuiApplication::focusWindow(), front->windowHandle());
}

// A disabled window still draws its controls as their own state says.
TEST_F(WindowInUse, ADisabledWindowKeepsItsControlsLooks) {
    const QImage enabledLook = behindButton->grab().toImage();
    behind->SetEnabled(false);
    EXPECT_FALSE(behind->Enabled());
    EXPECT_TRUE(behindButton->Enabled());
    EXPECT_EQ(behindButton->grab().toImage(), enabledLook);
}

// Some window managers show a minimize button on every window; a window
// whose design has none comes back at once.
TEST_F(WindowInUse, AWindowWithoutAMinimizeBoxComesBackWhenMinimized) {
    behind->SetBorderIcons({false, false, false});
    behind->setWindowState(Qt::WindowMinimized);
    Settle();
    EXPECT_FALSE(behind->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(Application->WindowInUse(), front);
}

// The bounds given are the outer frame's, once the frame is known as before.
TEST_F(PlatformTest, AWindowsFrameCoversTheBoundsItIsGivenTheFirstTimeAsLater) {
    auto* form = MakeForm();
    form->SetBorderStyle(TBorderStyle::bsSingle);
    form->SetBounds(10, 20, 300, 200);
    form->Show();
    Settle();
    EXPECT_EQ(form->frameGeometry(), QRect(10, 20, 300, 200));

    form->SetBounds(30, 40, 320, 210);
    Settle();
    EXPECT_EQ(form->frameGeometry(), QRect(30, 40, 320, 210));
    EXPECT_EQ((std::vector<int> {form->Left(), form->Top(), form->Width(), form->Height()}),
        (std::vector<int> {30, 40, 320, 210}));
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
        const QImage image = edit->grab().toImage();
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
    EXPECT_FALSE(edit->grab().toImage().isNull());
}

} // namespace
