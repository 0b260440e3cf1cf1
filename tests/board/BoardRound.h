#pragma once

#include "board/BoardTest.h"
#include "board/tarvek.h"
#include "match/MatchState.h"

#include <QImage>
#include <cstdint>
#include <string>

// A match started on the board of an 800 x 600 screen, played with the
// mouse and the keyboard; keys go to the widget that has the focus.
class BoardRound : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        StartProgram(800, 600);
        StartMatchOnBoard();
        Settle();
    }

    static const PlayerSide& Player(int p) { return Form1->Side(static_cast<std::uint8_t>(p)); }

    static void StartRound() {
        Click(Form1->Volgendebutton);
        Settle();
    }

    // Empties the box with backspace and types the estimate.
    static void Retype(TestWidget edit, const std::string& estimate) {
        PressKey(edit, Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            PressKey(edit, Qt::Key_Backspace);
        TypeText(edit, estimate);
    }

    // Retypes the focused estimate box and presses Enter.
    static void Confirm(const std::string& estimate) {
        QWidget* edit = FocusedWidget();
        Retype(edit, estimate);
        PressEnter(edit);
        Settle();
    }

    // Red or navy pixels where the figure is drawn, above the players' names.
    static int FigurePixels() {
        const QImage board = WidgetOf(*Form1).grab().toImage();
        int count = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 150; x < 640; ++x) {
                const QRgb pixel = board.pixel(x, y);
                count += pixel == ToQColor(clRed).rgb() || pixel == ToQColor(clNavy).rgb();
            }
        return count;
    }

    // An estimate `off` degrees above the angle (below it when that would
    // pass 180).
    static std::string Off(int off) {
        const int estimate = Match.Angle + off <= 180 ? Match.Angle + off : Match.Angle - off;
        return std::to_string(estimate);
    }
    // An estimate that scores nothing.
    static std::string FarOff() { return Match.Angle <= 90 ? "180" : "1"; }

    // A whole round: Start (or volgende), then both players by keyboard.
    void PlayRound(const std::string& first, const std::string& second) {
        StartRound();
        Confirm(first);
        Confirm(second);
    }
};
