/*
 * Checks that Pause waits out its whole time and lets queued messages run even when asked for no
 * time at all. Both tests use a hand-made clock that wakes too early, so a single wait cannot
 * complete a pause.
 */
#include "platform/Pause.h"

#include "PlatformFixture.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

// A clock whose every sleep ends halfway to its deadline, as a coarse
// timer may wake early.
class EarlyWakingClock final : public TClock {
public:
    std::uint64_t NowMicroseconds() override { return now; }
    void ProcessMessages() override { QCoreApplication::processEvents(); }
    void WaitMessagesUntil(std::uint64_t deadline) override {
        ++wakes;
        QCoreApplication::processEvents();
        // The check keeps the unsigned subtraction from wrapping once the deadline has passed.
        // Adding 1 rounds the half up, so with 1 microsecond left the clock still moves by 1 and
        // reaches the deadline.
        if (deadline > now)
            now += (deadline - now + 1) / 2;
    }
    std::uint64_t now = 5'000'000;
    int wakes = 0;
};

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = std::make_unique<EarlyWakingClock>();
        clock = made.get();
        SetClock(std::move(made));
    }
    void TearDown() override { SetClock(nullptr); }
    EarlyWakingClock* clock = nullptr;
};

TEST_F(PauseTest, SleepsAgainAfterAnEarlyWakeUntilTheWholeTimeHasPassed) {
    const std::uint64_t start = clock->now;

    Pause(250);

    EXPECT_GE(clock->now, start + 250'000);
    EXPECT_GT(clock->wakes, 1);
}

TEST_F(PauseTest, DispatchesWaitingMessagesEvenForZeroMilliseconds) {
    bool dispatched = false;
    // A queued call only runs when events are processed, so the flag shows that Pause did so.
    QMetaObject::invokeMethod(
        qApp, [&] { dispatched = true; }, Qt::QueuedConnection);

    Pause(0);

    EXPECT_TRUE(dispatched);
}

} // namespace
