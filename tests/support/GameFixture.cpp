#include "support/GameFixture.h"

#include "frame/layout/Scaling.h"
#include "frame/start/Startup.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/Screen.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QTest>

void VirtualClock::ProcessMessages() {
    QCoreApplication::processEvents();
    RunCallsUntil(now_);
}

void VirtualClock::WaitMessagesUntil(std::uint64_t deadline) {
    QCoreApplication::processEvents();
    if (deadline > now_)
        waitsMs_.push_back((deadline - now_) / 1000);
    RunCallsUntil(std::max(deadline, now_));
    now_ = std::max(deadline, now_);
}

void VirtualClock::CallAt(std::uint64_t deadline, std::function<void()> action) {
    calls_.emplace(std::max(deadline, now_), std::move(action));
}

void VirtualClock::Advance(std::uint64_t ms) {
    const std::uint64_t until = now_ + ms * 1000;
    RunCallsUntil(until);
    now_ = until;
}

// A call may add another, due on the way too.
void VirtualClock::RunCallsUntil(std::uint64_t deadline) {
    while (!calls_.empty() && calls_.begin()->first <= deadline) {
        auto call = calls_.extract(calls_.begin());
        now_ = call.key();
        Dispatch(call.mapped());
    }
}

void GameFixture::SetUp() {
    auto clock = std::make_unique<VirtualClock>();
    clock_ = clock.get();
    SetClock(std::move(clock));
    SetBeepPlayer([this] { ++beeps_; });
    Application->SetErrorPresenter(
        [this](const std::string&, const std::string& text) { errors_.push_back(text); });
}

void GameFixture::TearDown() {
    Application->DestroyForms();
    Application->SetErrorPresenter({});
    SetBeepPlayer([] {});
    SilenceBeeps(false);
    SetClock(nullptr);
    Screen->ClearSizeForTesting();
    Match = MatchState {};
    ScaleFactor = 0.0;
}

void GameFixture::StartProgram(int screenWidth, int screenHeight) {
    Screen->SetSizeForTesting(screenWidth, screenHeight);
    CreateGameWindows();
}

void GameFixture::Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QWidget* FocusedWidget() {
    return QApplication::focusWidget();
}

TControl* FocusedControl() {
    return ControlOf(QApplication::focusWidget());
}

void TypeText(TestWidget target, const std::string& text) {
    QTest::keyClicks(target.Widget, QString::fromStdString(text));
}

void PressEnter(TestWidget target) {
    QTest::keyClick(target.Widget, Qt::Key_Return);
}

void PressKey(TestWidget target, int qtKey) {
    QTest::keyClick(target.Widget, static_cast<Qt::Key>(qtKey));
}

void Click(TestWidget target) {
    QTest::mouseClick(target.Widget, Qt::LeftButton);
}

namespace {
QPointingDevice* TouchScreen() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

QPoint PointIn(QWidget* widget, QPoint point) {
    return point.isNull() ? widget->rect().center() : point;
}
} // namespace

void TouchPress(TestWidget target, QPoint point) {
    QWidget* widget = target.Widget;
    QTest::touchEvent(widget, TouchScreen()).press(0, PointIn(widget, point), widget);
}

void TouchRelease(TestWidget target, QPoint point) {
    QWidget* widget = target.Widget;
    QTest::touchEvent(widget, TouchScreen()).release(0, PointIn(widget, point), widget);
}

void Tap(TestWidget target, QPoint point) {
    TouchPress(target, point);
    TouchRelease(target, point);
}
