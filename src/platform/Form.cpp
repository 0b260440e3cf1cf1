#include "platform/Form.h"

#include "platform/Accessible.h"
#include "platform/Dispatch.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace {
TWindowKeeper* TheKeeper = nullptr;

TWindowKeeper& Keeper() {
    return *TheKeeper;
}
} // namespace

void TWindowKeeper::Install(TWindowKeeper& keeper) {
    TheKeeper = &keeper;
}

TForm::TForm()
    : QWidget(nullptr, Qt::Window), TControl(static_cast<QWidget&>(*this)),
      canvas_(std::make_unique<TCanvas>(backing_)) {
    InstallAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    outer_ = geometry();
    // What the canvas changes between two paints is repainted as one area:
    // a step of an animation draws a few short lines close together.
    canvas_->OnChanged = [this](const QRect& area) {
        unpainted_ |= area;
        update(unpainted_);
    };
    SetFont(TFont {});
    SetColor(clBtnFace);
    // The player moves the focus too, with the mouse and Tab, and Qt gives a
    // window that becomes active its first control: the control that
    // receives the focus that way runs OnEnter as if the game had given it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() != this)
            return;
        const auto control = std::find_if(controls_.begin(), controls_.end(),
            [now](const TControl* c) { return &c->Widget() == now; });
        if (control != controls_.end())
            FocusControl(**control);
    });
}

