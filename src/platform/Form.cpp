#include "platform/Form.h"

#include "platform/Accessible.h"
#include "platform/Dispatch.h"
#include "platform/Screen.h"
#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"
#include "platform/qt/WindowManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <optional>
#include <utility>

// The window on the desktop: a top-level widget with the window manager's
// frame to fit around its bounds, and the image its canvas draws on.
struct TForm::Peer : TWidgetPeer<QWidget> {
    explicit Peer(TForm& form) : TWidgetPeer<QWidget>(form, nullptr, Qt::Window), Form(form) { }

    TForm& Form;
    QRect outer_;
    QMargins frame_;
    bool framed_ = false;
    QMargins fittedFrame_;
    // Fitted short of the work area until it shows; see FitToOuterBounds.
    bool mapShort_ = false;
    // The frame counted in the window's size when it was set from a client
    // size with no frame known; none otherwise.
    std::optional<QMargins> frameInSize_;
    QImage backing_;
    QRect unpainted_;

    void ApplyWindowFlags();
    QPoint CentredOnScreen() const;
    void CenterOnScreen();
    TitleBarButtons Buttons() const;
    bool FixedSize() const { return Form.borderStyle_ == TBorderStyle::bsSingle; }
    unsigned Decoration() const;
    // The window's frame, or until it has one the frame it is expected to
    // get; with `ask`, the window manager is asked for it if no window with
    // the same decoration has told it yet.
    QMargins Frame(bool ask = false);
    // Places the window so that its frame, as far as it is known, covers outer_.
    void FitToOuterBounds(bool ask = false);
    void GrowByLearnedFrame();
    bool CoversWorkArea() const;
    void GrowOnceShown();
    // The window manager has put another frame around the window.
    void FollowFrameChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

namespace {
TForm::Peer& PeerOf(const TForm& form) {
    return static_cast<TForm::Peer&>(form.GetPeer());
}
} // namespace

TForm* FormOf(const QWidget* window) {
    const auto* peer = dynamic_cast<const TForm::Peer*>(window);
    return peer ? &peer->Form : nullptr;
}

const QImage& CanvasImageOf(const TForm& form) {
    return PeerOf(form).backing_;
}

void FollowFrameChange(TForm& form) {
    PeerOf(form).FollowFrameChange();
}

TForm::TForm() : TControl(std::make_unique<Peer>(*this)) {
    Peer& peer = PeerOf(*this);
    canvas_ = std::make_unique<TCanvas>(CanvasPeerOn(peer.backing_));
    InstallAccessibility();
    peer.setAttribute(Qt::WA_OpaquePaintEvent);
    peer.outer_ = peer.geometry();
    // What the canvas changes between two paints is repainted as one area:
    // a step of an animation draws a few short lines close together.
    canvas_->OnChanged = [&peer](const TRect& area) {
        peer.unpainted_ |= ToQRect(area);
        peer.update(peer.unpainted_);
    };
    SetFont(TFont {});
    SetColor(clBtnFace);
    // The player moves the focus too, with the mouse and Tab, and Qt gives a
    // window that becomes active its first control: the control that
    // receives the focus that way runs OnEnter as if the game had given it.
    QObject::connect(
        qApp, &QApplication::focusChanged, &peer, [this, &peer](QWidget*, QWidget* now) {
            if (!now || now->window() != &peer)
                return;
            const auto control = std::find_if(controls_.begin(), controls_.end(),
                [now](const TControl* c) { return &WidgetOf(*c) == now; });
            if (control != controls_.end())
                FocusControl(**control);
        });
}

TForm::~TForm() {
    // Destroying the controls may move the focus; the window's record of
    // them is gone by then.
    QObject::disconnect(qApp, &QApplication::focusChanged, &PeerOf(*this), nullptr);
    controls_.clear();
    activeControl_ = nullptr;
    owned_.clear();
}

std::string TForm::Caption() const {
    return PeerOf(*this).windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    PeerOf(*this).setWindowTitle(QString::fromStdString(caption));
}

int TForm::Left() const {
    return PeerOf(*this).outer_.x();
}

int TForm::Top() const {
    return PeerOf(*this).outer_.y();
}

int TForm::Width() const {
    return PeerOf(*this).outer_.width();
}

int TForm::Height() const {
    return PeerOf(*this).outer_.height();
}

int TForm::ClientWidth() const {
    return PeerOf(*this).width();
}

int TForm::ClientHeight() const {
    return PeerOf(*this).height();
}

void TForm::SetClientSize(int width, int height) {
    Peer& peer = PeerOf(*this);
    const QMargins frame = peer.Frame();
    peer.outer_.setSize(QSize(width, height).grownBy(frame));
    // A window manager that does not tell a frame before it frames a window
    // leaves the design without one: the size grows by the frame once known.
    peer.frameInSize_ = frame.isNull() ? std::optional<QMargins>(frame) : std::nullopt;
    peer.FitToOuterBounds();
}

void TForm::SetBorderStyle(TBorderStyle style) {
    Peer& peer = PeerOf(*this);
    borderStyle_ = style;
    if (style == TBorderStyle::bsSingle) {
        peer.setFixedSize(peer.size());
    } else {
        peer.setMinimumSize(0, 0);
        peer.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    peer.ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    PeerOf(*this).ApplyWindowFlags();
}

// The close box comes with the system menu, and a fixed-size window cannot
// be maximized.
TitleBarButtons TForm::Peer::Buttons() const {
    const TBorderIcons icons = Form.borderIcons_;
    const bool menu = icons.SystemMenu;
    return {menu, menu && icons.Minimize, menu && icons.Maximize && !FixedSize()};
}

void TForm::Peer::ApplyWindowFlags() {
    const TitleBarButtons buttons = Buttons();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons.Close)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (buttons.Minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (buttons.Maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        QWidget::show();
}

QPoint TForm::Peer::CentredOnScreen() const {
    return QPoint((Screen->Width() - outer_.width()) / 2, (Screen->Height() - outer_.height()) / 2);
}

// Moves the window only: its size stays as it was set.
void TForm::Peer::CenterOnScreen() {
    outer_.moveTopLeft(CentredOnScreen());
    FitToOuterBounds();
}

void TForm::SetBounds(int left, int top, int width, int height) {
    Peer& peer = PeerOf(*this);
    peer.outer_ = QRect(left, top, std::max(0, width), std::max(0, height));
    // Bounds given with the frame known are the outer bounds wanted.
    if (peer.frameInSize_ && !peer.Frame().isNull())
        peer.frameInSize_.reset();
    peer.FitToOuterBounds();
}

// A number for the decoration the window asks for: its title bar's buttons
// and whether its border can be dragged.
unsigned TForm::Peer::Decoration() const {
    const TitleBarButtons buttons = Buttons();
    return (buttons.Close ? 1u : 0u) | (buttons.Minimize ? 2u : 0u) | (buttons.Maximize ? 4u : 0u)
        | (FixedSize() ? 0u : 8u);
}

// Until the window manager has framed a window, its frame is taken to be
// like that of a window with the same decoration. The first window to need
// a frame asks the window manager, so the designs' client sizes become outer
// sizes with a real frame; a window about to be shown with a decoration not
// seen before asks for its own.
QMargins TForm::Peer::Frame(bool ask) {
    TWindowManager& manager = WindowManager();
    auto& known = manager.FramesByDecoration;
    if (const QMargins seen = manager.Frame(*this); !seen.isNull()) {
        frame_ = seen;
        framed_ = true;
        // What was answered stays: a window manager may frame a window that
        // covers the screen differently from others of its decoration.
        if (QMargins& same = known[Decoration()]; same.isNull())
            same = seen;
    }
    if (framed_)
        return frame_;
    auto same = known.find(Decoration());
    if (same == known.end() && (ask || known.empty())) {
        manager.RequestTitleBarButtons(*this, Buttons(), !FixedSize());
        same = known.emplace(Decoration(), manager.AskFrame(*this)).first;
    }
    if (same != known.end() && !same->second.isNull())
        return same->second;
    // No answer (kwin gives none): a frame that some window already wears
    // is the best guess.
    const auto any = std::find_if(
        known.begin(), known.end(), [](const auto& frame) { return !frame.second.isNull(); });
    return any == known.end() ? QMargins() : any->second;
}

void TForm::Peer::FitToOuterBounds(bool ask) {
    fittedFrame_ = Frame(ask);
    GrowByLearnedFrame();
    QSize client = outer_.size().shrunkBy(fittedFrame_).expandedTo(QSize(0, 0));
    // A window manager may take a window mapped as large as the work area
    // for a maximized one and frame it as such (xfwm4 drops its borders but
    // reports the change wrongly once the window is moved): such a window is
    // mapped short and given its full size once it shows. The size hints it
    // reads at the map are changed by the next resize at once, so growing
    // any sooner may still be seen as mapped full size. Two pixels short: on
    // a scaled display the frame, rounded to whole pixels of the program,
    // may reach up to a pixel beyond each side.
    if (isHidden())
        mapShort_ = CoversWorkArea();
    if (mapShort_)
        client -= QSize(2, 2);
    if (FixedSize())
        setFixedSize(client);
    // The client area is placed, not the frame: Qt then asks the window
    // manager to keep the client area where it is put (static gravity), so
    // the frame lands on the bounds whether or not Qt knows the frame yet.
    setGeometry(QRect(outer_.topLeft() + QPoint(fittedFrame_.left(), fittedFrame_.top()), client));
}

// Some platforms show a window at once; under X11 it shows when the window
// manager has mapped it, which the expose tells.
void TForm::Peer::GrowOnceShown() {
    if (!mapShort_)
        return;
    if (windowHandle()->isExposed()) {
        mapShort_ = false;
        FitToOuterBounds();
    } else {
        windowHandle()->installEventFilter(this);
    }
}

bool TForm::Peer::eventFilter(QObject* watched, QEvent* event) {
    if (mapShort_ && event->type() == QEvent::Expose && watched == windowHandle()) {
        // After the expose is handled, not inside it.
        QMetaObject::invokeMethod(
            this, [this] { GrowOnceShown(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// Only a work area the desktop reports is measured against.
bool TForm::Peer::CoversWorkArea() const {
    const std::optional<QRect> area = WindowManager().WorkArea();
    return area && !area->isEmpty() && outer_.width() >= area->width()
        && outer_.height() >= area->height();
}

// A window sized by its client area before any frame was known keeps that
// client area: its frame is added around it, from the same left and top
// (or again centred), as if it had been known when the window was designed.
// A window that covers the screen keeps the screen's bounds.
void TForm::Peer::GrowByLearnedFrame() {
    if (!frameInSize_ || fittedFrame_ == *frameInSize_ || fittedFrame_.isNull()
        || Form.windowState_ != TWindowState::wsNormal)
        return;
    const QMargins added = fittedFrame_ - *frameInSize_;
    outer_.setSize(outer_.size().grownBy(added));
    frameInSize_ = fittedFrame_;
    if (Form.shownBefore_ && Form.position_ == TPosition::poScreenCenter)
        outer_.moveTopLeft(CentredOnScreen());
}

// The frame arrives after the window is first shown, and changes when the
// window manager changes its decoration, with or without moving the client
// area: the client area then follows, so that the frame keeps the bounds
// the program gave, the first time as every time.
void TForm::Peer::FollowFrameChange() {
    if (!isVisible())
        return;
    if (Frame() != fittedFrame_)
        FitToOuterBounds();
}

void TForm::Show() {
    Peer& peer = PeerOf(*this);
    ReleaseFonts();
    if (peer.isHidden()) {
        RenewControlsBeforeShowing(peer);
        // The show handler may fit the window to its frame: the frame is
        // asked first. A window shown again is fitted again: a window
        // manager that let it go may have moved it by its frame (metacity
        // puts the client area where the frame was), and one that covers
        // the work area is to be mapped short (see FitToOuterBounds).
        WindowManager().RequestTitleBarButtons(peer, peer.Buttons(), !peer.FixedSize());
        peer.FitToOuterBounds(!peer.framed_);
        Fire(OnShow);
        if (!shownBefore_ && position_ == TPosition::poScreenCenter)
            peer.CenterOnScreen();
        shownBefore_ = true;
        // A fixed-size window cannot be maximized by a window manager; such
        // a window is given bounds that cover the screen instead.
        if (owner_ && PeerOf(*owner_).isVisible())
            WindowManager().KeepAbove(peer, PeerOf(*owner_));
        if (windowState_ == TWindowState::wsMaximized && !peer.FixedSize())
            peer.showMaximized();
        else
            peer.show();
        peer.GrowOnceShown();
        peer.FollowFrameChange();
        ReportControlsShown(peer);
    }
    RepaintFromScratch();
    WindowManager().Raise(peer);
    peer.activateWindow();
    TWindowKeeper::Installed().FormBroughtToFront(*this);
    ReportInputAcceptance();
}

// A window shown already is shown anew: the desktop reads what it is asked
// when the window appears.
void TForm::StandOver(TForm& owner) {
    owner_ = &owner;
    Peer& peer = PeerOf(*this);
    const Peer& over = PeerOf(owner);
    if (peer.isVisible() && over.isVisible() && WindowManager().KeepAbove(peer, over)) {
        peer.hide();
        peer.show();
    }
}

void TForm::Hide() {
    Peer& peer = PeerOf(*this);
    if (peer.isHidden())
        return;
    peer.hide();
    TWindowKeeper::Installed().FormHidden(*this);
    ReportInputAcceptance();
}

namespace {
// An image for the window's client area in the screen's own pixels: on a
// screen scaled to 200 % it holds twice the pixels each way, so that what is
// drawn on it shows at the screen's full resolution.
QImage MakeBacking(QSize layoutSize, qreal ratio, QColor color) {
    const QSize pixels(qCeil(layoutSize.width() * ratio), qCeil(layoutSize.height() * ratio));
    QImage image(pixels.expandedTo({1, 1}), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(color);
    return image;
}
} // namespace

TCanvas& TForm::Canvas() {
    Peer& peer = PeerOf(*this);
    if (peer.backing_.isNull())
        peer.backing_ = MakeBacking(peer.size(), peer.devicePixelRatioF(), ToQColor(Color()));
    return *canvas_;
}

void TForm::RepaintFromScratch() {
    Peer& peer = PeerOf(*this);
    QImage& backing = peer.backing_;
    if (!backing.isNull()) {
        // A window moved to a screen of another scaling is drawn anew at
        // that screen's ratio.
        if (backing.devicePixelRatio() != peer.devicePixelRatioF())
            backing = MakeBacking(peer.size(), peer.devicePixelRatioF(), ToQColor(Color()));
        else
            backing.fill(ToQColor(Color()));
        canvas_->DamageEverything();
    }
    Fire(OnPaint);
    peer.update();
}

// A control that only shows text or a picture goes below every control that
// takes input, so that a caption grown large never hides a box or a button;
// each group keeps the order in which its controls were made.
void TForm::AddControl(TControl& control) {
    owned_.emplace_back(&control);
    if (!control.TakesInput()) {
        const auto firstInput = std::find_if(
            controls_.begin(), controls_.end(), [](TControl* c) { return c->TakesInput(); });
        if (firstInput != controls_.end())
            WidgetOf(control).stackUnder(&WidgetOf(**firstInput));
    }
    controls_.push_back(&control);
    control.InheritFont(Font());
    control.InheritColor(Color());
}

// Tab goes from each control to the next, and from the last back to the first.
void TForm::SetTabOrder(std::initializer_list<TControl*> controls) {
    const TControl* previous = nullptr;
    for (const TControl* control : controls) {
        if (previous)
            QWidget::setTabOrder(&WidgetOf(*previous), &WidgetOf(*control));
        previous = control;
    }
}

void TForm::ApplyOwnFont() {
    PeerOf(*this).setFont(ToQFont(Font()));
}

void TForm::ColorChanged() {
    Peer& peer = PeerOf(*this);
    QPalette palette = peer.palette();
    palette.setColor(QPalette::Window, ToQColor(Color()));
    SetPaletteOf(peer, palette);
    for (TControl* control : controls_)
        control->InheritColor(Color());
    peer.update();
}

void TForm::Peer::paintEvent(QPaintEvent* event) {
    unpainted_ = {};
    QPainter painter(this);
    if (backing_.isNull())
        painter.fillRect(event->rect(), ToQColor(Form.Color()));
    else {
        // The image may hold more pixels than the layout: its part under
        // the area is taken in its own pixels, to be shown one to one.
        const QRectF area = event->rect();
        const qreal ratio = backing_.devicePixelRatio();
        painter.drawImage(area, backing_,
            QRectF(
                area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
    }
}

// Some window managers offer a minimize button whatever the window asks for,
// and a classroom desktop may have no task bar to bring the window back
// from. A window whose design has no minimize box comes straight back, and
// the window in use stays in front.
void TForm::Peer::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)
        || Buttons().Minimize)
        return;
    QTimer::singleShot(0, this, [this] {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        TWindowKeeper::Installed().BringWindowInUseToFront();
    });
}

void TForm::Peer::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FollowFrameChange();
}

void TForm::Peer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FollowFrameChange();
    if (backing_.isNull())
        return;
    const qreal ratio = backing_.devicePixelRatio();
    const QSize wanted
        = QSize(qCeil(width() * ratio), qCeil(height() * ratio)).expandedTo(backing_.size());
    if (wanted == backing_.size())
        return;
    // Grow only: what was drawn stays where it was, pixel for pixel.
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(ToQColor(Form.Color()));
    QPainter(&grown).drawImage(
        QRectF(QPointF(0, 0), backing_.size()), backing_, QRectF(backing_.rect()));
    grown.setDevicePixelRatio(ratio);
    backing_ = std::move(grown);
    Form.canvas_->DamageEverything();
}

void TForm::Peer::closeEvent(QCloseEvent* event) {
    event->ignore();
    // A disabled or covered window takes no input, the close command
    // included: the window in front is the one to use.
    if (!Form.AcceptsInput())
        return;
    TCloseAction action = TCloseAction::caHide;
    if (!Fire(Form.OnClose, action) || action == TCloseAction::caNone)
        return;
    TWindowKeeper::Installed().FormClosed(Form);
}

void TForm::AddShortcut(const std::string& keys, std::function<void()> action) {
    QWidget& window = WidgetOf(*this);
    auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(keys)), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [this, action = std::move(action)] {
        if (AcceptsInput())
            Fire(action);
    });
}
