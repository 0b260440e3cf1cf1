#include "SideWindowsFixture.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <set>
#include <string>
#include <vector>

namespace {

// A control as a screen reader meets it: found by walking the window's
// accessibility tree, not by asking the widget.
struct ReadControl {
    QObject* Object;
    std::string Name;
    std::string Description;
};

void Walk(QAccessibleInterface* node, std::vector<ReadControl>& found, bool focusableOnly) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        if (!focusableOnly || child->state().focusable)
            found.push_back({child->object(), child->text(QAccessible::Name).toStdString(),
                child->text(QAccessible::Description).toStdString()});
        Walk(child, found, focusableOnly);
    }
}

std::vector<ReadControl> FocusableControls(TestWidget window) {
    std::vector<ReadControl> found;
    Walk(QAccessible::queryAccessibleInterface(window.Widget), found, true);
    return found;
}

ReadControl AsRead(TestWidget control) {
    std::vector<ReadControl> found;
    Walk(QAccessible::queryAccessibleInterface(control.Widget->window()), found, false);
    for (const ReadControl& read : found)
        if (read.Object == control.Widget)
            return read;
    ADD_FAILURE() << "not in its window's accessibility tree";
    return {};
}

using Accessibility = SideWindowsTest;

// Every control that can take the keyboard focus tells a screen reader what
// it is, and no two in one window say the same, also when both players
// entered the same name. Checked before and after the names are entered,
// as the board's per-player names change then.
TEST_F(Accessibility, EveryFocusableControlOfEachWindowHasANameOfItsOwn) {
    StartRunning();
    const std::map<std::string, TForm*> windows {{"board", Form1}, {"start", Form2},
        {"help", Form3}, {"name entry", Form4}, {"winner", Form5}};
    const auto check = [&] {
        for (const auto& [title, window] : windows) {
            SCOPED_TRACE(title);
            const std::vector<ReadControl> controls = FocusableControls(window);
            // The tree reaches every control Qt can give the focus to.
            int focusPolicies = 0;
            for (const QWidget* child : WidgetOf(*window).findChildren<QWidget*>())
                focusPolicies += child->focusPolicy() != Qt::NoFocus;
            EXPECT_EQ(controls.size(), static_cast<std::size_t>(focusPolicies));
            std::map<std::string, int> uses;
            for (const ReadControl& control : controls) {
                EXPECT_FALSE(control.Name.empty()) << control.Object->metaObject()->className();
                ++uses[control.Name];
            }
            for (const auto& [name, count] : uses)
                EXPECT_EQ(count, 1) << name;
        }
    };

    check();
    TypeText(FocusedWidget(), "Jan");
    PressEnter(FocusedWidget());
    Settle();
    TypeText(FocusedWidget(), "Jan");
    PressEnter(FocusedWidget());
    Settle();
    check();
}

