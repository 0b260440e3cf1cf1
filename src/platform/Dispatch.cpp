#include "platform/Dispatch.h"

#include <cstdio>
#include <stdexcept>

namespace {
ErrorReporter Reporter = nullptr;

// Without a reporter (nothing has installed one yet) the error still shows,
// on standard error, rather than vanishing.
void Report(const std::exception& error) {
    if (Reporter)
        Reporter(error);
    else
        std::fprintf(stderr, "%s\n", error.what());
}
} // namespace

void SetErrorReporter(ErrorReporter reporter) {
    Reporter = reporter;
}

bool Dispatch(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        Report(error);
    } catch (...) {
        Report(std::runtime_error("Unknown error"));
    }
    return false;
}
