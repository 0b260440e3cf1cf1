/*
 * Turns delays into clock deadlines and dispatches messages until they pass or the application
 * terminates.
 */
#include "platform/Pause.h"

#include "platform/Application.h"
#include "platform/Clock.h"

void PauseUntil(std::uint64_t deadlineMicroseconds) {
    do
        Clock().WaitMessagesUntil(deadlineMicroseconds);
    while (Clock().NowMicroseconds() < deadlineMicroseconds && !Application->Terminated());
}

void Pause(std::uint16_t ms) {
    PauseUntil(Clock().NowMicroseconds() + std::uint64_t {ms} * 1000);
}

Timetable::Timetable() : next_(Clock().NowMicroseconds()) {
}

void Timetable::Wait(std::uint16_t ms) {
    const std::uint64_t delay = std::uint64_t {ms} * 1000;
    const std::uint64_t now = Clock().NowMicroseconds();
    // With 20 ms steps, a call 5 ms late sleeps 15 ms; one 25 ms late restarts from now and sleeps
    // the full 20.
    if (now > next_ + delay)
        next_ = now;
    next_ += delay;
    PauseUntil(next_);
}
