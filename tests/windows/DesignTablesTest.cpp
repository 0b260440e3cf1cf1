#include "board/tarvek.h"
#include "support/DesignTable.h"
#include "support/GameFixture.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>
#include <vector>

namespace {

// The side windows as the program makes them on an 800 x 600 screen, where
// the layout scale is 1 and every place and size is the designed one. They
// are looked at right after start-up, before the name entry window is up.
class SideWindowDesigns : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram(800, 600);
    }
};

const TFont WindowFont {"MS Sans Serif", -11, false, clWindowText};
constexpr bool Enabled = true;
constexpr bool Disabled = false;
constexpr bool Shown = true;
constexpr bool Hidden = false;

TEST_F(SideWindowDesigns, NameEntryWindow) {
    ExpectWindowDesign(*Form4,
        {" Vul je naam in en druk op ENTER", true, "", clAqua, WindowFont, TWindowState::wsNormal,
            13, 345, QSize(444, 164), QSize(), Hidden, Enabled});

    // Name, control, caption or text, hint, font, colour, left, top, width,
    // height, enabled, visible.
    const std::vector<DesignedControl> controls {
        {"Label1", Form4->Label1, "Speler 1, vul je naam in:", "", WindowFont, clAqua, 56, 40,
            SizesItself, SizesItself, Enabled, Shown},
        {"Label2", Form4->Label2, "Speler 2, vul je naam in:", "", WindowFont, clAqua, 56, 88,
            SizesItself, SizesItself, Enabled, Shown},
        {"Edit1", Form4->Edit1, "Speler links", "", WindowFont, {}, 208, 40, 150, SizesItself,
            Enabled, Shown},
        {"Edit2", Form4->Edit2, "Speler rechts", "", WindowFont, {}, 208, 80, 150, SizesItself,
            Disabled, Shown},
    };
    ExpectControlDesigns(controls);
    EXPECT_EQ(TabOrderOf(*Form4, controls), (std::vector<std::string> {"Edit1", "Edit2"}));
    EXPECT_EQ(WidgetOf<QLineEdit>(*Form4->Edit1).maxLength(), 20);
    EXPECT_EQ(WidgetOf<QLineEdit>(*Form4->Edit2).maxLength(), 20);
}

TEST_F(SideWindowDesigns, StartWindow) {
    // Its own bounds come from the screen: all of it but 25 pixels at the bottom.
    ExpectWindowDesign(*Form2,
        {" Tarvek Schatten", true, "", clAqua, WindowFont, TWindowState::wsMaximized, 0, 0, QSize(),
            QSize(800, 575), Shown, Enabled});

    const TFont titleFont {"Tahoma", -32, true, clRed};
    const std::vector<DesignedControl> controls {
        {"Panel1", Form2->Panel1, "Tarvek", "Jullie moeten in dit programma hoeken schatten.",
            titleFont, clYellow, 32, 80, 361, 137, Enabled, Shown},
        {"Label6", Form2->Label6, "Scherpe hoek: 0° < hoek < 90°",
            "Een scherpe hoek is kleiner dan 90 graden.", WindowFont, clAqua, 440, 112, SizesItself,
            SizesItself, Enabled, Shown},
        {"Label7", Form2->Label7, "Rechte hoek = 90°", "Een rechte hoek is 90 graden.", WindowFont,
            clAqua, 440, 248, SizesItself, SizesItself, Enabled, Shown},
        {"Label8", Form2->Label8, "Stompe hoek: 90° < hoek < 180°",
            "Een stompe hoek is groter dan 90 graden.", WindowFont, clAqua, 440, 384, SizesItself,
            SizesItself, Enabled, Shown},
        {"Image1", Form2->Image1, "", "", {}, {}, 584, 56, 120, 120, Enabled, Shown},
        {"Image2", Form2->Image2, "", "", {}, {}, 584, 184, 120, 120, Enabled, Shown},
        {"Image3", Form2->Image3, "", "", {}, {}, 584, 312, 120, 120, Enabled, Shown},
        {"HelpButton", Form2->HelpButton, "Help", "", WindowFont, {}, 712, 432, 75, 25, Disabled,
            Shown},
        {"StartButton", Form2->StartButton, "Beginnen", "", WindowFont, {}, 712, 472, 75, 25,
            Disabled, Shown},
        {"StopButton", Form2->StopButton, "Stoppen", "", WindowFont, {}, 712, 512, 75, 25, Disabled,
            Shown},
    };
    ExpectControlDesigns(controls);
    // The title panel has its place in the order, but Tab does not stop at it.
    EXPECT_EQ(TabOrderOf(*Form2, controls),
        (std::vector<std::string> {"StartButton", "StopButton", "HelpButton"}));
    EXPECT_EQ(WidgetOf(*Form2).toolTip(), "");
}

TEST_F(SideWindowDesigns, HelpWindow) {
    ExpectWindowDesign(*Form3,
        {" Tarvek - Help", true, "close box", clSilver, WindowFont, TWindowState::wsNormal, 178, 93,
            QSize(477, 351), QSize(), Hidden, Enabled});

    // The memo's fifteen lines are the help text, checked where it is shown.
    const std::vector<DesignedControl> controls {
        {"Memo1", Form3->Memo1, "", "", TFont {"MS Sans Serif", -13, true, clNavy}, 12972789, 33,
            21, 411, 281, Enabled, Shown},
        {"Button1", Form3->Button1, "Sluiten", "", WindowFont, {}, 201, 312, 75, 25, Enabled,
            Shown},
    };
    ExpectControlDesigns(controls);
    EXPECT_EQ(TabOrderOf(*Form3, controls), (std::vector<std::string> {"Memo1", "Button1"}));
    const QPlainTextEdit& memo = WidgetOf<QPlainTextEdit>(*Form3->Memo1);
    EXPECT_TRUE(memo.isReadOnly());
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(SideWindowDesigns, WinnerWindow) {
    // Its place until it is first shown, which centres it on the screen.
    ExpectWindowDesign(*Form5,
        {" Winnaar", false, "", clBtnFace, WindowFont, TWindowState::wsNormal, 121, 113, QSize(),
            QSize(544, 172), Hidden, Enabled});

    const std::vector<DesignedControl> controls {
        {"WinnaarLabel", Form5->WinnaarLabel, "winnaarlabel", "",
            TFont {"Times New Roman", -32, true, clWindowText}, clBtnFace, 24, 45, SizesItself,
            SizesItself, Enabled, Shown},
        {"Button1", Form5->Button1, "OK", "", WindowFont, {}, 230, 104, 75, 25, Enabled, Shown},
    };
    ExpectControlDesigns(controls);
    EXPECT_EQ(TabOrderOf(*Form5, controls), (std::vector<std::string> {"Button1"}));
}

} // namespace
