#pragma once

#include <cstdint>
#include <functional>

// The game's source of chance: a uniform generator that Randomize seeds from
// the time of day in milliseconds.
void Randomize();

// A whole number from 0 to range - 1, each equally likely; 0 when range <= 0.
std::int32_t Random(std::int32_t range);

// Replaces the time of day that Randomize reads, so that a test can make a
// round's draw repeatable. An empty function restores the real clock.
void SetRandomizeClock(std::function<std::uint32_t()> millisecondsOfDay);
