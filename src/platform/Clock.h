#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// Time and message dispatching behind one seam, so that a test can run a
// ten-second animation in milliseconds and read its waits back.
class TClock {
public:
    virtual ~TClock() = default;
    // A monotonic reading in microseconds; it never wraps.
    virtual std::uint64_t NowMicroseconds() = 0;
    // Dispatches every waiting window message, then returns.
    virtual void ProcessMessages() = 0;
    // Dispatches waiting messages, then sleeps in the event loop, dispatching
    // whatever arrives, until the clock reaches the deadline. It may return
    // early (when the program is ending); callers re-check the time.
    virtual void WaitMessagesUntil(std::uint64_t deadlineMicroseconds) = 0;
    // Runs the action once, from the event loop, when the clock has reached
    // the deadline (at once, from the event loop, if it has already). The
    // action checks for itself whether it is still wanted.
    virtual void CallAt(std::uint64_t deadlineMicroseconds, std::function<void()> action);
};

// The clock in use: the real one unless a test has installed another.
TClock& Clock();

// Installs a clock for a test; nullptr restores the real clock.
void SetClock(std::unique_ptr<TClock> clock);

// Milliseconds since an arbitrary start, from the clock in use. 64 bits wide,
// so it does not wrap while the program runs.
std::uint64_t GetTickCount();
