#include "platform/Sound.h"

#include "platform/Clock.h"

#include <QApplication>
#include <canberra.h>
#include <cstdint>
#include <dlfcn.h>

namespace {

// libasound writes every failure to find a sound card to standard error,
// nine lines on a machine without one. The game does not need a card (it
// rings the display's bell instead), so those lines are dropped. The
// handler is set in the library that libcanberra's ALSA back-end will use:
// one loaded copy per process.
void DropAlsaError(const char*, int, const char*, int, const char*, ...) {
}

void SilenceAlsaErrors() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(DropAlsaError);
}

// The desktop's bell sound through libcanberra's sound theme. The library
// (and the sound decoders it brings) is loaded on the first beep, so a run
// that never beeps does not pay for it at start-up.
class CanberraBell final : public TBellSound {
public:
    ~CanberraBell() override { Disconnect(); }

    bool Connect() override {
        if (!Load())
            return false;
        if (!context_ && create_(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        // Opening picks and connects the back-end once; without it every
        // play would load, configure and try to connect all over again.
        if (open_(context_) != CA_SUCCESS) {
            Disconnect();
            return false;
        }
        return true;
    }

    TBellOutcome Play() override {
        if (!context_)
            return TBellOutcome::ConnectionLost;
        const int result = play_(context_, 0, CA_PROP_EVENT_ID, "bell-window-system", nullptr);
        switch (result) {
        case CA_SUCCESS:
            return TBellOutcome::Played;
        case CA_ERROR_NOTFOUND:
        case CA_ERROR_CANCELED:
        case CA_ERROR_DISABLED:
        case CA_ERROR_ACCESS:
        case CA_ERROR_NOTSUPPORTED:
        case CA_ERROR_CORRUPT:
        case CA_ERROR_TOOBIG:
            return TBellOutcome::Refused;
        default:
            return TBellOutcome::ConnectionLost;
        }
    }

    void Disconnect() override {
        if (context_)
            destroy_(context_);
        context_ = nullptr;
    }

    void RingDisplayBell() override { QApplication::beep(); }

private:
    bool Load() {
        if (create_)
            return true;
        if (triedToLoad_)
            return false;
        triedToLoad_ = true;
        SilenceAlsaErrors();
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return false;
        create_ = reinterpret_cast<decltype(create_)>(dlsym(library, "ca_context_create"));
        open_ = reinterpret_cast<decltype(open_)>(dlsym(library, "ca_context_open"));
        play_ = reinterpret_cast<decltype(play_)>(dlsym(library, "ca_context_play"));
        destroy_ = reinterpret_cast<decltype(destroy_)>(dlsym(library, "ca_context_destroy"));
        if (create_ && open_ && play_ && destroy_)
            return true;
        create_ = nullptr;
        return false;
    }

    bool triedToLoad_ = false;
    int (*create_)(ca_context**) = nullptr;
    int (*open_)(ca_context*) = nullptr;
    int (*play_)(ca_context*, std::uint32_t, ...) = nullptr;
    int (*destroy_)(ca_context*) = nullptr;
    ca_context* context_ = nullptr;
};

// One connection to the sound server for the run. Where there is no server,
// or it went away, that is noticed once: beeps then ring the display's bell
// at no cost, and the server is tried again only after BellRetryMs, so a
// sound server that comes back later is heard again.
class Bell {
public:
    void Ring() {
        const std::uint64_t now = Clock().NowMicroseconds();
        if (!connected_ && now >= retryAt_) {
            connected_ = sound_->Connect();
            if (!connected_)
                retryAt_ = now + std::uint64_t {BellRetryMs} * 1000;
        }
        if (connected_) {
            const TBellOutcome outcome = sound_->Play();
            if (outcome == TBellOutcome::Played)
                return;
            if (outcome == TBellOutcome::ConnectionLost) {
                sound_->Disconnect();
                connected_ = false;
                retryAt_ = now + std::uint64_t {BellRetryMs} * 1000;
            }
        }
        sound_->RingDisplayBell();
    }

    void Replace(std::unique_ptr<TBellSound> sound) {
        if (connected_)
            sound_->Disconnect();
        sound_ = sound ? std::move(sound) : std::make_unique<CanberraBell>();
        connected_ = false;
        retryAt_ = 0;
    }

private:
    std::unique_ptr<TBellSound> sound_ = std::make_unique<CanberraBell>();
    bool connected_ = false;
    std::uint64_t retryAt_ = 0;
};

Bell& TheBell() {
    static Bell bell;
    return bell;
}

} // namespace

void PlaySystemBeep() {
    TheBell().Ring();
}

void SetBellSound(std::unique_ptr<TBellSound> sound) {
    TheBell().Replace(std::move(sound));
}