// The player's controls on the board name the player once the names are
// entered: by name, with the side when the names are the same, by the side
// when there is no name.
TEST_F(Accessibility, ThePlayersControlsOnTheBoardNameThePlayer) {
    const struct {
        const char* Left;
        const char* Right;
        const char* CalledLeft;
        const char* CalledRight;
    } cases[] = {
        {"Anna", "Bram", "Anna", "Bram"},
        {"Jan", "jan ", "Jan (links)", "jan (rechts)"},
        {"Noor", "", "Noor", "speler rechts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Left) + "/" + c.Right);
        StartRunning();
        TypeText(FocusedWidget(), c.Left);
        PressEnter(FocusedWidget());
        Settle();
        ClearField(FocusedWidget());
        TypeText(FocusedWidget(), c.Right);
        PressEnter(FocusedWidget());
        Settle();

        for (const std::uint8_t player : {1, 2}) {
            const PlayerSide& side = Form1->Side(player);
            const std::string called = player == 1 ? c.CalledLeft : c.CalledRight;
            EXPECT_EQ(AsRead(side.Edit).Name, "Schatting van " + called);
            EXPECT_EQ(AsRead(side.UpDown).Name, "Pijltjes voor de schatting van " + called);
            EXPECT_EQ(AsRead(side.Slider).Name, "Schuifbalk voor de schatting van " + called);
            EXPECT_EQ(AsRead(side.Ok).Name, "OK voor de schatting van " + called);
            EXPECT_EQ(AsRead(side.Score).Description, "Punten van " + called);
        }
        Application->DestroyForms();
    }
}

// The score and the result lines read as they show, with what they are
// the score or result of.
TEST_F(Accessibility, TheScoresAndResultLinesReadAsTheyShow) {
    StartRunning();
    ConfirmNames();
    const PlayerSide& right = Form1->Side(2);
    right.Score->SetCaption("137");
    right.Measured->SetCaption("45°");
    right.Estimated->SetCaption("  50°");
    right.Difference->SetCaption("  5°");

    const struct {
        TLabel* Label;
        const char* Name;
        const char* Description;
    } cases[] = {
        {right.Score, "137", "Punten van Speler rechts"},
        {right.Measured, "45°", "Gemeten hoek bij Speler rechts"},
        {right.Estimated, "  50°", "Geschatte hoek van Speler rechts"},
        {right.Difference, "  5°", "Verschil bij Speler rechts"},
    };
    for (const auto& c : cases) {
        const ReadControl read = AsRead(c.Label);
        EXPECT_EQ(read.Name, c.Name);
        EXPECT_EQ(read.Description, c.Description);
    }
}

// What Qt hands a screen reader while it is installed, as lines of text:
// "says: ..." for a sentence the game announces, "focus: ..." for the
// control that takes the focus, "shows: ..." for a control that appears and
// "available: ..." / "unavailable: ..." for a changed availability.
class Heard {
public:
    // Switched on as a screen reader switches it on, so that Qt sends events.
    Heard() {
        instance = this;
        QAccessible::installUpdateHandler(&Record);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~Heard() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        instance = nullptr;
    }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    std::vector<std::string> Lines;

    std::vector<std::string> Said() const { return Starting("says: "); }
    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : Lines)
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line.substr(prefix.size()));
        return found;
    }
    std::size_t Index(const std::string& line) const {
        return std::find(Lines.begin(), Lines.end(), line) - Lines.begin();
    }

private:
    static void Record(QAccessibleEvent* event) {
        QAccessibleInterface* node = event->accessibleInterface();
        if (!instance || !node)
            return;
        const std::string name = node->text(QAccessible::Name).toStdString();
        switch (event->type()) {
        case QAccessible::ObjectShow:
            instance->Lines.push_back(
                (node->role() == QAccessible::Notification ? "says: " : "shows: ") + name);
            break;
        case QAccessible::Focus:
            instance->Lines.push_back("focus: " + name);
            break;
        case QAccessible::StateChanged:
            if (static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().disabled)
                instance->Lines.push_back(
                    (node->state().disabled ? "unavailable: " : "available: ") + name);
            break;
        default:
            break;
        }
    }
    static inline Heard* instance = nullptr;
};

// On the board with the names Anna and Bram, before the first round.
class Spoken : public SideWindowsTest {
protected:
    void StartOnBoard() {
        StartRunning();
        for (const char* name : {"Anna", "Bram"}) {
            ClearField(FocusedWidget());
            TypeText(FocusedWidget(), name);
            PressEnter(FocusedWidget());
            Settle();
        }
        Click(Form2->StartButton);
        Settle();
    }
    void Press(int key) {
        PressKey(FocusedWidget(), key);
        Settle();
    }
    void Estimate(int value) {
        ClearField(FocusedWidget());
        TypeText(FocusedWidget(), std::to_string(value));
        PressEnter(FocusedWidget());
        Settle();
    }
};

const std::string TurnRule
    = " is aan de beurt. Typ een hoek van 1 tot 180 graden en druk op Enter.";

