#include "board/BoardRound.h"
#include "board/BoardTest.h"
#include "board/Figure.h"
#include "board/tarvek.h"
#include "frame/start/CommandLine.h"
#include "match/MatchState.h"
#include "support/RulesForTests.h"
#include "windows/Unit2.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string Warning = "Hoek van 1° t/m 180° invullen a.u.b.!";

TEST_F(BoardRound, RunsFromStartThroughBothEstimatesToVolgende) {
    EXPECT_EQ(Form1->Volgendebutton->Caption(), "Start");
    StartRound();
    ASSERT_GE(Match.Angle, 5);
    EXPECT_EQ(FocusedControl(), Player(1).Edit);
    EXPECT_FALSE(Form1->Volgendebutton->Enabled());
    // Pinned so the result lines are known; the figure drawn is the drawn one.
    Match.Angle = 135;

    Confirm("100");
    EXPECT_EQ(FocusedControl(), Player(2).Edit);
    EXPECT_FALSE(Player(1).Edit->Enabled());
    TypeIntoFocus("135"); // replaces the "0"
    Click(Player(2).Ok);
    Settle();

    EXPECT_EQ(Form1->Volgendebutton->Caption(), "volgende");
    EXPECT_TRUE(Form1->Volgendebutton->Enabled());
    EXPECT_EQ(FocusedControl(), Form1->Volgendebutton);
    EXPECT_TRUE(Form1->Button1->Enabled());
    const std::vector<std::string> resultLines {
        Player(1).Measured->Caption(),
        Player(1).Estimated->Caption(),
        Player(1).Difference->Caption(),
        Player(2).Measured->Caption(),
        Player(2).Estimated->Caption(),
        Player(2).Difference->Caption(),
    };
    EXPECT_EQ(
        resultLines, (std::vector<std::string> {"135°", "100°", "  35°", "135°", "135°", "  0°"}));
    EXPECT_TRUE(Player(1).Measured->Visible());
    EXPECT_TRUE(Form1->Label17->Visible());
    EXPECT_EQ(Player(1).Score->Caption(), "0");
    EXPECT_EQ(Player(2).Score->Caption(), std::to_string(Match.Rules.ExactPoints));
    EXPECT_TRUE(ErrorMessages().empty());

    // Player 2 confirmed last, so player 2 opens the next round.
    StartRound();
    EXPECT_EQ(FocusedControl(), Player(2).Edit);
    EXPECT_FALSE(Player(1).Measured->Visible());
    EXPECT_EQ(Player(1).Edit->Text(), "0");
}

TEST(ResultLines, PadNumbersBelowOneHundredWithTwoSpaces) {
    Match.DegreeSign = "°";
    const struct {
        int Number;
        const char* Line;
    } cases[]
        = {{0, "  0°"}, {7, "  7°"}, {45, "  45°"}, {99, "  99°"}, {100, "100°"}, {135, "135°"}};
    for (const auto& c : cases)
        EXPECT_EQ(ResultLine(c.Number), c.Line) << c.Number;
    Match = MatchState {};
}

// A refused estimate costs nothing: a beep, the warning, and the same
// player goes on; an emptied box is refused the same way, without an error box.
TEST_F(BoardRound, RefusesZeroTooLargeAndEmptyEstimatesWithABeepAndTheWarning) {
    const struct {
        const char* Typed;
        bool ByEnter;
    } cases[] = {{"0", false}, {"181", true}, {"", false}, {"", true}};
    StartRound();
    int beeps = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.Typed + (c.ByEnter ? "' Enter" : "' OK"));
        Retype(Player(1).Edit, c.Typed);
        if (c.ByEnter)
            PressEnter(Player(1).Edit);
        else
            Click(Player(1).Ok);

        EXPECT_EQ(Beeps(), ++beeps);
        EXPECT_TRUE(Form1->waarschuwinglabel->Visible());
        EXPECT_EQ(Form1->waarschuwinglabel->Caption(), Warning);
        EXPECT_EQ(Player(1).Edit->Text(), c.Typed);
        EXPECT_FALSE(Match.Confirmed1);
        EXPECT_TRUE(Player(1).Edit->Enabled());
        EXPECT_FALSE(Player(2).Edit->Enabled());
    }
    EXPECT_TRUE(ErrorMessages().empty());

    Retype(Player(1).Edit, "90");
    Click(Player(1).Ok);
    EXPECT_FALSE(Form1->waarschuwinglabel->Visible());
    EXPECT_TRUE(Match.Confirmed1);
}

