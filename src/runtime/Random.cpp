/*
 * Draws come from one Mersenne Twister shared by the whole program, so each draw moves the
 * sequence on for the next; until Randomize seeds it, its default seed gives the same sequence in
 * every run.
 */
#include "runtime/Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

std::function<std::uint32_t()>& RandomizeClock() {
    static std::function<std::uint32_t()> clock;
    return clock;
}

std::uint32_t MillisecondsOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(now).count() % 86'400'000);
}

} // namespace

void Randomize() {
    const auto& clock = RandomizeClock();
    Generator().seed(clock ? clock() : MillisecondsOfDay());
}

std::int32_t Random(std::int32_t range) {
    if (range <= 0)
        return 0;
    // Both bounds are inclusive: a range of 6 draws 0 to 5.
    std::uniform_int_distribution<std::int32_t> draw(0, range - 1);
    return draw(Generator());
}

void SetRandomizeClock(std::function<std::uint32_t()> millisecondsOfDay) {
    RandomizeClock() = std::move(millisecondsOfDay);
}
