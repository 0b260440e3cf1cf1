#pragma once

#include <string>

// The Qt platform to ask for, given the QT_QPA_PLATFORM and WAYLAND_DISPLAY
// the program was started with; empty leaves Qt's own choice. The game
// places its windows itself, which a Wayland compositor does not let a
// program do, so on a Wayland desktop it runs through the X11 compatibility
// server where there is one, and natively where there is none.
std::string ChooseQtPlatform(const char* chosenPlatform, const char* waylandDisplay);

// Whether the platform Qt will use is X11 alone, so that an unreachable X
// display means the game cannot start at all.
bool OnlyX11(const char* chosenPlatform);
