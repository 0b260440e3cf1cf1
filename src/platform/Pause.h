#pragma once

#include <cstdint>

// Waits that keep the windows alive: window messages are dispatched
// throughout, so repaints and enabled controls' events run in the middle of
// a wait. The board's animations are built on these.

// Waits at least `ms` milliseconds (at least one round of messages, even
// for 0), sleeping in the event loop.
void Pause(std::uint16_t ms);

// Sleeps in the event loop until the clock reaches the deadline; the clock
// may wake early, so it is read again after every wake. Messages are
// dispatched at least once, even when the deadline has passed.
void PauseUntil(std::uint64_t deadlineMicroseconds);

// Waits that keep to a timetable, as the protractor's steps and the count-up's
// points do: each wait ends its delay after the end of the previous one, so
// the time spent drawing, and each wake's overshoot, do not add up over many
// steps. After a stall longer than a step the timetable starts again from
// now instead of rushing through the missed steps.
class Timetable {
public:
    Timetable();
    void Wait(std::uint16_t ms);

private:
    std::uint64_t next_;
};
