/*
 * Drives the program's windows by simulated keystrokes, so tests reach a state the way a player
 * would. The steps build on each other: start-up, then both names, then rounds on the board, with
 * Settle after each input so the next step sees its result.
 */
#include "SideWindowsFixture.h"

#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "windows/Unit4.h"

#include <QApplication>
#include <QTest>
#include <string>

void SideWindowsTest::StartRunning(int screenWidth, int screenHeight) {
    StartProgram(screenWidth, screenHeight);
    Application->MainForm()->Show();
    Settle();
}

void SideWindowsTest::ConfirmNames() {
    PressEnter(Form4->Edit1);
    PressEnter(Form4->Edit2);
    Settle();
}

void SideWindowsTest::PlayRoundWonBy(int player) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(FocusedControl(), Form1->Volgendebutton);
    PressKey(FocusedWidget(), Qt::Key_Space);
    Settle();
    const int angle = Match.Angle;
    // Keeps the loser at least 89 degrees off: 89 gives 180, 90 gives 1.
    const int farOff = angle < 90 ? 180 : 1;
    TEdit* winnersBox = player == 1 ? Form1->Edit1 : Form1->Edit2;
    for (int entry = 0; entry < 2; ++entry) {
        TControl* box = FocusedControl();
        ASSERT_TRUE(box == Form1->Edit1 || box == Form1->Edit2);
        ClearField(box);
        TypeText(box, std::to_string(box == winnersBox ? angle : farOff));
        PressEnter(box);
        Settle();
    }
}

void TypeCharacters(TestWidget target, const QString& text) {
    // Goes by UTF-16 unit, so a character beyond the basic plane arrives as two events.
    for (const QChar character : text)
        QTest::sendKeyEvent(
            QTest::Click, target.Widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void ClearField(TestWidget target) {
    QTest::keyClick(target.Widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target.Widget, Qt::Key_Delete);
}