std::string Outcome(const char* player, int angle, int estimate, int points, int total) {
    const auto degrees = [](int n) { return std::to_string(n) + (n == 1 ? " graad" : " graden"); };
    return std::string(player) + ": gemeten " + degrees(angle) + ", geschat " + degrees(estimate)
        + ", verschil " + degrees(std::abs(angle - estimate)) + ", " + std::to_string(points)
        + (points == 1 ? " punt" : " punten") + ", totaal " + std::to_string(total) + ".";
}

// A round as a screen reader user hears it: whose turn it is once the box
// has the focus, a refused estimate, the value after each Up, and the
// outcome of both players in one go once the count-up is over (not a word
// per point counted). The next round names the other player in the same way.
TEST_F(Spoken, ARoundIsSaidStepByStepAndItsOutcomeOnceCounted) {
    StartOnBoard();
    Heard heard;
    Press(Qt::Key_Space);
    const int angle = Match.Angle;
    ASSERT_EQ(FocusedControl(), Form1->Edit1);
    PressEnter(FocusedWidget()); // the box still holds its "0"
    Settle();
    Estimate(angle);
    ASSERT_EQ(FocusedControl(), Form1->Edit2);
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    const int farOff = angle < 90 ? 180 : 1;
    Estimate(farOff);

    const std::vector<std::string> expected {
        "Anna" + TurnRule,
        "Hoek van 1 tot en met 180 graden invullen a.u.b.!",
        "Bram" + TurnRule,
        "1",
        "2",
        "1",
        Outcome("Anna", angle, angle, 20, 20) + " " + Outcome("Bram", angle, farOff, 0, 0),
    };
    EXPECT_EQ(heard.Said(), expected);
    // Said after the focus moved, so the focus change does not cut it off.
    EXPECT_LT(heard.Index("focus: Schatting van Anna"), heard.Index("says: Anna" + TurnRule));
    EXPECT_LT(heard.Index("focus: volgende"), heard.Index("says: " + expected.back()));

    heard.Lines.clear();
    Press(Qt::Key_Space);
    ASSERT_EQ(FocusedControl(), Form1->Edit2);
    EXPECT_EQ(heard.Said(), std::vector<std::string> {"Bram" + TurnRule});
    EXPECT_LT(heard.Index("focus: Schatting van Bram"), heard.Index("says: Bram" + TurnRule));
    EXPECT_TRUE(ErrorMessages().empty());
}

// The round that decides the match is said with the winner after it, once
// the winner window is up; brought back from the finished board, the winner
// window says the winner again.
TEST_F(Spoken, TheDecidingRoundIsSaidWithTheWinner) {
    StartOnBoard();
    Match.Scores = {240, 235};
    Heard heard;
    PlayRoundWonBy(1);
    const int angle = Match.Angle;
    const int farOff = angle < 90 ? 180 : 1;
    ASSERT_TRUE(Form5->Visible());
    ASSERT_FALSE(heard.Said().empty());
    EXPECT_EQ(heard.Said().back(),
        Outcome("Anna", angle, angle, 20, 260) + " " + Outcome("Bram", angle, farOff, 0, 235)
            + " Anna heeft gewonnen!");

    Click(Form5->Button1);
    Settle();
    heard.Lines.clear();
    Form1->VolgendebuttonClick();
    Settle();
    EXPECT_EQ(heard.Said(), std::vector<std::string> {"Anna heeft gewonnen!"});
}

// Each window is a window to a screen reader, named by its title; the help
// and winner windows are dialogs. The start window and the board, whose
// titles differ only in one capital, are named apart.
TEST_F(Accessibility, EachWindowIsReadAsAWindowByItsTitle) {
    StartRunning();
    const struct {
        TForm* Window;
        QAccessible::Role Role;
        const char* Name;
    } cases[] = {
        {Form1, QAccessible::Window, "Tarvek schatten, speelbord"},
        {Form2, QAccessible::Window, "Tarvek Schatten, beginscherm"},
        {Form3, QAccessible::Dialog, "Tarvek - Help"},
        {Form4, QAccessible::Window, "Vul je naam in en druk op ENTER"},
        {Form5, QAccessible::Dialog, "Winnaar"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&WidgetOf(*c.Window));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), c.Role) << c.Name;
        EXPECT_EQ(window->text(QAccessible::Name).toStdString(), c.Name);
    }
}

