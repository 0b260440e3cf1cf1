#pragma once

#include "platform/Clock.h"
#include "platform/Control.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"

#include <QPoint>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// A clock that only moves when the game waits, or when a test moves it:
// each wait dispatches the waiting messages once and jumps to its deadline,
// and is logged in milliseconds. Calls due on the way run at their own
// time, in the order of their deadlines.
class VirtualClock final : public TClock {
public:
    std::uint64_t NowMicroseconds() override { return now_; }
    void ProcessMessages() override;
    void WaitMessagesUntil(std::uint64_t deadline) override;
    void CallAt(std::uint64_t deadline, std::function<void()> action) override;
    // Time passing while the program idles, as while a button is held.
    void Advance(std::uint64_t ms);

    std::uint64_t NowMilliseconds() const { return now_ / 1000; }
    const std::vector<std::uint64_t>& WaitsMs() const { return waitsMs_; }
    void ClearWaits() { waitsMs_.clear(); }

private:
    void RunCallsUntil(std::uint64_t deadline);

    std::uint64_t now_ = 1'000'000;
    std::vector<std::uint64_t> waitsMs_;
    std::multimap<std::uint64_t, std::function<void()>> calls_;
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

// The widget the keyboard reaches, as Qt sees it, and its control (null
// when it is none, or no widget has the focus).
QWidget* FocusedWidget();
TControl* FocusedControl();

// What a test's keys, clicks and touches reach, or what it reads: a Qt
// widget, or the widget behind a control or window.
struct TestWidget {
    TestWidget(QWidget* widget) : Widget(widget) { }
    TestWidget(const TControl* control) : Widget(&WidgetOf(*control)) { }
    QWidget* Widget;
};

// Keyboard and mouse as a player uses them.
void TypeText(TestWidget target, const std::string& text);
void PressEnter(TestWidget target);
void PressKey(TestWidget target, int qtKey);
void Click(TestWidget target);
// A finger on a touch screen, at the widget's centre unless a point is given
// (the widget's window must be shown). Qt turns a touch that no widget takes
// as one into mouse events.
void TouchPress(TestWidget target, QPoint point = {});
void TouchRelease(TestWidget target, QPoint point = {});
void Tap(TestWidget target, QPoint point = {});
