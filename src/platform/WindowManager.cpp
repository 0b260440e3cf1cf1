#include "platform/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The Motif window-manager hints, which every X11 window manager reads to
// decide on a window's decorations and on what the player may do with it.
enum MotifHintFields : std::uint32_t { HasFunctions = 1u << 0, HasDecorations = 1u << 1 };
enum MotifFunctions : std::uint32_t {
    CanResize = 1u << 1,
    CanMove = 1u << 2,
    CanMinimize = 1u << 3,
    CanMaximize = 1u << 4,
    CanClose = 1u << 5,
};
enum MotifDecorations : std::uint32_t {
    Border = 1u << 1,
    ResizeHandles = 1u << 2,
    Title = 1u << 3,
    SystemMenu = 1u << 4,
    MinimizeButton = 1u << 5,
    MaximizeButton = 1u << 6,
};

xcb_atom_t MotifHintsAtom(xcb_connection_t* connection) {
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom != XCB_ATOM_NONE)
        return atom;
    const char* name = "_MOTIF_WM_HINTS";
    const auto cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

} // namespace

void RequestTitleBarButtons(QWidget& window, TitleBarButtons buttons, bool sizeable) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t atom = MotifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;

    std::uint32_t functions = CanMove;
    std::uint32_t decorations = Border | Title;
    if (sizeable) {
        functions |= CanResize;
        decorations |= ResizeHandles;
    }
    if (buttons.Close) {
        functions |= CanClose;
        decorations |= SystemMenu;
    }
    if (buttons.Minimize) {
        functions |= CanMinimize;
        decorations |= MinimizeButton;
    }
    if (buttons.Maximize) {
        functions |= CanMaximize;
        decorations |= MaximizeButton;
    }
    // Fields: flags, functions, decorations, input mode, status.
    const std::array<std::uint32_t, 5> hints {
        HasFunctions | HasDecorations, functions, decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
        static_cast<xcb_window_t>(window.winId()), atom, atom, 32, hints.size(), hints.data());
    xcb_flush(connection);
}
