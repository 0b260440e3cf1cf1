#include "platform/Sound.h"

#include <utility>

// What Beep does alike on every platform: the quiet setting silences it,
// and a test's player stands in for the platform's sound.

namespace {
std::function<void()>& BeepPlayer() {
    static std::function<void()> player;
    return player;
}

bool beepsSilenced = false;
} // namespace

void Beep() {
    if (beepsSilenced)
        return;
    if (const auto& player = BeepPlayer()) {
        player();
        return;
    }
    PlaySystemBeep();
}

void SetBeepPlayer(std::function<void()> player) {
    BeepPlayer() = std::move(player);
}

void SilenceBeeps(bool silenced) {
    beepsSilenced = silenced;
}
