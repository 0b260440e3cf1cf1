#include "PlatformFixture.h"
#include "platform/Sound.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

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

namespace {

// A sound server the test switches on and off, counting what is asked of it.
class FakeBellSound final : public TBellSound {
public:
    struct Log {
        bool ServerUp = false;
        TBellOutcome Outcome = TBellOutcome::Played;
        int Connects = 0;
        int Plays = 0;
        int Disconnects = 0;
        int DisplayBells = 0;
    };
    explicit FakeBellSound(Log& log) : log_(log) { }
    bool Connect() override {
        ++log_.Connects;
        return log_.ServerUp;
    }
    TBellOutcome Play() override {
        ++log_.Plays;
        return log_.Outcome;
    }
    void Disconnect() override { ++log_.Disconnects; }
    void RingDisplayBell() override { ++log_.DisplayBells; }

private:
    Log& log_;
};

// Beeps with no player installed, so they go to the bell sound.
class SystemBell : public ClockSeam {
protected:
    void SetUp() override {
        ClockSeam::SetUp();
        SetBeepPlayer({});
        SetBellSound(std::make_unique<FakeBellSound>(sound));
    }
    void TearDown() override {
        SetBellSound(nullptr);
        ClockSeam::TearDown();
    }
    void BeepTimes(int count) {
        for (int i = 0; i < count; ++i)
            Beep();
    }

    FakeBellSound::Log sound;
};

TEST_F(SystemBell, ConnectsOnceForAllTheBeepsOfARun) {
    sound.ServerUp = true;

    BeepTimes(39);
    hand->now += 3'600'000'000;
    Beep();

    EXPECT_EQ(sound.Connects, 1);
    EXPECT_EQ(sound.Plays, 40);
    EXPECT_EQ(sound.DisplayBells, 0);
}

// Without a sound server every beep still sounds, on the display's bell,
// and the set-up is not tried again until the retry time has passed.
TEST_F(SystemBell, WithoutAServerTriesOnceAndRingsTheDisplayBell) {
    BeepTimes(39);
    hand->now += std::uint64_t {BellRetryMs} * 1000 - 1;
    Beep();

    EXPECT_EQ(sound.Connects, 1);
    EXPECT_EQ(sound.Plays, 0);
    EXPECT_EQ(sound.DisplayBells, 40);
}

TEST_F(SystemBell, AServerThatComesBackLaterIsHeardAfterTheRetryTime) {
    Beep();
    sound.ServerUp = true;
    hand->now += std::uint64_t {BellRetryMs} * 1000;

    BeepTimes(3);

    EXPECT_EQ(sound.Connects, 2);
    EXPECT_EQ(sound.Plays, 3);
    EXPECT_EQ(sound.DisplayBells, 1);
}

// A refused sound (none in the theme) leaves the connection as it is; a
// lost connection is given up and only tried again after the retry time.
TEST_F(SystemBell, FallsBackToTheDisplayBellWhenPlayingFails) {
    const struct {
        const char* Situation;
        TBellOutcome Outcome;
        int Connects;
        int Plays;
        int Disconnects;
    } cases[] = {
        {"refused", TBellOutcome::Refused, 1, 5, 0},
        {"connection lost", TBellOutcome::ConnectionLost, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Situation);
        SetBellSound(std::make_unique<FakeBellSound>(sound));
        sound = {};
        sound.ServerUp = true;
        sound.Outcome = c.Outcome;

        BeepTimes(5);

        EXPECT_EQ(sound.Connects, c.Connects);
        EXPECT_EQ(sound.Plays, c.Plays);
        EXPECT_EQ(sound.Disconnects, c.Disconnects);
        EXPECT_EQ(sound.DisplayBells, 5);
    }
}

// The real bell on a machine without a sound card (as CI and many school
// machines are), through the ALSA back-end a bare system has: libasound's
// complaints about the missing card stay off standard error.
TEST_F(ClockSeam, TheSystemBellWritesNothingToStandardErrorWithoutACard) {
    SetBeepPlayer({});
    SetBellSound(nullptr);
    setenv("CANBERRA_DRIVER", "alsa", 1);
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO);
    std::FILE* captured = std::tmpfile();
    ASSERT_NE(captured, nullptr);
    dup2(fileno(captured), STDERR_FILENO);

    Beep();

    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    unsetenv("CANBERRA_DRIVER");
    SetBellSound(nullptr);
    SetBeepPlayer([] {});
    std::string written;
    std::rewind(captured);
    for (int c = std::fgetc(captured); c != EOF; c = std::fgetc(captured))
        written += static_cast<char>(c);
    std::fclose(captured);
    EXPECT_EQ(written, "");
}

} // namespace
