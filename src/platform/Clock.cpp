#include "platform/Clock.h"

#include "platform/Dispatch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace {

class RealClock final : public TClock {
public:
    std::uint64_t NowMicroseconds() override {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }

    void ProcessMessages() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    void WaitMessagesUntil(std::uint64_t deadline) override {
        const std::uint64_t now = NowMicroseconds();
        if (now >= deadline) {
            ProcessMessages();
            return;
        }
        // The event loop dispatches what is waiting before it sleeps, so a
        // wait dispatches at least once without a pass of its own first. A
        // precise timer: the default coarse one may fire up to 5% early.
        const auto remainingMs = static_cast<int>((deadline - now + 999) / 1000);
        QEventLoop loop;
        QTimer::singleShot(remainingMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

std::unique_ptr<TClock>& InstalledClock() {
    static std::unique_ptr<TClock> clock = std::make_unique<RealClock>();
    return clock;
}

} // namespace

// On the event loop's precise timer, which does not fire early; an error in
// the action goes to the error handler like any handler's.
void TClock::CallAt(std::uint64_t deadline, std::function<void()> action) {
    const std::uint64_t now = NowMicroseconds();
    const auto remainingMs = static_cast<int>(deadline > now ? (deadline - now + 999) / 1000 : 0);
    QTimer::singleShot(
        remainingMs, Qt::PreciseTimer, qApp, [action = std::move(action)] { Dispatch(action); });
}

TClock& Clock() {
    return *InstalledClock();
}

void SetClock(std::unique_ptr<TClock> clock) {
    InstalledClock() = clock ? std::move(clock) : std::make_unique<RealClock>();
}

std::uint64_t GetTickCount() {
    return Clock().NowMicroseconds() / 1000;
}
