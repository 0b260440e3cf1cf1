#include "platform/qt/WindowManager.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <thread>
#include <utility>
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

// The atoms this layer uses, asked for all at once: one round trip to the
// X server instead of one for each.
struct Atoms {
    xcb_atom_t FrameExtents, RequestFrameExtents, State, Shaded, Stacking, WorkArea, Supported,
        SupportingWmCheck, MotifHints;

    explicit Atoms(xcb_connection_t* connection) {
        const std::array<std::pair<xcb_atom_t*, const char*>, 9> wanted {{
            {&FrameExtents, "_NET_FRAME_EXTENTS"},
            {&RequestFrameExtents, "_NET_REQUEST_FRAME_EXTENTS"},
            {&State, "_NET_WM_STATE"},
            {&Shaded, "_NET_WM_STATE_SHADED"},
            {&Stacking, "_NET_CLIENT_LIST_STACKING"},
            {&WorkArea, "_NET_WORKAREA"},
            {&Supported, "_NET_SUPPORTED"},
            {&SupportingWmCheck, "_NET_SUPPORTING_WM_CHECK"},
            {&MotifHints, "_MOTIF_WM_HINTS"},
        }};
        std::array<xcb_intern_atom_cookie_t, wanted.size()> cookies {};
        for (std::size_t i = 0; i < wanted.size(); ++i)
            cookies[i] = xcb_intern_atom(connection, 0,
                static_cast<std::uint16_t>(std::strlen(wanted[i].second)), wanted[i].second);
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            *wanted[i].first = XCB_ATOM_NONE;
            if (auto* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
                *wanted[i].first = reply->atom;
                std::free(reply);
            }
        }
    }
};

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

// Fields: flags, functions, decorations, input mode, status.
std::array<std::uint32_t, 5> MotifHints(TitleBarButtons buttons, bool sizeable) {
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
    return {HasFunctions | HasDecorations, functions, decorations, 0, 0};
}

// Reads the window manager's properties and listens to their changes. Qt
// handles the same events after this has looked at them.
class X11WindowManager final : public TWindowManager, public QAbstractNativeEventFilter {
public:
    explicit X11WindowManager(xcb_connection_t* connection)
        : connection_(connection), root_(RootWindow(connection)), atoms_(connection),
          frameExtents_(atoms_.FrameExtents), state_(atoms_.State), shaded_(atoms_.Shaded),
          stacking_(atoms_.Stacking), workArea_(atoms_.WorkArea) { }

    ~X11WindowManager() override {
        if (qApp)
            qApp->removeNativeEventFilter(this);
    }

    QMargins Frame(const QWidget& window) const override {
        const auto id = static_cast<xcb_window_t>(window.internalWinId());
        if (!id)
            return {};
        return Margins(FrameExtents(id), window);
    }

    QMargins AskFrame(const QWidget& window) override {
        const xcb_atom_t request = atoms_.RequestFrameExtents;
        const std::vector<std::uint32_t> supported
            = Property(connection_, root_, atoms_.Supported, 1024);
        if (std::find(supported.begin(), supported.end(), request) == supported.end())
            return {};

        const auto id = static_cast<xcb_window_t>(window.winId());
        SendToWindowManager(id, request, {});
        // The window manager answers by setting the property: openbox within
        // a millisecond, metacity in some 40 ms, and in near 300 ms when this
        // program's clock was set off by a test tool. One that says it
        // answers is given a second.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < giveUp) {
            const std::vector<std::uint32_t> frame = Property(connection_, id, frameExtents_, 4);
            if (frame.size() == 4) {
                if (following_)
                    frames_[id] = frame;
                return Margins(frame, window);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return {};
    }

    void RequestTitleBarButtons(
        const QWidget& window, TitleBarButtons buttons, bool sizeable) override {
        const xcb_atom_t atom = atoms_.MotifHints;
        if (atom == XCB_ATOM_NONE)
            return;
        const std::array<std::uint32_t, 5> hints = MotifHints(buttons, sizeable);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE,
            static_cast<xcb_window_t>(window.winId()), atom, atom, 32, hints.size(), hints.data());
        xcb_flush(connection_);
    }

