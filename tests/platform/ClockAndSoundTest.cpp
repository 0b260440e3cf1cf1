#include "PlatformFixture.h"
#include "platform/Sound.h"

namespace {

// A clock the test moves by hand, counting the dispatches asked of it.
class HandClock final : public TClock {
public:
    std::uint64_t NowMicroseconds() override { return now; }
    void ProcessMessages() override { ++dispatches; }
    void WaitMessagesUntil(std::uint64_t deadline) override { now = deadline; }

    std::uint64_t now = 0;
    int dispatches = 0;
};

class ClockSeam : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto clock = std::make_unique<HandClock>();
        hand = clock.get();
        SetClock(std::move(clock));
    }

    HandClock* hand = nullptr;
};

TEST_F(ClockSeam, GetTickCountReadsTheInstalledClockInMilliseconds) {
    hand->now = 5'000'999;
    EXPECT_EQ(GetTickCount(), 5'000u);

    hand->now += 250'001;
    EXPECT_EQ(GetTickCount(), 5'251u);
}

TEST_F(ClockSeam, ProcessMessagesGoesThroughTheInstalledClock) {
    Application->ProcessMessages();
    Application->ProcessMessages();

    EXPECT_EQ(hand->dispatches, 2);
}

TEST_F(ClockSeam, RemovingTheTestClockBringsBackTheRealOne) {
    hand->now = 0;
    SetClock(nullptr);
    hand = nullptr;

    const std::uint64_t first = GetTickCount();
    ::Clock().WaitMessagesUntil(::Clock().NowMicroseconds() + 20'000);

    EXPECT_GE(GetTickCount(), first + 20);
}

TEST_F(PlatformTest, BeepGoesToTheInstalledPlayerEveryTime) {
    Beep();
    Beep();
    Beep();

    EXPECT_EQ(Beeps(), 3);
}

} // namespace
