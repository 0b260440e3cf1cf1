#pragma once

#include "support/GameFixture.h"

#include <QString>
#include <ostream>

// The program as the players meet it: the five windows made, and the name
// entry window shown in front of the start window, as the event loop does
// when it starts.
class SideWindowsTest : public GameFixture {
protected:
    void StartRunning(int screenWidth = 800, int screenHeight = 600);
    // Enter in both name fields, keeping the names they hold.
    void ConfirmNames();
    // One round on the board from Volgendebutton, by keyboard: the given
    // player estimates the angle exactly and the other is far off, each
    // typing into the box that has the focus in whichever order the turn
    // gives and confirming with Enter.
    void PlayRoundWonBy(int player);
};

// Types text character by character, any script, as a keyboard layout that
// produces those characters would.
void TypeCharacters(TestWidget target, const QString& text);
// Empties an edit field as a player does: select everything, delete it.
void ClearField(TestWidget target);

// Names in failure messages, as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
