#pragma once

#include <QMargins>
#include <QRect>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QWidget;

// Which buttons a window's title bar offers. The window manager, not Qt,
// draws them, and on X11 Qt cannot ask for a title bar without any buttons,
// so the request is written here directly. Elsewhere this does nothing.
struct TitleBarButtons {
    bool Close = false;
    bool Minimize = false;
    bool Maximize = false;
};

// What the program needs of the desktop's window manager: the frame around
// each window, the order the windows are stacked in, and whether a window
// is rolled up. On X11 it is read from the window manager's own properties
// and followed as they change; elsewhere, and with no window manager,
// windows have no frame and nothing is reported. A test installs one of its
// own to play the window manager.
class TWindowManager {
public:
    virtual ~TWindowManager() = default;

    // The frame the window manager has put around the window; empty while
    // it has put none (before the window is first shown, or with no window
    // manager).
    virtual QMargins Frame(const QWidget& window) const;
    // The frame the window manager will put around the window, asked before
    // the window is shown (request its buttons first: the frame depends on
    // them); empty when it does not say within a moment.
    virtual QMargins AskFrame(const QWidget& window);
    // Must run after the window's native handle exists and before it is
    // mapped: window managers read the request when they first frame a window.
    virtual void RequestTitleBarButtons(
        const QWidget& window, TitleBarButtons buttons, bool sizeable);

    // Raises the window above the others (the window manager may refuse).
    virtual void Raise(QWidget& window);
    // The given windows that the window manager stacks, bottom first.
    virtual std::vector<QWidget*> Stacked(const std::vector<QWidget*>& windows) const;
    // Rolled up to its title bar ("shaded"), and the way back.
    virtual bool RolledUp(const QWidget& window) const;
    virtual void Unroll(const QWidget& window);

    // The part of the screen the desktop leaves to windows (without its
    // panels), where it reports one.
    virtual std::optional<QRect> WorkArea() const;

    // Frames seen or asked so far, by the decoration the window asked for
    // (a number each window makes of its title bar's buttons and border): a
    // window not yet framed is expected to get the frame of one that asked
    // for the same decoration.
    std::map<unsigned, QMargins> FramesByDecoration;

    // What changed: a window's frame, a window's state, the stacking order.
    enum class TChange { Frame, State, Stacking };
    using ChangeListener = std::function<void(QWidget* window, TChange change)>;
    // The program follows the window manager's changes from here on; the
    // listener stays when another window manager is installed.
    static void Follow(ChangeListener listener);

protected:
    // Tells the listener of a change once the event that told it has been
    // handled, so the listener may ask Qt about the window.
    static void Tell(QWidget* window, TChange change);
    virtual void StartFollowing() { }

    friend void InstallWindowManager(TWindowManager* manager);
};

// The window manager of the desktop the program runs on.
TWindowManager& WindowManager();
// Replaces it (null: the desktop's again): a test plays its own.
void InstallWindowManager(TWindowManager* manager);
