#include "board/BoardRound.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "support/RulesForTests.h"
#include "windows/Unit2.h"
#include "windows/Unit5.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace {

using BoardKeys = BoardRound;

// Alt+S as the player types it. Like any button's key, it pushes the Stop
// button down at once and lets it go, which is the click, a moment later on
// a timer of Qt's own; the test waits for that moment. Returns whether the
// key pushed the button at all.
bool PressAltS(TestWidget widget) {
    QTest::keyClick(widget.Widget, Qt::Key_S, Qt::AltModifier);
    const QPushButton& stop = WidgetOf<QPushButton>(*Form1->Button1);
    if (!stop.isDown())
        return false;
    EXPECT_TRUE(QTest::qWaitFor([&stop] { return !stop.isDown(); }, 5000));
    return true;
}

// The board's name of a widget, for the focus trail.
std::string NameOf(const QWidget* widget) {
    const TForm1& b = *Form1;
    const struct {
        const char* Name;
        const TControl* Control;
    } controls[] = {{"Edit1", b.Edit1}, {"Edit2", b.Edit2}, {"Button1", b.Button1},
        {"TrackBar1", b.TrackBar1}, {"TrackBar2", b.TrackBar2}, {"OK1Button", b.OK1Button},
        {"Ok2Button", b.Ok2Button}, {"Volgendebutton", b.Volgendebutton}};
    for (const auto& control : controls)
        if (widget && control.Control == ControlOf(widget))
            return control.Name;
    return widget ? "another widget" : "nothing";
}

struct BoardState {
    const char* Name;
    std::function<void()> Reach;
};

// Alt+S is the Stop button's key: wherever the focus is on the board and
// whenever Stop can be pressed, it ends the match and hands the players
// back to the start window.
TEST_F(BoardKeys, AltSStopsTheMatchInEveryStateWhereStopCanBePressed) {
    const BoardState states[] = {
        {"ready", [] {}},
        {"player 1 enters", [] { StartRound(); }},
        {"player 2 enters",
            [] {
                StartRound();
                Confirm(Off(0));
            }},
        {"between rounds",
            [] {
                StartRound();
                Confirm(Off(0));
                Confirm(Off(0));
            }},
    };
    for (const BoardState& state : states) {
        SCOPED_TRACE(state.Name);
        StartMatchOnBoard();
        Settle();
        state.Reach();
        ASSERT_TRUE(Match.GameActive);

        EXPECT_TRUE(PressAltS(FocusedWidget()));

        EXPECT_FALSE(Match.GameActive);
        EXPECT_EQ(Match.Angle, 0);
        EXPECT_FALSE(Form1->Visible());
        EXPECT_EQ(Application->ActiveForm(), Form2);
    }
}

// While the protractor sweeps and the points count up Stop is disabled,
// and while the winner window is up the board takes no keys: Alt+S then
// changes nothing.
TEST_F(BoardKeys, AltSDoesNothingWhileStopCannotBePressed) {
    StartRound();
    Confirm(Off(0));
    bool sweeping = false;
    bool pushedDuringSweep = true;
    QTimer::singleShot(0, [&] {
        sweeping = Match.Confirmed1 && Match.Confirmed2 && !Player(1).Measured->Visible();
        pushedDuringSweep = PressAltS(Form1);
    });
    Match.Scores = {OneExactRoundFromWinning(Match.Rules), 0};
    Confirm(Player(1).Edit->Enabled() ? Off(0) : FarOff());
    EXPECT_TRUE(sweeping);
    EXPECT_FALSE(pushedDuringSweep);
    ASSERT_TRUE(Form5->Visible());

    EXPECT_FALSE(PressAltS(Form1));

    EXPECT_TRUE(Form1->Visible());
    EXPECT_TRUE(Form5->Visible());
    EXPECT_TRUE(Match.MatchDecided);
}

// Tab and Shift+Tab go round the board's enabled controls in its tab order:
// Edit2, Edit1, Button1, TrackBar1, TrackBar2, OK1Button, Ok2Button,
// Volgendebutton.
TEST_F(BoardKeys, TabGoesRoundTheEnabledControlsInTheBoardsOrder) {
    const struct {
        BoardState State;
        std::vector<std::string> Round; // from the focused control back to it
    } cases[] = {
        {{"ready", [] {}}, {"Volgendebutton", "Button1", "Volgendebutton"}},
        {{"player 1 enters", [] { StartRound(); }},
            {"Edit1", "Button1", "TrackBar1", "OK1Button", "Edit1"}},
        {{"player 2 enters", [] { Confirm(Off(0)); }},
            {"Edit2", "Button1", "TrackBar2", "Ok2Button", "Edit2"}},
        {{"between rounds", [] { Confirm(Off(0)); }},
            {"Volgendebutton", "Button1", "Volgendebutton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.State.Name);
        c.State.Reach();
        std::vector<std::string> forward {NameOf(FocusedWidget())};
        for (std::size_t i = 1; i < c.Round.size(); ++i) {
            PressKey(FocusedWidget(), Qt::Key_Tab);
            forward.push_back(NameOf(FocusedWidget()));
        }
        std::vector<std::string> backward {NameOf(FocusedWidget())};
        for (std::size_t i = 1; i < c.Round.size(); ++i) {
            QTest::keyClick(FocusedWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(NameOf(FocusedWidget()));
        }

        EXPECT_EQ(forward, c.Round);
        EXPECT_EQ(backward, std::vector<std::string>(c.Round.rbegin(), c.Round.rend()));
    }
}

} // namespace
