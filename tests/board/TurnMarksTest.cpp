#include "board/BoardRound.h"
#include "frame/layout/Scaling.h"
#include "frame/start/CommandLine.h"
#include "frame/start/Settings.h"
#include "platform/Application.h"
#include "platform/qt/FocusRing.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <array>

namespace {

QImage Shown(const TControl& control) {
    return WidgetOf(control).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Which players the board marks as having the turn: a player's name lit up
// yellow and a thick red frame round their estimate box, both at once.
std::vector<int> MarkedPlayers() {
    std::vector<int> marked;
    for (int player : {1, 2}) {
        const TLabel& name = player == 1 ? *Form1->Label1 : *Form1->Label2;
        const QImage label = Shown(name);
        int yellow = 0;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                yellow += label.pixelColor(x, y) == ToQColor(clYellow);
        const bool lit = yellow > label.width() * label.height() / 2;

        const QImage box = Shown(*Form1->Side(static_cast<std::uint8_t>(player)).Edit);
        const int middle = box.height() / 2;
        const int frame = RunOf(box, ToQColor(clRed), 0, middle, +1);
        EXPECT_EQ(lit, frame > 0) << "player " << player << " is marked by halves";
        if (lit)
            EXPECT_EQ(frame, MarkWidth()) << "player " << player;
        if (lit && frame > 0)
            marked.push_back(player);
    }
    return marked;
}

class TurnMarks : public BoardRound {
protected:
    static std::vector<int> Only(int player) { return {player}; }
};

// The mark follows the turn through a round, whichever control has the
// focus, is gone while the round is measured and between rounds, and
// after a Stop the next match starts unmarked.
TEST_F(TurnMarks, MarkThePlayerWhoseTurnItIsThroughRoundsAStopAndANewMatch) {
    EXPECT_TRUE(MarkedPlayers().empty());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        StartRound();
        const int first = Match.Turn;
        const int second = first == 1 ? 2 : 1;
        EXPECT_EQ(MarkedPlayers(), Only(first));
        // The mark stays with the player, not with the focus.
        Player(first).Ok->SetFocus();
        Settle();
        EXPECT_EQ(MarkedPlayers(), Only(first));
        Player(first).Edit->SetFocus();
        Confirm(Off(4));
        EXPECT_EQ(MarkedPlayers(), Only(second));
        Confirm(Off(7));
        EXPECT_TRUE(MarkedPlayers().empty());
    }

    StartRound();
    const int opener = Match.Turn;
    Click(Form1->Button1);
    Settle();
    StartMatchOnBoard();
    Settle();
    EXPECT_TRUE(MarkedPlayers().empty());
    StartRound();
    EXPECT_EQ(Match.Turn, opener);
    EXPECT_EQ(MarkedPlayers(), Only(opener));
}

// How thick the focus ring is where it crosses the middle row of the
// focused control, from the left and from the right, in device pixels:
// inside an estimate box's red frame while the box has the turn, and
// inside the thin frame of a memo, whose text area carries the ring.
std::pair<int, int> RingAcross(const TControl& control) {
    const QImage image = Shown(control);
    const int middle = image.height() / 2;
    const int frame = RunOf(image, ToQColor(clRed), 0, middle, +1);
    const auto from = [&](int edge, int step) {
        int x = edge + step * frame;
        for (int thin = 0; thin < 3 && image.pixelColor(x, middle) != FocusRingColor; ++thin)
            x += step;
        return RunOf(image, FocusRingColor, x, middle, step);
    };
    return {from(0, +1), from(image.width() - 1, -1)};
}

class FocusRing : public BoardTest {
protected:
    void Expect(TControl& control, int width) {
        control.SetFocus();
        Settle();
        ASSERT_EQ(FocusedControl(), &control);
        EXPECT_EQ(RingAcross(control), std::make_pair(width, width));
    }
};

// The keyboard focus is a ring as thick, relative to the screen, as a
// mark must be to be seen from the back of a classroom, on every kind of
// control that takes the focus; a control without the focus has none.
TEST_F(FocusRing, IsAThickRingThatGrowsWithTheScreenOnEveryControlThatTakesTheFocus) {
    const struct {
        int Width;
        int Height;
        int Ring; // device pixels
    } screens[] = {{800, 600, 2}, {1024, 768, 3}, {1366, 768, 3}, {1920, 1080, 4}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.Width) + "x" + std::to_string(screen.Height));
        StartProgram(screen.Width, screen.Height);
        StartMatchOnBoard();
        Settle();
        Expect(*Form1->Volgendebutton, screen.Ring);
        Click(Form1->Volgendebutton);
        Settle();
        const PlayerSide& open = Form1->Side(Match.Turn);
        Expect(*open.Edit, screen.Ring);
        EXPECT_EQ(RingAcross(*Form1->Volgendebutton), std::make_pair(0, 0));
        Expect(*open.Slider, screen.Ring);
        Expect(*open.Ok, screen.Ring);
        EXPECT_EQ(RingAcross(*open.Edit), std::make_pair(0, 0));

