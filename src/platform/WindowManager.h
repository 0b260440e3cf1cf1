#pragma once

class QWidget;

// Which buttons a window's title bar offers. The window manager, not Qt,
// draws them, and on X11 Qt cannot ask for a title bar without any buttons,
// so the request is written here directly. Elsewhere this does nothing.
struct TitleBarButtons {
    bool Close = false;
    bool Minimize = false;
    bool Maximize = false;
};

// Must run after the window's native handle exists and before it is mapped:
// window managers read the request when they first frame a window.
void RequestTitleBarButtons(QWidget& window, TitleBarButtons buttons, bool sizeable);
