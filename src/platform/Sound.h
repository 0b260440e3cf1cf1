#pragma once

#include <functional>

// The system's default sound. Never waits for the sound to finish.
void Beep();

// While silenced, Beep does nothing at all: a quiet classroom hears no game.
void SilenceBeeps(bool silenced);

// Replaces what Beep does (a test counts beeps instead of sounding them);
// an empty function restores the system sound.
void SetBeepPlayer(std::function<void()> player);
