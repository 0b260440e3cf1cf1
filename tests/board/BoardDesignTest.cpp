#include "board/BoardSpeech.h"
#include "board/BoardTest.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "support/DesignTable.h"

#include <QLineEdit>
#include <QSlider>
#include <string>
#include <vector>

namespace {

// The board as the program makes it on an 800 x 600 screen, where the layout
// scale is 1 and every place and size is the designed one; looked at right
// after start-up, before any match.
class BoardDesign : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        StartProgram(800, 600);
    }
};

constexpr bool Enabled = true;
constexpr bool Disabled = false;
constexpr bool Shown = true;
constexpr bool Hidden = false;

TEST_F(BoardDesign, WindowAndControls) {
    const TFont windowFont {"MS Sans Serif", -11, false, clWindowText};
    ExpectWindowDesign(*Form1,
        {" Tarvek schatten", true, "", clBtnFace, windowFont, TWindowState::wsMaximized, 53, 0,
            QSize(638, 459), QSize(), Hidden, Disabled});

    const TFont name {"Times New Roman", -16, true, clRed};
    const TFont score {"Tahoma", -37, true, clRed};
    const TFont mark {"MS Sans Serif", -11, false, clRed};
    const TFont value {"MS Sans Serif", -13, false, clBlack};
    const TFont caption {"MS Sans Serif", -13, false, clWindowText};
    const TFont estimate {"MS Sans Serif", -11, true, clNavy};
    const TFont degree {"Courier New", -16, true, clWindowText};
    const int self = SizesItself;
    const TColor face = clBtnFace;
    const TForm1& b = *Form1;
    // Name, control, caption or text, hint, font, colour, left, top, width,
    // height, enabled, visible. The degree sign has been taken out of
    // GemetenLabel's caption by the time the board is made.
    const std::vector<DesignedControl> controls {
        {"Label1", b.Label1, "Label1", "", name, face, 64, 400, self, self, Enabled, Shown},
        {"Label2", b.Label2, "Label2", "", name, face, 522, 400, self, self, Enabled, Shown},
        {"Label4", b.Label4, "90", "", mark, face, 139, 496, self, self, Enabled, Shown},
        {"Label3", b.Label3, "0", "", mark, face, 62, 496, self, self, Enabled, Shown},
        {"ScoreLabel1", b.ScoreLabel1, "0", "", score, face, 64, 32, self, self, Enabled, Shown},
        {"ScoreLabel2", b.ScoreLabel2, "0", "", score, face, 664, 32, self, self, Enabled, Shown},
        {"Label5", b.Label5, "180", "", mark, face, 214, 496, self, self, Enabled, Shown},
        {"Label6", b.Label6, "0", "", mark, face, 519, 496, self, self, Enabled, Shown},
        {"Label7", b.Label7, "90", "", mark, face, 595, 496, self, self, Enabled, Shown},
        {"Label8", b.Label8, "180", "", mark, face, 671, 496, self, self, Enabled, Shown},
        {"Label9", b.Label9, "", "", windowFont, face, 224, 152, self, self, Enabled, Shown},
        {"GemetenLabel", b.GemetenLabel, "", "", degree, face, 344, 240, self, self, Enabled,
            Hidden},
        {"GemetenLabel1", b.GemetenLabel1, "GemetenLabel1", "", value, face, 112, 88, self, self,
            Enabled, Hidden},
        {"GeschatLabel1", b.GeschatLabel1, "GeschatLabel1", "", value, face, 112, 112, self, self,
            Enabled, Hidden},
        {"Verschillabel1", b.Verschillabel1, "Verschillabel1", "", value, face, 112, 144, self,
            self, Enabled, Hidden},
        {"GemetenLabel2", b.GemetenLabel2, "GemetenLabel2", "", value, face, 704, 88, self, self,
            Enabled, Hidden},
        {"GeschatLabel2", b.GeschatLabel2, "GeschatLabel2", "", value, face, 704, 112, self, self,
            Enabled, Hidden},
        {"Verschillabel2", b.Verschillabel2, "Verschillabel2", "", value, face, 704, 144, self,
            self, Enabled, Hidden},
        {"Label10", b.Label10, "________________", "", windowFont, face, 640, 128, self, self,
            Enabled, Hidden},
        {"Label12", b.Label12, "Gemeten:", "", caption, face, 40, 88, self, self, Enabled, Hidden},
        {"Label13", b.Label13, "Geschat:", "", caption, face, 40, 112, self, self, Enabled, Hidden},
        {"Label14", b.Label14, "Verschil:", "", caption, face, 40, 144, self, self, Enabled,
            Hidden},
        {"Label15", b.Label15, "Gemeten:", "", caption, face, 640, 88, self, self, Enabled, Hidden},
        {"Label16", b.Label16, "Geschat:", "", caption, face, 640, 112, self, self, Enabled,
            Hidden},
        {"Label17", b.Label17, "Verschil:", "", caption, face, 640, 144, self, self, Enabled,
            Hidden},
        {"Label11", b.Label11, "___________________", "", windowFont, face, 40, 128, self, self,
            Enabled, Hidden},
        {"waarschuwinglabel", b.waarschuwinglabel, "Hoek van 1° t/m 180° invullen a.u.b.!", "",
            windowFont, face, 280, 432, self, self, Enabled, Hidden},
        {"Volgendebutton", b.Volgendebutton, "Start", "", windowFont, {}, 333, 472, 65, 49, Enabled,
            Shown},
        // An edit takes the height its font needs; its up-down sits against
        // its right edge, as high as the edit.
        {"Edit1", b.Edit1, "0", "", estimate, {}, 64, 424, 40, self, Enabled, Shown},
        {"UpDown1", b.UpDown1, "", "", {}, {}, 104, 424, 12, b.Edit1->Height(), Enabled, Shown},
        {"UpDown2", b.UpDown2, "", "", {}, {}, 560, 424, 12, b.Edit2->Height(), Enabled, Shown},
        {"Edit2", b.Edit2, "0", "", estimate, {}, 520, 424, 40, self, Enabled, Shown},
        {"Button1", b.Button1, "&Stoppen", "", windowFont, {}, 712, 468, 57, 45, Enabled, Shown},
        {"TrackBar1", b.TrackBar1, "", "", {}, {}, 56, 464, 180, 33, Disabled, Shown},
        {"TrackBar2", b.TrackBar2, "", "", {}, {}, 512, 464, 180, 33, Disabled, Shown},
        {"OK1Button", b.OK1Button, "OK", "", windowFont, {}, 147, 424, 81, 25, Disabled, Shown},
        {"Ok2Button", b.Ok2Button, "OK", "", windowFont, {}, 599, 424, 84, 25, Disabled, Shown},
    };
    ExpectControlDesigns(controls);
    // The up-downs are no tab stops: their edits' arrow keys step them. The
    // board puts the focus on Volgendebutton itself whenever it comes up, so
    // only the round matters, not where it starts.
    EXPECT_EQ(RoundFrom(TabOrderOf(*Form1, controls), "Edit2"),
        (std::vector<std::string> {"Edit2", "Edit1", "Button1", "TrackBar1", "TrackBar2",
            "OK1Button", "Ok2Button", "Volgendebutton"}));
    EXPECT_EQ(Match.DegreeSign, "°");
}