TEST_F(BoardRound, TakesLeadingZerosAsThePlainNumber) {
    StartRound();

    Confirm("007");

    EXPECT_TRUE(Match.Confirmed1);
    EXPECT_EQ(Player(1).Edit->Text(), "7");
    EXPECT_EQ(Player(1).Slider->Position(), 7);
}

TEST_F(BoardRound, TurnsTheBoxToZeroAtALetterAndStopsAtThreeCharacters) {
    StartRound();
    TypeIntoFocus("4");
    EXPECT_EQ(Player(1).Edit->Text(), "4");

    TypeIntoFocus("a");
    EXPECT_EQ(Player(1).Edit->Text(), "0");

    TypeIntoFocus("1234");
    EXPECT_EQ(Player(1).Edit->Text(), "012");
}

TEST_F(BoardRound, UpDownStepsTheBoxAndLeavesTheSliderOneStepBehind) {
    StartRound();
    Retype(FocusedWidget(), "45");

    PressKey(FocusedWidget(), Qt::Key_Up);
    PressKey(FocusedWidget(), Qt::Key_Up);

    EXPECT_EQ(Player(1).Edit->Text(), "47");
    EXPECT_EQ(Player(1).Slider->Position(), 46);
}

TEST_F(BoardRound, UpDownOnAnEmptyBoxStepsFromZeroWithoutAnErrorBox) {
    StartRound();
    Player(1).Slider->SetPosition(30);
    Retype(Player(1).Edit, "");
    ASSERT_EQ(Player(1).Edit->Text(), "");

    PressKey(Player(1).Edit, Qt::Key_Up);

    EXPECT_EQ(Player(1).Edit->Text(), "1");
    EXPECT_EQ(Player(1).Slider->Position(), 0);
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(BoardRound, SliderWritesTheBoxAndOkLocksItAndHandsOverToPlayerTwo) {
    StartRound();

    WidgetOf<QSlider>(*Player(1).Slider).setSliderPosition(60); // as a drag does
    EXPECT_EQ(Player(1).Edit->Text(), "60");
    EXPECT_EQ(Player(1).Slider->SelEnd(), 60);

    Click(Player(1).Ok);
    Settle();

    EXPECT_EQ(Player(1).Slider->Position(), 60);
    EXPECT_EQ(Player(1).Slider->SelEnd(), 0);
    EXPECT_FALSE(Player(1).Edit->Enabled());
    EXPECT_FALSE(Player(1).Slider->Enabled());
    EXPECT_FALSE(Player(1).Ok->Enabled());
    EXPECT_EQ(FocusedControl(), Player(2).Edit);
    // The "0" is not selected (a screen reader would say the selection
    // instead of the box); the first digit typed takes its place.
    EXPECT_FALSE(WidgetOf<QLineEdit>(*Player(2).Edit).hasSelectedText());
    TypeIntoFocus("7");
    EXPECT_EQ(Player(2).Edit->Text(), "7");
}

TEST_F(BoardRound, StopWhilePlayerTwoEntersLeavesPlayerTwoToOpenTheNextMatch) {
    StartRound();
    Confirm(Off(0));
    ASSERT_EQ(FocusedControl(), Player(2).Edit);
    ASSERT_GT(FigurePixels(), 0);

    Click(Form1->Button1);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form2->Visible());
    EXPECT_FALSE(Match.GameActive);
    EXPECT_EQ(Match.Angle, 0);

    StartMatchOnBoard();
    Settle();
    EXPECT_EQ(Form1->Volgendebutton->Caption(), "Start");
    EXPECT_EQ(Player(1).Score->Caption(), "0");
    for (int p : {1, 2}) {
        EXPECT_EQ(Player(p).Edit->Text(), "0");
        EXPECT_FALSE(Player(p).Edit->Enabled());
    }
    // Brought up again, the board is painted from scratch: the old figure is gone.
    EXPECT_EQ(FigurePixels(), 0);
    // Still enabled from the stopped match, but the box holds a locked "0".
    EXPECT_TRUE(Player(2).Slider->Enabled());
    ASSERT_TRUE(Player(2).Ok->Enabled());
    const int beeps = Beeps();
    Click(Player(2).Ok);
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_TRUE(Form1->waarschuwinglabel->Visible());

    StartRound();
    EXPECT_EQ(FocusedControl(), Player(2).Edit);
}

