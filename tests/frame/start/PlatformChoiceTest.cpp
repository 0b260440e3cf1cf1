#include "frame/start/PlatformChoice.h"

#include <gtest/gtest.h>

namespace {

struct PlatformCase {
    const char* Chosen;
    const char* WaylandDisplay;
    const char* Asked;
    bool OnlyX11Afterwards;
};

// On a Wayland desktop the game asks for X11 first and falls back on
// Wayland; a platform the user chose is never overridden.
TEST(QtPlatform, IsX11FirstOnWaylandAndTheUsersChoiceOtherwise) {
    const PlatformCase cases[] = {
        {nullptr, nullptr, "", true},
        {"", "", "", true},
        {nullptr, "wayland-0", "xcb;wayland", false},
        {"", "wayland-0", "xcb;wayland", false},
        {"wayland", "wayland-0", "", false},
        {"xcb", "wayland-0", "", true},
        {"offscreen", nullptr, "", false},
    };
    for (const PlatformCase& c : cases) {
        const std::string asked = ChooseQtPlatform(c.Chosen, c.WaylandDisplay);
        EXPECT_EQ(asked, c.Asked) << (c.Chosen ? c.Chosen : "unset") << ", "
                                  << (c.WaylandDisplay ? c.WaylandDisplay : "unset");
        const std::string effective = asked.empty() ? (c.Chosen ? c.Chosen : "") : asked;
        EXPECT_EQ(OnlyX11(effective.c_str()), c.OnlyX11Afterwards) << effective;
    }
}

} // namespace
