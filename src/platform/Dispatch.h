#pragma once

#include <exception>
#include <functional>

// The one door through which the game's event handlers are entered: an
// exception escaping a handler goes to the error reporter and never crosses
// into Qt. Returns false when the handler raised.
bool Dispatch(const std::function<void()>& handler);

// Runs an event if one is assigned.
template<class Event, class... Args> bool Fire(const Event& event, Args&... args) {
    if (!event)
        return true;
    return Dispatch([&] { event(args...); });
}

// Where Dispatch sends an escaped exception: the application's default error
// handler, which installs itself.
using ErrorReporter = void (*)(const std::exception& error);
void SetErrorReporter(ErrorReporter reporter);