        Click(Form1->Button1);
        Form3->Show();
        Settle();
        Expect(*Form3->Memo1, screen.Ring);
        Expect(*Form3->Button1, screen.Ring);
        Application->DestroyForms();
    }
}

// A teacher who wants every estimate made alone: with --verbergen aan the
// first player's confirmed estimate is out of sight, in the box and on the
// slider, to the eye and to a screen reader, while the second answers; both
// show once both are confirmed and the round is scored from them. Without
// it, the first estimate stays in view as it always did. A Stop while an
// estimate is hidden leaves nothing hidden in the next match.
TEST_F(BoardRound, HidesTheFirstEstimateWhileTheSecondPlayerAnswersWhenSetTo) {
    const auto shownText = [](const PlayerSide& side) {
        return WidgetOf<QLineEdit>(*side.Edit).displayText().toStdString();
    };
    const auto spokenText = [](const PlayerSide& side) {
        return QAccessible::queryAccessibleInterface(&WidgetOf(*side.Edit))
            ->text(QAccessible::Value)
            .toStdString();
    };
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "shown");
        const CommandLine commandLine
            = ReadCommandLine({"tarvek2000", "--verbergen", hide ? "aan" : "uit"});
        ASSERT_FALSE(commandLine.ExitCode);
        std::vector<SettingsProblem> problems;
        ApplySettings(LoadSettings(commandLine.Given, {}, problems));
        ASSERT_TRUE(problems.empty());
        StartMatchOnBoard();
        Settle();
        StartRound();
        const PlayerSide& first = Player(Match.Turn);
        const PlayerSide& second = Form1->OtherSide(first);
        const std::string firstEstimate = Off(3);
        const std::string secondEstimate = Off(9);
        // The first player slides to the estimate, then confirms it.
        first.Slider->SetPosition(std::stoi(firstEstimate));
        EnterIntoFocus();
        Settle();
        ASSERT_EQ(FocusedControl(), second.Edit);
        EXPECT_EQ(shownText(first), hide ? "" : firstEstimate);
        EXPECT_EQ(spokenText(first), hide ? "" : firstEstimate);
        EXPECT_EQ(first.Slider->Position(), hide ? 0 : std::stoi(firstEstimate));
        EXPECT_EQ(shownText(second), "0");

        // What the boxes show when the protractor starts to measure.
        std::array<std::string, 2> shownWhileMeasured;
        Form1->Canvas().Recorder = [&](const TCanvasOperation&) {
            if (shownWhileMeasured[0].empty())
                shownWhileMeasured = {shownText(first), shownText(second)};
        };
        Confirm(secondEstimate);
        Form1->Canvas().Recorder = {};
        EXPECT_EQ(shownWhileMeasured, (std::array {firstEstimate, secondEstimate}));
        for (const auto& [side, estimate] :
            {std::pair {&first, firstEstimate}, std::pair {&second, secondEstimate}}) {
            EXPECT_EQ(side->Slider->Position(), std::stoi(estimate));
            EXPECT_EQ(side->Estimated->Caption(), ResultLine(std::stoi(estimate)));
        }
        EXPECT_EQ(first.Score->Caption(), std::to_string(Match.Rules.ExactPoints - 3));
        EXPECT_EQ(second.Score->Caption(), std::to_string(Match.Rules.ExactPoints - 9));

        // Stopped while the first estimate is out of sight.
        Click(Form1->Volgendebutton);
        Settle();
        const PlayerSide& opener = Player(Match.Turn);
        Confirm(Off(1));
        Click(Form1->Button1);
        StartMatchOnBoard();
        Settle();
        EXPECT_EQ(shownText(opener), "0");
        EXPECT_FALSE(opener.Edit->TextHidden());
    }
}

} // namespace
