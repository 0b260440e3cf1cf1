#include "SideWindowsFixture.h"
#include "board/tarvek.h"
#include "platform/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <map>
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

std::vector<ReadControl> FocusableControls(QWidget* window) {
    std::vector<ReadControl> found;
    Walk(QAccessible::queryAccessibleInterface(window), found, true);
    return found;
}

ReadControl AsRead(QWidget* control) {
    std::vector<ReadControl> found;
    Walk(QAccessible::queryAccessibleInterface(control->window()), found, false);
    for (const ReadControl& read : found)
        if (read.Object == control)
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
    const std::map<std::string, QWidget*> windows {{"board", Form1}, {"start", Form2},
        {"help", Form3}, {"name entry", Form4}, {"winner", Form5}};
    const auto check = [&] {
        for (const auto& [title, window] : windows) {
            SCOPED_TRACE(title);
            const std::vector<ReadControl> controls = FocusableControls(window);
            // The tree reaches every control Qt can give the focus to.
            int focusPolicies = 0;
            for (const QWidget* child : window->findChildren<QWidget*>())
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

} // namespace
