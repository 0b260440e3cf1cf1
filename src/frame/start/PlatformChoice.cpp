#include "frame/start/PlatformChoice.h"

#include <string_view>

namespace {
bool Given(const char* text) {
    return text && *text;
}
} // namespace

std::string ChooseQtPlatform(const char* chosenPlatform, const char* waylandDisplay) {
    if (Given(chosenPlatform) || !Given(waylandDisplay))
        return {};
    // Qt tries the platforms in order and takes the first that starts.
    return "xcb;wayland";
}

bool OnlyX11(const char* chosenPlatform) {
    return !Given(chosenPlatform) || std::string_view(chosenPlatform) == "xcb";
}