// The settings of the estimate inputs that no caption shows.
TEST_F(BoardDesign, EstimateInputs) {
    const struct {
        const char* Name;
        TEdit* Edit;
        TUpDown* UpDown;
        TTrackBar* Slider;
        int PageSize;
    } sides[] = {
        {"player 1", Form1->Edit1, Form1->UpDown1, Form1->TrackBar1, 8},
        {"player 2", Form1->Edit2, Form1->UpDown2, Form1->TrackBar2, 2},
    };
    for (const auto& side : sides) {
        SCOPED_TRACE(side.Name);
        EXPECT_EQ(WidgetOf<QLineEdit>(*side.Edit).maxLength(), 3);
        EXPECT_EQ(side.UpDown->Min(), 0);
        EXPECT_EQ(side.UpDown->Max(), 180);
        const QSlider& slider = WidgetOf<QSlider>(*side.Slider);
        EXPECT_EQ(slider.orientation(), Qt::Horizontal);
        EXPECT_EQ(slider.minimum(), 0);
        EXPECT_EQ(slider.maximum(), 180);
        EXPECT_EQ(side.Slider->Position(), 0);
        EXPECT_EQ(side.Slider->SelStart(), 0);
        EXPECT_EQ(side.Slider->SelEnd(), 0);
        EXPECT_EQ(slider.tickInterval(), 10);
        EXPECT_EQ(slider.tickPosition(), QSlider::TicksBelow);
        EXPECT_EQ(slider.singleStep(), 1);
        EXPECT_EQ(slider.pageStep(), side.PageSize);
    }
}

// Names are told apart as a reader sees them, in any script: the same
// letters in another case, or with spaces of any kind around them, are one
// name, and the side is added (as a word: a screen reader reads brackets
// out).
TEST(BoardSpeech, CallsPlayersWithTheSameNameInAnyScriptByTheirSide) {
    const struct {
        std::string Name;
        std::string Other;
        std::string Called;
    } cases[] = {
        {"Élise", " éLISE ", "Élise links"},
        {"Ærø", "ærø", "Ærø links"},
        {"Şule", "şULE", "Şule links"},
        {"Ελένη", "ΕΛΈΝΗ", "Ελένη links"},
        {"\u00A0Noor\u3000", "Bram", "Noor"},
        {"Elise", "Élise", "Elise"},
        {" \u00A0", "Bram", "speler links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name + " / " + c.Other);
        EXPECT_EQ(BoardSpeech::PlayerCalled(1, c.Name, c.Other), c.Called);
    }
}

} // namespace
