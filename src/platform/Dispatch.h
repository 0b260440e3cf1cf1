#pragma once

#include <functional>

// The one door through which the game's event handlers are entered: an
// exception escaping a handler goes to the default error handler and never
// crosses into Qt. Returns false when the handler raised.
bool Dispatch(const std::function<void()>& handler);

// Runs an event if one is assigned.
template<class Event, class... Args> bool Fire(const Event& event, Args&... args) {
    if (!event)
        return true;
    return Dispatch([&] { event(args...); });
}