TForm::~TForm() {
    // Destroying the controls may move the focus; the window's record of
    // them is gone by then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

std::string TForm::Caption() const {
    return windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetClientSize(int width, int height) {
    const QMargins frame = Frame();
    outer_.setSize(QSize(width, height).grownBy(frame));
    // A window manager that does not tell a frame before it frames a window
    // leaves the design without one: the size grows by the frame once known.
    frameInSize_ = frame.isNull() ? std::optional<QMargins>(frame) : std::nullopt;
    FitToOuterBounds();
}

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    if (style == TBorderStyle::bsSingle) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyWindowFlags();
}

// The close box comes with the system menu, and a fixed-size window cannot
// be maximized.
TitleBarButtons TForm::Buttons() const {
    const bool menu = borderIcons_.SystemMenu;
    return {menu, menu && borderIcons_.Minimize, menu && borderIcons_.Maximize && !FixedSize()};
}

void TForm::ApplyWindowFlags() {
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

QPoint TForm::CentredOnScreen() const {
    return QPoint((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2);
}

// Moves the window only: its size stays as it was set.
void TForm::CenterOnScreen() {
    outer_.moveTopLeft(CentredOnScreen());
    FitToOuterBounds();
}

void TForm::SetBounds(int left, int top, int width, int height) {
    outer_ = QRect(left, top, std::max(0, width), std::max(0, height));
    // Bounds given with the frame known are the outer bounds wanted.
    if (frameInSize_ && !Frame().isNull())
        frameInSize_.reset();
    FitToOuterBounds();
}

// A number for the decoration the window asks for: its title bar's buttons
// and whether its border can be dragged.
unsigned TForm::Decoration() const {
    const TitleBarButtons buttons = Buttons();
    return (buttons.Close ? 1u : 0u) | (buttons.Minimize ? 2u : 0u) | (buttons.Maximize ? 4u : 0u)
        | (FixedSize() ? 0u : 8u);
}

// Until the window manager has framed a window, its frame is taken to be
// like that of a window with the same decoration. The first window to need
// a frame asks the window manager, so the designs' client sizes become outer
// sizes with a real frame; a window about to be shown with a decoration not
// seen before asks for its own.
QMargins TForm::Frame(bool ask) {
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

void TForm::FitToOuterBounds(bool ask) {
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
void TForm::GrowOnceShown() {
    if (!mapShort_)
        return;
    if (windowHandle()->isExposed()) {
        mapShort_ = false;
        FitToOuterBounds();
    } else {
        windowHandle()->installEventFilter(this);
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (mapShort_ && event->type() == QEvent::Expose && watched == windowHandle()) {
        // After the expose is handled, not inside it.
        QMetaObject::invokeMethod(
            this, [this] { GrowOnceShown(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// Only a work area the desktop reports is measured against.
bool TForm::CoversWorkArea() const {
    const std::optional<QRect> area = WindowManager().WorkArea();
    return area && !area->isEmpty() && outer_.width() >= area->width()
        && outer_.height() >= area->height();
}

// A window sized by its client area before any frame was known keeps that
// client area: its frame is added around it, from the same left and top
// (or again centred), as if it had been known when the window was designed.
// A window that covers the screen keeps the screen's bounds.
void TForm::GrowByLearnedFrame() {
    if (!frameInSize_ || fittedFrame_ == *frameInSize_ || fittedFrame_.isNull()
        || windowState_ != TWindowState::wsNormal)
        return;
    const QMargins added = fittedFrame_ - *frameInSize_;
    outer_.setSize(outer_.size().grownBy(added));
    frameInSize_ = fittedFrame_;
    if (shownBefore_ && position_ == TPosition::poScreenCenter)
        outer_.moveTopLeft(CentredOnScreen());
}

// The frame arrives after the window is first shown, and changes when the
// window manager changes its decoration, with or without moving the client
// area: the client area then follows, so that the frame keeps the bounds
// the program gave, the first time as every time.
void TForm::FollowFrameChange() {
    if (!isVisible())
        return;
    if (Frame() != fittedFrame_)
        FitToOuterBounds();
}

void TForm::Show() {
    ReleaseFonts();
    if (isHidden()) {
        RenewControlsBeforeShowing(*this);
        // The show handler may fit the window to its frame: the frame is
        // asked first. A window shown again is fitted again: a window
        // manager that let it go may have moved it by its frame (metacity
        // puts the client area where the frame was), and one that covers
        // the work area is to be mapped short (see FitToOuterBounds).
        WindowManager().RequestTitleBarButtons(*this, Buttons(), !FixedSize());
        FitToOuterBounds(!framed_);
        Fire(OnShow);
        if (!shownBefore_ && position_ == TPosition::poScreenCenter)
            CenterOnScreen();
        shownBefore_ = true;
        // A fixed-size window cannot be maximized by a window manager; such
        // a window is given bounds that cover the screen instead.
        if (windowState_ == TWindowState::wsMaximized && !FixedSize())
            showMaximized();
        else
            QWidget::show();
        GrowOnceShown();
        FollowFrameChange();
        ReportControlsShown(*this);
    }
    RepaintFromScratch();
    WindowManager().Raise(*this);
    activateWindow();
    Keeper().FormBroughtToFront(*this);
    ReportInputAcceptance();
}

void TForm::Hide() {
    if (isHidden())
        return;
    QWidget::hide();
    Keeper().FormHidden(*this);
    ReportInputAcceptance();
}

void TForm::SetEnabled(bool enabled) {
    enabled_ = enabled;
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
    if (backing_.isNull())
        backing_ = MakeBacking(size(), devicePixelRatioF(), ToQColor(Color()));
    return *canvas_;
}

void TForm::RepaintFromScratch() {
    if (!backing_.isNull()) {
        // A window moved to a screen of another scaling is drawn anew at
        // that screen's ratio.
        if (backing_.devicePixelRatio() != devicePixelRatioF())
            backing_ = MakeBacking(size(), devicePixelRatioF(), ToQColor(Color()));
        else
            backing_.fill(ToQColor(Color()));
        canvas_->DamageEverything();
    }
    Fire(OnPaint);
    update();
}

bool TForm::HoldFontOf(TControl& control) {
    if (!holdingFonts_)
        return false;
    if (built_) {
        ReleaseFonts();
        return false;
    }
    if (std::find(heldFonts_.begin(), heldFonts_.end(), &control) == heldFonts_.end())
        heldFonts_.push_back(&control);
    return true;
}

void TForm::ReleaseFonts() {
    if (!holdingFonts_)
        return;
    holdingFonts_ = false;
    // The controls first: each is given a font of its own, so the window's,
    // set last, reaches none of them, and Qt lays out each text once. The
    // controls already follow the window's font: only Qt's is set for it.
    bool own = false;
    for (TControl* control : std::exchange(heldFonts_, {})) {
        if (control == this)
            own = true;
        else
            control->FontChanged();
    }
    if (own)
        TControl::FontChanged();
}

void TForm::FinishBuilding() {
    built_ = true;
    // A window shown at once takes all its fonts when it is shown; a hidden
    // one takes its own now, which its controls follow in Qt until they
    // take theirs.
    if (designVisible_)
        return;
    const auto own = std::find(heldFonts_.begin(), heldFonts_.end(), this);
    if (own != heldFonts_.end()) {
        heldFonts_.erase(own);
        setFont(Font().ToQFont());
    }
}

void TForm::ReleaseFontsOfBuiltWindow() {
    if (built_)
        ReleaseFonts();
}

void TForm::FocusControl(TControl& control) {
    if (activeControl_ == &control)
        return;
    activeControl_ = &control;
    Fire(control.OnEnter);
}

// A control that only shows text or a picture goes below every control that
// takes input, so that a caption grown large never hides a box or a button;
// each group keeps the order in which its controls were made.
void TForm::AddControl(TControl& control) {
    if (!control.TakesInput()) {
        const auto firstInput = std::find_if(
            controls_.begin(), controls_.end(), [](TControl* c) { return c->TakesInput(); });
        if (firstInput != controls_.end())
            control.Widget().stackUnder(&(*firstInput)->Widget());
    }
    controls_.push_back(&control);
    control.InheritFont(Font());
    control.InheritColor(Color());
}

void TForm::FontChanged() {
    TControl::FontChanged();
    canvas_->Font = Font();
    for (TControl* control : controls_)
        control->InheritFont(Font());
}

void TForm::ColorChanged() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(Color()));
    setPalette(palette);
    for (TControl* control : controls_)
        control->InheritColor(Color());
    update();
}

void TForm::paintEvent(QPaintEvent* event) {
    unpainted_ = {};
    QPainter painter(this);
    if (backing_.isNull())
        painter.fillRect(event->rect(), ToQColor(Color()));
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
void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)
        || Buttons().Minimize)
        return;
    QTimer::singleShot(0, this, [this] {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        Keeper().BringWindowInUseToFront();
    });
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FollowFrameChange();
}

void TForm::resizeEvent(QResizeEvent* event) {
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
    grown.fill(ToQColor(Color()));
    QPainter(&grown).drawImage(
        QRectF(QPointF(0, 0), backing_.size()), backing_, QRectF(backing_.rect()));
    grown.setDevicePixelRatio(ratio);
    backing_ = std::move(grown);
    canvas_->DamageEverything();
}

void TForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    // A disabled or covered window takes no input, the close command
    // included: the window in front is the one to use.
    if (!AcceptsInput())
        return;
    TCloseAction action = TCloseAction::caHide;
    if (!Fire(OnClose, action) || action == TCloseAction::caNone)
        return;
    Keeper().FormClosed(*this);
}

bool TForm::AcceptsInput() const {
    const TForm* inUse = Keeper().WindowInUse();
    return enabled_ && (!inUse || inUse == this);
}

void TForm::AddShortcut(const std::string& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(keys)), this);
    connect(shortcut, &QShortcut::activated, this, [this, action = std::move(action)] {
        if (AcceptsInput())
            Fire(action);
    });
}
