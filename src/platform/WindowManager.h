#pragma once

#include <QMargins>

class QWidget;

// Which buttons a window's title bar offers. The window manager, not Qt,
// draws them, and on X11 Qt cannot ask for a title bar without any buttons,
// so the request is written here directly. Elsewhere this does nothing.
struct TitleBarButtons {
    bool Close = false;
    bool Minimize = false;
    bool Maximize = false;
};

// The frame the window manager will put around the window, asked before the
// window is shown (request its buttons first: the frame depends on them);
// empty where there is no window manager (or it does not answer within a
// moment), and on platforms other than X11.
QMargins AskFrameExtents(const QWidget& window);

// Must run after the window's native handle exists and before it is mapped:
// window managers read the request when they first frame a window.
void RequestTitleBarButtons(const QWidget& window, TitleBarButtons buttons, bool sizeable);
