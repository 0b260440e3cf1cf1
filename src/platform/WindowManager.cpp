#include "platform/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>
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

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return x11->connection();
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

// Up to `count` 32-bit values of a window property.
std::vector<std::uint32_t> Property(
    xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, std::uint32_t count) {
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, count);
    std::vector<std::uint32_t> values;
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32) {
            const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    return values;
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

} // namespace

QMargins AskFrameExtents(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return {};
    const xcb_window_t root = RootWindow(connection);
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported
        = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), 1024);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return {};

    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The window manager answers by setting the property: left, right, top, bottom.
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    while (std::chrono::steady_clock::now() < giveUp) {
        const std::vector<std::uint32_t> frame = Property(connection, id, extents, 4);
        if (frame.size() == 4)
            return QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]),
                static_cast<int>(frame[1]), static_cast<int>(frame[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
}

void RequestTitleBarButtons(const QWidget& window, TitleBarButtons buttons, bool sizeable) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    static const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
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
