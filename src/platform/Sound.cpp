#include "platform/Sound.h"

#include <QApplication>
#include <canberra.h>

namespace {

std::function<void()>& BeepPlayer() {
    static std::function<void()> player;
    return player;
}

bool beepsSilenced = false;

// The desktop's bell sound through the sound theme; false when there is no
// sound service or device to play it.
bool PlayThemeBell() {
    static ca_context* context = [] {
        ca_context* made = nullptr;
        return ca_context_create(&made) == CA_SUCCESS ? made : nullptr;
    }();
    if (!context)
        return false;
    return ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system", nullptr)
        == CA_SUCCESS;
}

} // namespace

void Beep() {
    if (beepsSilenced)
        return;
    if (const auto& player = BeepPlayer()) {
        player();
        return;
    }
    if (!PlayThemeBell())
        QApplication::beep();
}

void SetBeepPlayer(std::function<void()> player) {
    BeepPlayer() = std::move(player);
}

void SilenceBeeps(bool silenced) {
    beepsSilenced = silenced;
}
