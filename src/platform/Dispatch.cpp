#include "platform/Dispatch.h"

#include <stdexcept>

namespace {
ErrorReporter Reporter = nullptr;

void Report(const std::exception& error) {
    if (Reporter)
        Reporter(error);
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
