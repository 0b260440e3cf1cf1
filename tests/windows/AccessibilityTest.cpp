#include "SideWindowsFixture.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "support/RulesForTests.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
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
        {"Jan", "jan ", "Jan links", "jan rechts"},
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
// "says: ..." for a sentence the game announces, "dialog: ..." for a dialog
// that appears, with the texts of its labels, which a screen reader reads
// with it; "focus: ..." for the control that takes the focus ("focus,
// unavailable: ..." for one that cannot be used), "shows: ..." for a
// control that appears and "available: ..." / "unavailable: ..." for a
// changed availability.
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
    // How many times a screen reader says the text of its own accord: in a
    // sentence, or with a dialog that appears.
    int Times(const std::string& text) const {
        int times = 0;
        for (const std::string& line : Lines) {
            if (line.rfind("says: ", 0) != 0 && line.rfind("dialog: ", 0) != 0)
                continue;
            for (std::size_t at = line.find(text); at != std::string::npos;
                 at = line.find(text, at + text.size()))
                ++times;
        }
        return times;
    }

private:
    static std::string DialogLine(QAccessibleInterface* dialog) {
        std::string line = "dialog: " + dialog->text(QAccessible::Name).toStdString();
        for (int i = 0; i < dialog->childCount(); ++i)
            if (QAccessibleInterface* child = dialog->child(i);
                child && child->role() == QAccessible::StaticText)
                line += ": " + child->text(QAccessible::Name).toStdString();
        return line;
    }
    static void Record(QAccessibleEvent* event) {
        QAccessibleInterface* node = event->accessibleInterface();
        if (!instance || !node)
            return;
        const std::string name = node->text(QAccessible::Name).toStdString();
        switch (event->type()) {
        case QAccessible::ObjectShow:
            if (node->role() == QAccessible::Notification)
                instance->Lines.push_back("says: " + name);
            else if (node->role() == QAccessible::Dialog)
                instance->Lines.push_back(DialogLine(node));
            else
                instance->Lines.push_back("shows: " + name);
            break;
        case QAccessible::Focus:
            instance->Lines.push_back(
                (node->state().disabled ? "focus, unavailable: " : "focus: ") + name);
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

// Characters a speech synthesizer reads out by name, and abbreviations it
// spells: none belongs in a sentence the game says.
void ExpectNothingReadOutAsPunctuation(const std::vector<std::string>& said) {
    for (const std::string& sentence : said) {
        EXPECT_EQ(sentence.find_first_of(":;()[]-_"), std::string::npos) << sentence;
        EXPECT_EQ(sentence.find("a.u.b."), std::string::npos) << sentence;
    }
}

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

const std::string Instruction = "Typ een hoek van " + std::to_string(MatchRules {}.SmallestEstimate)
    + " tot en met " + std::to_string(MatchRules {}.LargestEstimate) + " graden en druk op Enter.";

std::string Points(int points) {
    return std::to_string(points) + (points == 1 ? " punt" : " punten");
}
std::string Degrees(int degrees) {
    return std::to_string(degrees) + (degrees == 1 ? " graad" : " graden");
}

struct Outcome {
    const char* Player;
    int Estimate;
    int Points;
    int Total;
};
// What is said once a round is counted: each player's points and total.
std::string Summary(const Outcome& left, const Outcome& right) {
    const auto one = [](const Outcome& o) {
        return std::string(o.Player) + " " + Points(o.Points) + ", totaal "
            + std::to_string(o.Total) + ".";
    };
    return one(left) + " " + one(right);
}
// What is said when the last result is asked for again.
std::string Detail(int angle, const Outcome& left, const Outcome& right) {
    const auto one = [angle](const Outcome& o) {
        return std::string(o.Player) + " schatte " + Degrees(o.Estimate) + ", verschil "
            + Degrees(std::abs(angle - o.Estimate)) + ", " + Points(o.Points) + ", totaal "
            + std::to_string(o.Total) + ".";
    };
    return "De hoek was " + Degrees(angle) + ". " + one(left) + " " + one(right);
}

// A round as a screen reader user hears it, each thing once: whose turn it
// is before the box takes the focus (the box then says what to type), a
// refused estimate, the value after each Up, and the round's result as soon
// as it is counted, before the focus moves to the next round's button (not
// a word per point counted). The next round names the other player in the
// same way.
TEST_F(Spoken, ARoundIsSaidStepByStepAndItsResultOnceCounted) {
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

    const int exact = Match.Rules.ExactPoints;
    const std::vector<std::string> expected {
        "Anna is aan de beurt",
        "Vul een hoek in van 1 tot en met 180 graden",
        "Bram is aan de beurt",
        "1",
        "2",
        "1",
        Summary({"Anna", angle, exact, exact}, {"Bram", farOff, 0, 0}),
    };
    EXPECT_EQ(heard.Said(), expected);
    EXPECT_LT(heard.Index("says: Anna is aan de beurt"), heard.Index("focus: Schatting van Anna"));
    EXPECT_LT(heard.Index("says: " + expected.back()), heard.Index("focus: volgende"));
    // The instruction is the box's description, which comes with its focus.
    EXPECT_EQ(heard.Times(Instruction), 0);
    EXPECT_EQ(AsRead(Form1->Edit1).Description, Instruction);
    EXPECT_TRUE(heard.Starting("focus, unavailable: ").empty());
    ExpectNothingReadOutAsPunctuation(heard.Said());

    heard.Lines.clear();
    Press(Qt::Key_Space);
    ASSERT_EQ(FocusedControl(), Form1->Edit2);
    EXPECT_EQ(heard.Said(), std::vector<std::string> {"Bram is aan de beurt"});
    EXPECT_LT(heard.Index("says: Bram is aan de beurt"), heard.Index("focus: Schatting van Bram"));
    EXPECT_TRUE(ErrorMessages().empty());
}

// The last result can be heard again, with its detail, by a key that works
// wherever the focus is on the board; before the first round is counted it
// says there is none.
TEST_F(Spoken, TheLastResultIsSaidAgainWithItsDetailOnRequest) {
    StartOnBoard();
    Heard heard;
    const auto askAgain = [&] {
        heard.Lines.clear();
        QTest::keyClick(FocusedWidget(), Qt::Key_H, Qt::AltModifier);
        Settle();
        return heard.Said();
    };
    EXPECT_EQ(askAgain(), std::vector<std::string> {"Nog geen uitslag"});

    PlayRoundWonBy(2);
    const int angle = Match.Angle;
    const int farOff = angle < 90 ? 180 : 1;
    const int exact = Match.Rules.ExactPoints;
    const std::vector<std::string> detail {
        Detail(angle, {"Anna", farOff, 0, 0}, {"Bram", angle, exact, exact})};
    ASSERT_EQ(FocusedControl(), Form1->Volgendebutton);
    EXPECT_EQ(askAgain(), detail);
    ExpectNothingReadOutAsPunctuation(heard.Said());

    Press(Qt::Key_Space);
    ASSERT_TRUE(FocusedControl() == Form1->Edit1 || FocusedControl() == Form1->Edit2);
    EXPECT_EQ(askAgain(), detail) << "during the next round";
    EXPECT_EQ(heard.Starting("focus"), std::vector<std::string> {}) << "the focus stays";
}

// The round that decides the match is said as soon as it is counted; the
// winner window then names the winner, once, and no control of the board
// it locks takes the focus before it. Brought back from the finished board,
// the winner window names the winner again, once.
TEST_F(Spoken, TheDecidingRoundIsSaidThenTheWinnerOnce) {
    StartOnBoard();
    Match.Scores = {OneExactRoundFromWinning(Match.Rules), FromTarget(Match.Rules, -15)};
    const std::array<int, 2> before = Match.Scores;
    Press(Qt::Key_Space);
    const int angle = Match.Angle;
    const int farOff = angle < 90 ? 180 : 1;
    const int exact = Match.Rules.ExactPoints;
    ASSERT_EQ(FocusedControl(), Form1->Edit1);
    Estimate(angle);
    // What is heard from the second estimate on.
    Heard heard;
    Estimate(farOff);
    ASSERT_TRUE(Form5->Visible());
    const std::string result
        = Summary({"Anna", angle, exact, before[0] + exact}, {"Bram", farOff, 0, before[1]});
    const std::string winner = "Anna heeft gewonnen!";
    EXPECT_EQ(heard.Said(), std::vector<std::string> {result});
    EXPECT_EQ(heard.Times(winner), 1);
    EXPECT_LT(heard.Index("says: " + result), heard.Index("dialog: Winnaar: " + winner));
    EXPECT_LT(heard.Index("dialog: Winnaar: " + winner),
        heard.Index("focus: OK, terug naar het beginscherm"));
    EXPECT_TRUE(heard.Starting("focus, unavailable: ").empty());
    ASSERT_FALSE(heard.Starting("focus: ").empty());
    EXPECT_EQ(heard.Starting("focus: ").back(), "OK, terug naar het beginscherm");
    EXPECT_EQ(heard.Index("focus: Stoppen"), heard.Lines.size());

    Click(Form5->Button1);
    Settle();
    heard.Lines.clear();
    Form1->VolgendebuttonClick();
    Settle();
    EXPECT_TRUE(heard.Said().empty());
    EXPECT_EQ(heard.Times(winner), 1);
}

// With the same name on both sides the winner sentence keeps the side, as
// everything said during the match does.
TEST_F(Spoken, TheWinnerOfTwoPlayersWithOneNameIsNamedBySide) {
    StartRunning();
    for (int field = 0; field < 2; ++field) {
        ClearField(FocusedWidget());
        TypeText(FocusedWidget(), "Jan");
        PressEnter(FocusedWidget());
        Settle();
    }
    Click(Form2->StartButton);
    Settle();
    Heard heard;
    Match.Scores = {0, OneExactRoundFromWinning(Match.Rules)};
    PlayRoundWonBy(2);
    ASSERT_TRUE(Form5->Visible());
    EXPECT_EQ(heard.Said().back(),
        "Jan links 0 punten, totaal 0. Jan rechts " + std::to_string(Match.Rules.ExactPoints)
            + " punten, totaal " + std::to_string(Match.Rules.Target) + ".");
    EXPECT_EQ(Form5->WinnaarLabel->Caption(), "Jan rechts heeft gewonnen!");
    EXPECT_EQ(heard.Times("Jan rechts heeft gewonnen!"), 1);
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
    Match.Scores = {Match.Rules.Target, 0};
    PlayRoundWonBy(1);
    ASSERT_TRUE(Form5->Visible());
    EXPECT_TRUE(unavailable(Form1->Button1)) << "under the winner window";
    EXPECT_FALSE(unavailable(Form5->Button1));
}

// A screen reader that walks a window finds what is there to read: no rule
// drawn with underscores, no label without text, and no sentence said
// earlier (which it could only read out of its time). Checked on the board
// as a round is counted, a moment after and after the match.
TEST_F(Spoken, TheTreeHoldsNoDecorationEmptyLabelOrSpentSentence) {
    StartOnBoard();
    Heard heard;
    const auto expectOnlyWhatIsRead = [](const char* when) {
        SCOPED_TRACE(when);
        for (QWidget* window : {&WidgetOf(*Form1), &WidgetOf(*Form2), &WidgetOf(*Form5)}) {
            std::vector<QAccessibleInterface*> nodes;
            std::vector<QAccessibleInterface*> open {QAccessible::queryAccessibleInterface(window)};
            while (!open.empty()) {
                QAccessibleInterface* node = open.back();
                open.pop_back();
                for (int i = 0; i < node->childCount(); ++i) {
                    QAccessibleInterface* child = node->child(i);
                    ASSERT_NE(child, nullptr);
                    EXPECT_EQ(node->indexOfChild(child), i);
                    nodes.push_back(child);
                    open.push_back(child);
                }
            }
            for (QAccessibleInterface* node : nodes) {
                const QString name = node->text(QAccessible::Name);
                EXPECT_NE(node->role(), QAccessible::Notification) << name.toStdString();
                EXPECT_NE(node->role(), QAccessible::StatusBar);
                if (node->role() == QAccessible::StaticText)
                    EXPECT_FALSE(name.trimmed().isEmpty());
                EXPECT_FALSE(QRegularExpression("^[_ ]+$").match(name).hasMatch())
                    << name.toStdString();
            }
        }
    };
    PlayRoundWonBy(1);
    ASSERT_FALSE(heard.Said().empty());
    expectOnlyWhatIsRead("as the round is counted");
    Clock().Advance(60'000);
    expectOnlyWhatIsRead("a minute later");
    Match.Scores = {Match.Rules.Target, 0};
    PlayRoundWonBy(1);
    ASSERT_TRUE(Form5->Visible());
    expectOnlyWhatIsRead("after the match");
}

// The window as a screen reader's flat review reads it: the names of the
// objects that show, by rows. Two objects share a row where their extents
// overlap and their middles lie within 5 pixels (as Orca clusters them),
// and a row reads left to right.
std::vector<std::string> FlatReviewRows(QWidget& window) {
    struct Zone {
        QRect Bounds;
        QString Name;
    };
    std::vector<Zone> zones;
    std::vector<QAccessibleInterface*> open {QAccessible::queryAccessibleInterface(&window)};
    while (!open.empty()) {
        QAccessibleInterface* node = open.back();
        open.pop_back();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child || child->state().invisible)
                continue;
            if (const QString name = child->text(QAccessible::Name); !name.trimmed().isEmpty())
                zones.push_back({child->rect(), name.trimmed()});
            open.push_back(child);
        }
    }
    std::sort(zones.begin(), zones.end(),
        [](const Zone& a, const Zone& b) { return a.Bounds.top() < b.Bounds.top(); });
    const auto sameRow = [](const QRect& a, const QRect& b) {
        const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
        return overlap >= 0 && std::abs(a.center().y() - b.center().y()) <= 5;
    };
    std::vector<std::vector<Zone>> rows;
    for (const Zone& zone : zones) {
        if (rows.empty() || !sameRow(rows.back().back().Bounds, zone.Bounds))
            rows.emplace_back();
        rows.back().push_back(zone);
    }
    std::vector<std::string> read;
    for (std::vector<Zone>& row : rows) {
        std::sort(row.begin(), row.end(),
            [](const Zone& a, const Zone& b) { return a.Bounds.left() < b.Bounds.left(); });
        QStringList names;
        for (const Zone& zone : row)
            names << zone.Name;
        read.push_back(names.join(' ').toStdString());
    }
    return read;
}

// Flat review reads both players' result lines as one row: each result
// comes after a caption that names whose it is.
TEST_F(Spoken, FlatReviewReadsEachResultRowWithThePlayersNames) {
    StartOnBoard();
    PlayRoundWonBy(1);
    const std::vector<std::string> rows = FlatReviewRows(WidgetOf(*Form1));
    std::string all;
    for (const std::string& row : rows)
        all += "\n  " + row;
    const struct {
        TLabel* PlayerSide::*Value;
        const char* Caption;
    } cases[] = {
        {&PlayerSide::Measured, "Gemeten hoek bij"},
        {&PlayerSide::Estimated, "Geschatte hoek van"},
        {&PlayerSide::Difference, "Verschil bij"},
    };
    for (const auto& c : cases) {
        const auto value = [&](std::uint8_t player) {
            return QString::fromStdString((Form1->Side(player).*c.Value)->Caption())
                .trimmed()
                .toStdString();
        };
        const std::string expected
            = std::string(c.Caption) + " Anna " + value(1) + " " + c.Caption + " Bram " + value(2);
        EXPECT_NE(std::find(rows.begin(), rows.end(), expected), rows.end())
            << "no row reads: " << expected << "; the rows:" << all;
    }
}

// Each estimate box's arrows are two buttons a screen reader can name and
// press, in a group named for the player that also steps as a whole. They
// work only while the box is open.
TEST_F(Spoken, TheArrowsAreButtonsThatStepTheEstimate) {
    StartOnBoard();
    Press(Qt::Key_Space);
    const PlayerSide& side = Form1->Side(Match.Turn);
    const PlayerSide& other = Form1->OtherSide(side);
    ASSERT_EQ(FocusedControl(), side.Edit);
    QAccessibleInterface* arrows = QAccessible::queryAccessibleInterface(&WidgetOf(*side.UpDown));
    EXPECT_EQ(arrows->role(), QAccessible::Grouping);
    EXPECT_EQ(arrows->text(QAccessible::Name).toStdString(),
        "Pijltjes voor de schatting van " + Match.Names[side.Number - 1]);
    ASSERT_EQ(arrows->childCount(), 2);
    const struct {
        const char* Name;
        const char* After;
    } buttons[] = {{"Eén graad meer", "1"}, {"Eén graad minder", "0"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(buttons[i].Name);
        QAccessibleInterface* arrow = arrows->child(i);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->role(), QAccessible::Button);
        EXPECT_EQ(arrow->text(QAccessible::Name).toStdString(), buttons[i].Name);
        EXPECT_EQ(arrow->parent(), arrows);
        EXPECT_EQ(arrows->indexOfChild(arrow), i);
        QAccessibleActionInterface* press = arrow->actionInterface();
        ASSERT_NE(press, nullptr);
        ASSERT_EQ(press->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
        press->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(side.Edit->Text(), buttons[i].After);
    }
    QAccessibleActionInterface* steps = arrows->actionInterface();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->actionNames(),
        (QStringList {QAccessibleActionInterface::increaseAction(),
            QAccessibleActionInterface::decreaseAction()}));
    steps->doAction(QAccessibleActionInterface::increaseAction());
    steps->doAction(QAccessibleActionInterface::increaseAction());
    steps->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(side.Edit->Text(), "1");

    QAccessibleInterface* locked = QAccessible::queryAccessibleInterface(&WidgetOf(*other.UpDown));
    EXPECT_TRUE(locked->actionInterface()->actionNames().isEmpty());
    EXPECT_TRUE(locked->child(0)->state().disabled);
    locked->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(other.Edit->Text(), "0");
}

} // namespace
