#include "SideWindowsFixture.h"
#include "board/tarvek.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "windows/Unit2.h"
#include "windows/Unit5.h"

#include <QFontMetrics>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

// The winner window as the board uses it: the board is up, writes the winner
// text and shows the window.
class WinnerWindow : public SideWindowsTest {
protected:
    void StartMatchOnScreen(int screenWidth = 800, int screenHeight = 600) {
        StartRunning(screenWidth, screenHeight);
        ConfirmNames();
        Click(Form2->StartButton);
        Settle();
    }

    static void AnnounceWinner(const std::string& text) {
        Form5->WinnaarLabel->SetCaption(text);
        Form5->Show();
        Settle();
    }

    // The frame's size is not known before a window is first shown, so the
    // centring may be off by the frame's margins, and no more.
    static bool IsCentredOnScreen() {
        const int frame = Form5->Width() - WidgetOf(*Form5).width();
        const int offsetX = 2 * Form5->Left() + Form5->Width() - Screen->Width();
        const int offsetY = 2 * Form5->Top() + Form5->Height() - Screen->Height();
        return std::abs(offsetX) <= frame && std::abs(offsetY) <= frame;
    }
};

struct Dismissal {
    const char* Name;
    std::function<void()> Dismiss;
};

// OK, and the close command that reaches the window although it shows no
// close box, both hand the players back to the start window.
TEST_F(WinnerWindow, LocksTheBoardUntilDismissedThenLeadsBackToTheStartWindow) {
    const Dismissal dismissals[] = {
        {"OK by click", [] { Click(Form5->Button1); }},
        {"OK by key", [] { PressKey(FocusedWidget(), Qt::Key_Space); }},
        {"close command", [] { WidgetOf(*Form5).close(); }},
    };
    for (const Dismissal& dismissal : dismissals) {
        SCOPED_TRACE(dismissal.Name);
        StartMatchOnScreen();
        AnnounceWinner("Speler links heeft gewonnen!");
        EXPECT_FALSE(Form1->Enabled());
        EXPECT_EQ(FocusedControl(), Form5->Button1);

        dismissal.Dismiss();
        Settle();
        EXPECT_FALSE(Form5->Visible());
        EXPECT_TRUE(Form1->Enabled());
        EXPECT_TRUE(Form2->Enabled());
        EXPECT_EQ(Application->ActiveForm(), Form2);
        EXPECT_FALSE(Application->Terminated());
        Application->DestroyForms();
    }
}

TEST_F(WinnerWindow, IsCentredTheFirstTimeAndLeftWhereItWasLater) {
    StartMatchOnScreen(1024, 768);
    AnnounceWinner("Speler links heeft gewonnen!");
    EXPECT_TRUE(IsCentredOnScreen());
    Click(Form5->Button1);

    Form5->SetLeft(40);
    Form5->SetTop(50);
    AnnounceWinner("Speler rechts heeft gewonnen!");
    EXPECT_EQ(Form5->Left(), 40);
    EXPECT_EQ(Form5->Top(), 50);
}

struct WinnerText {
    int ScreenWidth;
    const char* Text;
};

void PrintTo(const WinnerText& winner, std::ostream* out) {
    *out << winner.ScreenWidth << " pixels wide, \"" << winner.Text << '"';
}

class WinnerTextFits : public WinnerWindow, public ::testing::WithParamInterface<WinnerText> { };

// Whatever the name, the whole text lies inside the window, the window on
// the screen, and OK below the text, near the middle.
TEST_P(WinnerTextFits, TheWholeWinnerTextShows) {
    StartMatchOnScreen(GetParam().ScreenWidth, 600);
    const QString text = QString::fromUtf8(GetParam().Text);
    AnnounceWinner(text.toStdString());

    const TLabel& label = *Form5->WinnaarLabel;
    EXPECT_GE(label.Width(), QFontMetrics(WidgetOf(label).font()).horizontalAdvance(text));
    EXPECT_LE(label.Left() + label.Width(), WidgetOf(*Form5).width() - label.Left());
    EXPECT_GE(Form5->Left(), 0);
    EXPECT_LE(Form5->Left() + Form5->Width(), Screen->Width());
    EXPECT_TRUE(IsCentredOnScreen());
    const TButton& ok = *Form5->Button1;
    EXPECT_GE(ok.Left(), 0);
    EXPECT_LE(ok.Left() + ok.Width(), WidgetOf(*Form5).width());
    EXPECT_GE(ok.Top(), label.Top() + label.Height());
    // OK stays under the middle of the window, as designed (4 pixels off it).
    EXPECT_NEAR(ok.Left() + ok.Width() / 2, WidgetOf(*Form5).width() / 2, ok.Width() / 8);
}

INSTANTIATE_TEST_SUITE_P(Names, WinnerTextFits,
    ::testing::Values(WinnerText {800, "Speler links heeft gewonnen!"},
        WinnerText {800, "Alexander-Christiaan heeft gewonnen!"},
        WinnerText {1024, "Alexander-Christiaan heeft gewonnen!"},
        WinnerText {800, "WWWWWWWWWWWWWWWWWWWW heeft gewonnen!"},
        WinnerText {1024, "王王王王王王王王王王王王王王王王王王王王 heeft gewonnen!"}));

TEST_F(WinnerWindow, KeepsItsDesignedLayoutForAShortName) {
    StartMatchOnScreen(800, 600);
    const int designedWidth = Form5->Width();
    AnnounceWinner("Speler links heeft gewonnen!");
    EXPECT_EQ(Form5->Width(), designedWidth);
    EXPECT_EQ(Form5->Button1->Left(), 230);
    EXPECT_EQ(Form5->WinnaarLabel->Font().Height, -32);
}

// A long name widens the window about its centre, and a short one later
// brings it back to its designed width about the same centre.
TEST_F(WinnerWindow, WidensForALongNameAndNarrowsAgainForAShortOne) {
    StartMatchOnScreen(1024, 768);
    const int designedWidth = Form5->Width();
    AnnounceWinner("Alexander-Christiaan heeft gewonnen!");
    EXPECT_GT(Form5->Width(), designedWidth);
    const int centre = Form5->Left() + Form5->Width() / 2;
    Click(Form5->Button1);

    AnnounceWinner("Speler links heeft gewonnen!");
    EXPECT_EQ(Form5->Width(), designedWidth);
    EXPECT_NEAR(Form5->Left() + Form5->Width() / 2, centre, 1);
}

} // namespace