// No control anywhere is read by its field name, neither before a match
// (when the board's labels still hold their design captions) nor after a
// round; the pictures that carry meaning have a name, the drawn angle on
// the board none (it would give the answer away).
TEST_F(Accessibility, NothingIsReadByItsFieldNameAndThePicturesHaveNames) {
    const QRegularExpression fieldName(
        "^(Label|Edit|Button|Image|Panel|Memo|TrackBar|UpDown|GemetenLabel|GeschatLabel|"
        "Verschillabel|ScoreLabel|OK|Ok|StartButton|HelpButton|StopButton|Volgendebutton|"
        "waarschuwinglabel|winnaarlabel|WinnaarLabel)\\d*(Button)?$",
        QRegularExpression::CaseInsensitiveOption);
    const auto check = [&] {
        for (QWidget* window : {&WidgetOf(*Form1), &WidgetOf(*Form2), &WidgetOf(*Form3),
                 &WidgetOf(*Form4), &WidgetOf(*Form5)}) {
            std::vector<ReadControl> all;
            Walk(QAccessible::queryAccessibleInterface(window), all, false);
            for (const ReadControl& read : all)
                EXPECT_FALSE(fieldName.match(QString::fromStdString(read.Name)).hasMatch())
                    << read.Name;
        }
    };
    StartRunning();
    check();
    ConfirmNames();
    Click(Form2->StartButton);
    Settle();
    PlayRoundWonBy(1);
    check();

    for (QWidget* picture : {&WidgetOf(*Form2->Panel1), &WidgetOf(*Form2->Image1),
             &WidgetOf(*Form2->Image2), &WidgetOf(*Form2->Image3)}) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(picture);
        EXPECT_EQ(read->role(), QAccessible::Graphic);
        EXPECT_FALSE(read->text(QAccessible::Name).isEmpty());
    }
    EXPECT_EQ(AsRead(Form2->Image3).Name, "Tekening van een stompe hoek");
}

// A window that takes no input (covered by the help or winner window, or
// lying behind the window in use) has its buttons read as unavailable, and
// a screen reader is told when that changes.
TEST_F(Accessibility, ButtonsOfAWindowThatTakesNoInputAreUnavailable) {
    StartRunning();
    ConfirmNames();
    const auto unavailable = [](TestWidget control) {
        return QAccessible::queryAccessibleInterface(control.Widget)->state().disabled;
    };
    EXPECT_FALSE(unavailable(Form2->HelpButton));

    Heard heard;
    Click(Form2->HelpButton);
    Settle();
    EXPECT_TRUE(unavailable(Form2->HelpButton));
    EXPECT_TRUE(unavailable(Form2->StartButton));
    EXPECT_FALSE(unavailable(Form3->Button1));
    EXPECT_EQ(heard.Starting("unavailable: "),
        (std::vector<std::string> {"Beginnen", "Stoppen", "Help"}));

    heard.Lines.clear();
    Click(Form3->Button1);
    Settle();
    EXPECT_FALSE(unavailable(Form2->HelpButton));
    EXPECT_EQ(
        heard.Starting("available: "), (std::vector<std::string> {"Beginnen", "Stoppen", "Help"}));
    EXPECT_EQ(heard.Starting("unavailable: "), std::vector<std::string> {"Sluiten"});

    Click(Form2->StartButton);
    Settle();
    EXPECT_TRUE(unavailable(Form2->StartButton)) << "behind the board";
    Match.Scores = {250, 0};
    PlayRoundWonBy(1);
    ASSERT_TRUE(Form5->Visible());
    EXPECT_TRUE(unavailable(Form1->Button1)) << "under the winner window";
    EXPECT_FALSE(unavailable(Form5->Button1));
}

} // namespace
