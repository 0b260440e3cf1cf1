#pragma once

#include "platform/Clock.h"

#include <QPoint>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class QWidget;

// A clock that only moves when the game waits: each wait dispatches the
// waiting messages once and jumps to its deadline, and is logged in
// milliseconds.
class VirtualClock final : public TClock {
public:
    std::uint64_t NowMicroseconds() override { return now_; }
    void ProcessMessages() override;
    void WaitMessagesUntil(std::uint64_t deadline) override;

    std::uint64_t NowMilliseconds() const { return now_ / 1000; }
    const std::vector<std::uint64_t>& WaitsMs() const { return waitsMs_; }
    void ClearWaits() { waitsMs_.clear(); }

private:
    std::uint64_t now_ = 1'000'000;
    std::vector<std::uint64_t> waitsMs_;
};

// The whole program's windows, made as at start-up on a screen of the given
// size, with a virtual clock, counted beeps and recorded error messages.
// The event loop does not run; tests drive the windows directly.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the five windows; a test may set the screen size first.
    void StartProgram(int screenWidth = 800, int screenHeight = 600);

    // Lets Qt deliver what is pending (activation, focus, paints).
    static void Settle();

    VirtualClock& Clock() { return *clock_; }
    int Beeps() const { return beeps_; }
    const std::vector<std::string>& ErrorMessages() const { return errors_; }

private:
    VirtualClock* clock_ = nullptr;
    int beeps_ = 0;
    std::vector<std::string> errors_;
};

// The widget the keyboard reaches, as Qt sees it.
QWidget* FocusedWidget();

// Keyboard and mouse as a player uses them.
void TypeText(QWidget* widget, const std::string& text);
void PressEnter(QWidget* widget);
void PressKey(QWidget* widget, int qtKey);
void Click(QWidget* widget);
