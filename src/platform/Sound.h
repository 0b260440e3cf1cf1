#pragma once

#include <functional>
#include <memory>

// The system's default sound. Never waits for the sound to finish.
void Beep();

// While silenced, Beep does nothing at all: a quiet classroom hears no game.
void SilenceBeeps(bool silenced);

// The platform's own sound, which Beep plays when it is not silenced and
// no player is set.
void PlaySystemBeep();

// Replaces what Beep does (a test counts beeps instead of sounding them);
// an empty function restores the system sound.
void SetBeepPlayer(std::function<void()> player);

// What became of a bell sent to the sound server.
enum class TBellOutcome {
    Played,
    Refused, // the server is there but did not play it (no such sound, muted)
    ConnectionLost,
};

// The way to the system sound: the desktop's sound server, set up on the
// first beep and kept for the run, and the display's bell for when the
// server is absent or refuses. Beep goes through it when no player is set.
class TBellSound {
public:
    virtual ~TBellSound() = default;
    // Sets up the connection to the sound server; false when there is none.
    virtual bool Connect() = 0;
    virtual TBellOutcome Play() = 0;
    virtual void Disconnect() = 0;
    virtual void RingDisplayBell() = 0;
};

// Installs a bell sound for a test; nullptr restores the system's, not yet
// connected.
void SetBellSound(std::unique_ptr<TBellSound> sound);

// How long, after a failed set-up or a lost connection, beeps go to the
// display's bell before the sound server is tried again.
constexpr unsigned BellRetryMs = 30'000;
