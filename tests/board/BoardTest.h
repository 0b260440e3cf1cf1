#pragma once

#include "board/tarvek.h"
#include "platform/Canvas.h"
#include "support/GameFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// How many pixels of the colour lie in a row from (x, y), stepping by
// `step` (+1 rightwards, -1 leftwards): the width of a band drawn there.
inline int RunOf(const QImage& image, const QColor& colour, int x, int y, int step) {
    int run = 0;
    for (; x >= 0 && x < image.width() && image.pixelColor(x, y) == colour; x += step)
        ++run;
    return run;
}

// The program's windows on a screen of the given size, with helpers to look
// at the board's canvas and to play as the players do: keys go to whatever
// widget has the keyboard focus.
class BoardTest : public GameFixture {
protected:
    void TearDown() override {
        if (Form1)
            Form1->Canvas().Recorder = {};
        GameFixture::TearDown();
    }

    // Every canvas operation from now on, each tagged with the number of
    // waits the clock had seen when it was drawn.
    struct Stroke {
        TCanvasOperation Operation;
        std::size_t WaitsBefore;
    };
    void RecordCanvas() {
        Form1->Canvas().Recorder = [this](const TCanvasOperation& operation) {
            strokes.push_back({operation, Clock().WaitsMs().size()});
        };
    }
    std::vector<TCanvasOperation> Operations() const {
        std::vector<TCanvasOperation> operations;
        for (const Stroke& stroke : strokes)
            operations.push_back(stroke.Operation);
        return operations;
    }

    static void TypeIntoFocus(const std::string& text) { TypeText(FocusedWidget(), text); }
    static void EnterIntoFocus() { PressEnter(FocusedWidget()); }

    std::vector<Stroke> strokes;
};

// A virtual clock on which drawing and beeping take time as well, and on
// which a wait can be made to overrun, as when the system is busy.
class BusyClock final : public TClock {
public:
    std::uint64_t NowMicroseconds() override { return now; }
    void ProcessMessages() override { QCoreApplication::processEvents(); }
    void WaitMessagesUntil(std::uint64_t deadline) override {
        QCoreApplication::processEvents();
        if (waits.size() == overrunWait)
            now += overrunMicroseconds;
        waits.push_back(deadline > now ? (deadline - now) / 1000 : 0);
        now = std::max(now, deadline);
    }
    std::uint64_t now = 1'000'000;
    std::vector<std::uint64_t> waits;
    std::size_t overrunWait = std::numeric_limits<std::size_t>::max();
    std::uint64_t overrunMicroseconds = 0;
};