    // Qt writes WM_TRANSIENT_FOR only for a dialog, and clears it as it
    // shows any other window: the window is shown as a dialog of its owner,
    // so that the property is there before the window manager reads it.
    bool KeepAbove(QWidget& window, const QWidget& owner) override {
        if (!WindowManagerKeepsNoStackingList())
            return false;
        window.winId();
        QWindow* handle = window.windowHandle();
        handle->setTransientParent(owner.windowHandle());
        handle->setFlags((handle->flags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        return true;
    }

    std::vector<QWidget*> Stacked(const std::vector<QWidget*>& windows) const override {
        std::vector<QWidget*> stacked;
        for (const std::uint32_t id : Property(connection_, root_, stacking_, 4096)) {
            const auto window = std::find_if(windows.begin(), windows.end(),
                [id](const QWidget* w) { return w->internalWinId() == id; });
            if (window != windows.end())
                stacked.push_back(*window);
        }
        return stacked;
    }

    bool RolledUp(const QWidget& window) const override {
        const auto id = static_cast<xcb_window_t>(window.internalWinId());
        if (!id)
            return false;
        const std::vector<std::uint32_t> states = Property(connection_, id, state_, 64);
        return std::find(states.begin(), states.end(), shaded_) != states.end();
    }

    void Unroll(const QWidget& window) override {
        const auto id = static_cast<xcb_window_t>(window.internalWinId());
        if (!id)
            return;
        // Remove the state; the source is an ordinary application.
        constexpr std::uint32_t remove = 0, application = 1;
        SendToWindowManager(id, state_, {remove, shaded_, 0, application});
    }

    // Qt reads the same property, for the current desktop.
    std::optional<QRect> WorkArea() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || !WorkAreaSet())
            return std::nullopt;
        return screen->availableGeometry();
    }

    void StartFollowing() override {
        if (following_)
            return;
        following_ = true;
        // Stacking changes are told on the root window.
        const auto cookie = xcb_get_window_attributes(connection_, root_);
        if (auto* reply = xcb_get_window_attributes_reply(connection_, cookie, nullptr)) {
            const std::uint32_t mask = reply->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
            std::free(reply);
            xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(connection_);
        }
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window == root_) {
            if (notify->atom == stacking_)
                Tell(nullptr, TChange::Stacking);
            if (notify->atom == workArea_)
                workAreaSet_.reset();
        } else if (notify->atom == frameExtents_ || notify->atom == state_) {
            if (notify->atom == frameExtents_)
                frames_.erase(notify->window);
            if (QWidget* window = QWidget::find(notify->window); window && window->isWindow())
                Tell(window, notify->atom == state_ ? TChange::State : TChange::Frame);
        }
        return false;
    }