TEST_F(BoardRound, PlaysToAWinnerAndWritesTheWinnerTextIntoTheWinnerWindow) {
    Match.Names = {"Anna", "Bram"};
    // Player 2 scores an exact estimate's points a round, player 1 nothing.
    const int rounds = ExactRoundsToWin(Match.Rules);
    for (int round = 1; round <= rounds && !Match.MatchDecided; ++round) {
        SCOPED_TRACE(round);
        StartRound();
        const bool player1First = FocusedControl() == Player(1).Edit;
        const std::string player1 = FarOff();
        Confirm(player1First ? player1 : Off(0));
        Confirm(player1First ? Off(0) : player1);
        EXPECT_EQ(Match.MatchDecided, round == rounds);
    }

    EXPECT_EQ(Form5->WinnaarLabel->Caption(), "Bram heeft gewonnen!");
    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(Player(2).Score->Caption(), std::to_string(rounds * Match.Rules.ExactPoints));
    EXPECT_FALSE(Match.GameActive);
    // The winner window takes the focus; the board it locks gives none to
    // its Stop button, which would be read as unavailable before the winner.
    EXPECT_FALSE(Form1->Button1->Focused());
    EXPECT_TRUE(Form1->Volgendebutton->Enabled());
    EXPECT_TRUE(ErrorMessages().empty());
}

// Each point counts up with a beep and a 100 ms pause, player 1 first; a
// player who scores nothing keeps the label as it is and hears nothing.
TEST_F(BoardRound, CountsEachPointUpWithABeepAndAPause) {
    const struct {
        int Totals[2];
        int Off[2]; // -1: an estimate that scores nothing
    } cases[] = {
        {{100, 0}, {2, -1}},
        {{0, 40}, {-1, 0}},
        {{7, 9}, {-1, -1}},
        {{30, 50}, {19, 10}},
    };
    const auto points = [](int off) { return off < 0 ? 0 : Match.Rules.ExactPoints - off; };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Totals[0]) + "/" + std::to_string(c.Totals[1]));
        StartMatchOnBoard();
        Settle();
        StartRound();
        Match.Scores = {c.Totals[0], c.Totals[1]};
        const int first = FocusedControl() == Player(1).Edit ? 0 : 1;
        const auto estimate = [&](int i) { return c.Off[i] < 0 ? FarOff() : Off(c.Off[i]); };
        const int beepsBefore = Beeps();
        Clock().ClearWaits();

        Confirm(estimate(first));
        Confirm(estimate(1 - first));

        // A player who scores nothing keeps the label as it is: the match's 0.
        const auto label = [&](int i) {
            return points(c.Off[i]) > 0 ? std::to_string(c.Totals[i] + points(c.Off[i])) : "0";
        };
        const int beeps = points(c.Off[0]) + points(c.Off[1]);
        EXPECT_EQ(Player(1).Score->Caption(), label(0));
        EXPECT_EQ(Player(2).Score->Caption(), label(1));
        EXPECT_EQ(Beeps() - beepsBefore, beeps);
        // The sweep waits once before its steps and once per step; the rest
        // is the count-up.
        const auto& waits = Clock().WaitsMs();
        ASSERT_EQ(waits.size(), Match.Angle + 2u + beeps);
        EXPECT_EQ(std::vector<std::uint64_t>(waits.end() - beeps, waits.end()),
            std::vector<std::uint64_t>(beeps, 100));
    }
}

