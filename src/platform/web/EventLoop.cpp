#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/web/Peers.h"
#include "platform/web/WebApplication.h"

#include <algorithm>
#include <vector>

namespace {

struct Timer {
    std::uint64_t Deadline;
    std::uint64_t Order;
    std::function<void()> Action;
};

std::vector<Timer>& Timers() {
    static std::vector<Timer> timers;
    return timers;
}

std::uint64_t NowMicroseconds() {
    return static_cast<std::uint64_t>(Page::Now() * 1000.0);
}

// The page's clock: performance.now(), and sleeps that wake for an event.
class PageClock final : public TClock {
public:
    std::uint64_t NowMicroseconds() override { return ::NowMicroseconds(); }
    void ProcessMessages() override { DispatchPending(); }
    void WaitMessagesUntil(std::uint64_t deadline) override {
        DispatchPending();
        if (NowMicroseconds() < deadline)
            SleepUntil(deadline);
        DispatchPending();
    }
};

std::unique_ptr<TClock>& InstalledClock() {
    static std::unique_ptr<TClock> clock = std::make_unique<PageClock>();
    return clock;
}

} // namespace

// Runs the timers that are due, earliest first; one that a timer sets
// runs on a later pass.
void RunDueTimers() {
    const std::uint64_t now = NowMicroseconds();
    std::vector<Timer> due;
    auto& timers = Timers();
    for (auto t = timers.begin(); t != timers.end();) {
        if (t->Deadline <= now) {
            due.push_back(std::move(*t));
            t = timers.erase(t);
        } else {
            ++t;
        }
    }
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.Deadline != b.Deadline ? a.Deadline < b.Deadline : a.Order < b.Order;
    });
    for (const Timer& timer : due)
        Dispatch(timer.Action);
}

namespace {

TForm* FormInUse() {
    return Application->WindowInUse();
}

// Events for the page as a whole, not for one element.
bool HandlePageEvent(const Page::Event& event) {
    using enum Page::EventKind;
    switch (event.Kind) {
    case Resize:
        FitScreenToPage();
        return true;
    case Release:
        for (const auto& form : Application->Forms())
            LetGoOfArrows(*form);
        return true;
    case Accelerator:
        if (!MessageBoxOpen() && FormInUse() && FormInUse()->AcceptsInput())
            PressByAccelerator(*FormInUse(), static_cast<char>(event.A));
        return true;
    case Key:
        if (event.Target != Page::ScreenNode)
            return false;
        if (event.A == static_cast<int>(Page::Key::Tab) && !MessageBoxOpen())
            MoveFocus(event.B != 0);
        return true;
    default:
        return false;
    }
}

} // namespace

// An event for an element goes to its control only while the control's
// window takes input; otherwise it is dropped, and a focus that went to a
// window not in use goes back to the one in use.
void DispatchEvent(const Page::Event& event) {
    if (HandlePageEvent(event))
        return;
    TControl::Peer* peer = PeerOfNode(event.Target);
    if (!peer || !peer->Form)
        return;
    TForm& form = *peer->Form;
    if (MessageBoxOpen() || !form.AcceptsInput()) {
        if (event.Kind == Page::EventKind::Focus && !MessageBoxOpen())
            FocusWindowInUse();
        return;
    }
    if (event.Kind == Page::EventKind::Focus && &peer->Control != &form)
        form.FocusControl(peer->Control);
    peer->Handle(event);
}

void TClock::CallAt(std::uint64_t deadline, std::function<void()> action) {
    static std::uint64_t order = 0;
    Timers().push_back({deadline, ++order, std::move(action)});
}

TClock& Clock() {
    return *InstalledClock();
}

void SetClock(std::unique_ptr<TClock> clock) {
    InstalledClock() = clock ? std::move(clock) : std::make_unique<PageClock>();
}

std::uint64_t GetTickCount() {
    return Clock().NowMicroseconds() / 1000;
}

void DispatchPending() {
    Page::Event event;
    while (Page::NextEvent(event))
        DispatchEvent(event);
    RunDueTimers();
    ShowAllPixels();
}

void SleepUntil(std::uint64_t deadline) {
    std::uint64_t wake = deadline;
    for (const Timer& timer : Timers())
        wake = wake == 0 ? timer.Deadline : std::min(wake, timer.Deadline);
    ShowAllPixels();
    if (wake == 0) {
        Page::Wait(-1);
        return;
    }
    const std::uint64_t now = NowMicroseconds();
    // A timer of the page wakes a little late rather than early.
    Page::Wait(wake > now ? (wake - now + 999) / 1000 : 0);
}