private:
    // The window manager counts in the screen's pixels, the program in
    // Qt's, which are larger when the display is scaled: a border that is
    // not a whole number of those is rounded down, so that a window that
    // covers the screen leaves no gap (its border may fall just outside).
    static QMargins Margins(const std::vector<std::uint32_t>& frame, const QWidget& window) {
        // left, right, top, bottom
        if (frame.size() != 4)
            return {};
        const qreal ratio = std::max<qreal>(1, window.devicePixelRatioF());
        const auto side = [ratio](std::uint32_t pixels) {
            return static_cast<int>(std::floor(pixels / ratio));
        };
        return QMargins(side(frame[0]), side(frame[2]), side(frame[1]), side(frame[3]));
    }

    // A window's frame as the window manager set it, kept like the work
    // area below until the window manager changes it: the windows' layout
    // asks for each window's frame several times before the first is shown.
    std::vector<std::uint32_t> FrameExtents(xcb_window_t id) const {
        if (!following_)
            return Property(connection_, id, frameExtents_, 4);
        auto known = frames_.find(id);
        if (known == frames_.end())
            known = frames_.emplace(id, Property(connection_, id, frameExtents_, 4)).first;
        return known->second;
    }

    // Whether the desktop sets a work area. Laying out the windows asks
    // dozens of times before the first is shown, each a round trip to the X
    // server: while the root window's changes are followed, the answer is
    // kept until the property changes, as Qt keeps the area itself.
    bool WorkAreaSet() const {
        if (following_ && workAreaSet_)
            return *workAreaSet_;
        const bool set = Property(connection_, root_, workArea_, 4).size() >= 4;
        if (following_)
            workAreaSet_ = set;
        return set;
    }

    // A window manager runs (with none, nothing reads the property) and
    // tells no stacking order.
    bool WindowManagerKeepsNoStackingList() const {
        if (Property(connection_, root_, atoms_.SupportingWmCheck, 1).empty())
            return false;
        const std::vector<std::uint32_t> supported
            = Property(connection_, root_, atoms_.Supported, 1024);
        return std::find(supported.begin(), supported.end(), stacking_) == supported.end();
    }

    void SendToWindowManager(
        xcb_window_t window, xcb_atom_t type, std::array<std::uint32_t, 4> data) const {
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = type;
        std::copy(data.begin(), data.end(), message.data.data32);
        xcb_send_event(connection_, 0, root_,
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
            reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    Atoms atoms_;
    xcb_atom_t frameExtents_;
    xcb_atom_t state_;
    xcb_atom_t shaded_;
    xcb_atom_t stacking_;
    xcb_atom_t workArea_;
    bool following_ = false;
    mutable std::optional<bool> workAreaSet_;
    mutable std::map<xcb_window_t, std::vector<std::uint32_t>> frames_;
};

TWindowManager* Installed = nullptr;
TWindowManager::ChangeListener Listener;
bool StackingChangeTold = false;

} // namespace

// Qt's own idea of the frame, where it has one.
QMargins TWindowManager::Frame(const QWidget& window) const {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Qt knows the frame once the window has its native handle, where the
// platform draws the frame itself.
QMargins TWindowManager::AskFrame(const QWidget& window) {
    window.winId();
    return Frame(window);
}

void TWindowManager::RequestTitleBarButtons(const QWidget&, TitleBarButtons, bool) {
}

void TWindowManager::Raise(QWidget& window) {
    window.raise();
}

// On Wayland a window's place is the compositor's to choose; a transient
// parent is what a program may say.
bool TWindowManager::KeepAbove(QWidget& window, const QWidget& owner) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        || !owner.windowHandle())
        return false;
    window.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
    return true;
}

std::vector<QWidget*> TWindowManager::Stacked(const std::vector<QWidget*>&) const {
    return {};
}

bool TWindowManager::RolledUp(const QWidget&) const {
    return false;
}

void TWindowManager::Unroll(const QWidget&) {
}

std::optional<QRect> TWindowManager::WorkArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->availableGeometry() == screen->geometry())
        return std::nullopt;
    return screen->availableGeometry();
}

void TWindowManager::Follow(ChangeListener listener) {
    Listener = std::move(listener);
    WindowManager().StartFollowing();
}

// Several stacking changes in a row are told once.
void TWindowManager::Tell(QWidget* window, TChange change) {
    if (change == TChange::Stacking) {
        if (StackingChangeTold)
            return;
        StackingChangeTold = true;
    }
    QPointer<QWidget> guarded(window);
    QMetaObject::invokeMethod(
        qApp,
        [guarded, window, change] {
            if (change == TChange::Stacking)
                StackingChangeTold = false;
            if (Listener && (!window || guarded))
                Listener(guarded.data(), change);
        },
        Qt::QueuedConnection);
}

TWindowManager& WindowManager() {
    if (Installed)
        return *Installed;
    static TWindowManager none;
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return none;
    static X11WindowManager x11(connection);
    return x11;
}

void InstallWindowManager(TWindowManager* manager) {
    Installed = manager;
    if (Listener)
        WindowManager().StartFollowing();
}