// Started with --stil for a quiet classroom, the game sounds no beep at
// all, neither at a refused estimate nor while the points count up, and
// plays the same otherwise: the warning, the points and their pace.
TEST_F(BoardRound, StartedQuietItPlaysAWholeScoredRoundWithoutABeep) {
    // A refused estimate, then an exact one and one 3 degrees off.
    const int exact = MatchRules {}.ExactPoints;
    const int points = exact + exact - 3;
    const struct {
        QStringList Arguments;
        int Beeps;
    } cases[] = {
        {{"tarvek2000"}, 1 + points},
        {{"tarvek2000", "--stil"}, 0},
        {{"tarvek2000", "--geluid", "uit"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const CommandLine commandLine = ReadCommandLine(c.Arguments);
        ASSERT_FALSE(commandLine.ExitCode);
        std::vector<SettingsProblem> problems;
        ApplySettings(LoadSettings(commandLine.Given, {}, problems));
        StartMatchOnBoard();
        Settle();
        StartRound();
        const PlayerSide& first = FocusedControl() == Player(1).Edit ? Player(1) : Player(2);
        const int beepsBefore = Beeps();
        Clock().ClearWaits();

        Confirm("0");
        EXPECT_TRUE(Form1->waarschuwinglabel->Visible());
        Confirm(Off(0));
        Confirm(Off(3));

        EXPECT_EQ(Beeps() - beepsBefore, c.Beeps);
        EXPECT_EQ(first.Score->Caption(), std::to_string(exact));
        EXPECT_EQ(Form1->OtherSide(first).Score->Caption(), std::to_string(exact - 3));
        const auto& waits = Clock().WaitsMs();
        ASSERT_EQ(waits.size(), Match.Angle + 2u + points);
        EXPECT_EQ(std::vector<std::uint64_t>(waits.end() - points, waits.end()),
            std::vector<std::uint64_t>(points, 100));
    }
}

// Which inputs take input in each state of the board; F is enabled and
// focused, E enabled, . disabled. The up-downs follow their edit boxes.
TEST_F(BoardRound, EnablesOnlyTheInputsOfTheStateItIsIn) {
    const char* const states[] = {"ready", "player 1 enters", "player 2 enters", "measuring",
        "counting", "between rounds", "decided"};
    const struct {
        const char* Name;
        TControl* Control;
        const char* InEachState;
    } table[] = {
        {"Volgendebutton", Form1->Volgendebutton, "F....FE"},
        {"Edit1", Form1->Edit1, ".F....."},
        {"UpDown1", Form1->UpDown1, ".E....."},
        {"TrackBar1", Form1->TrackBar1, ".E....."},
        {"OK1Button", Form1->OK1Button, ".E....."},
        {"Edit2", Form1->Edit2, "..F...."},
        {"UpDown2", Form1->UpDown2, "..E...."},
        {"TrackBar2", Form1->TrackBar2, "..E...."},
        {"Ok2Button", Form1->Ok2Button, "..E...."},
        // Decided, the winner window has the focus: the board's Stop button,
        // locked behind it, does not take it.
        {"Button1", Form1->Button1, "EEE..EE"},
    };
    std::map<std::string, std::string> seen;
    const auto look = [&](const std::string& state) {
        std::string column;
        for (const auto& row : table)
            column += !row.Control->Enabled() ? '.' : row.Control->Focused() ? 'F' : 'E';
        if (seen.contains(state) && seen[state] != column)
            ADD_FAILURE() << state << " changed from " << seen[state] << " to " << column;
        seen[state] = column;
    };
    // Measuring and counting are seen from inside the waits.
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout,
        [&] { look(Player(1).Measured->Visible() ? "counting" : "measuring"); });

    look("ready");
    StartRound();
    look("player 1 enters");
    Confirm(Off(0));
    look("player 2 enters");
    watcher.start();
    Retype(FocusedWidget(), Off(0));
    EnterIntoFocus();
    watcher.stop();
    look("between rounds");
    Match.Scores = {FromTarget(Match.Rules, -10), FromTarget(Match.Rules, -10)};
    StartRound();
    Confirm(Off(0));
    Confirm(FarOff());
    ASSERT_TRUE(Match.MatchDecided);
    look("decided");

    for (std::size_t s = 0; s < std::size(states); ++s) {
        SCOPED_TRACE(states[s]);
        ASSERT_TRUE(seen.contains(states[s]));
        for (std::size_t r = 0; r < std::size(table); ++r)
            EXPECT_EQ(seen[states[s]][r], table[r].InEachState[s]) << table[r].Name;
    }
}

// The close command is the Stop button while that button can be pressed
// and does nothing while the protractor runs.
TEST_F(BoardRound, CloseCommandStopsTheMatchOnlyWhileStopIsEnabled) {
    StartRound();
    Confirm(Off(0));
    bool visibleAfterClose = false;
    QTimer::singleShot(0, [&] {
        WidgetOf(*Form1).close();
        visibleAfterClose = Form1->Visible();
    });

    Confirm(Off(0));

    EXPECT_TRUE(visibleAfterClose);
    EXPECT_TRUE(Form1->Visible());
    EXPECT_TRUE(Match.GameActive);
    EXPECT_EQ(Match.Scores[0] + Match.Scores[1], 2 * Match.Rules.ExactPoints);

    WidgetOf(*Form1).close();
    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(Match.GameActive);
    EXPECT_EQ(Match.Angle, 0);
    EXPECT_TRUE(Form2->Visible());
}

TEST_F(BoardRound, ProtractorPixelsSurviveARepaintOfTheBoard) {
    StartRound();
    Match.Angle = 30;
    Match.BaseDirection = 40;
    Confirm(Off(0));
    Confirm(Off(0));
    // Halfway along the arc, 15 degrees from either leg.
    const CanvasPoint arc = PointAt(HeldHeadingOf(55), LegFraction(1.0L));
    const QColor red = ToQColor(clRed);
    ASSERT_EQ(WidgetOf(*Form1).grab().toImage().pixelColor(arc.X, arc.Y), red);

    WidgetOf(*Form1).repaint();

    EXPECT_EQ(WidgetOf(*Form1).grab().toImage().pixelColor(arc.X, arc.Y), red);
}

} // namespace
