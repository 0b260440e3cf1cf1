#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

TForm::TForm()
    : QWidget(nullptr, Qt::Window), TControl(static_cast<QWidget&>(*this)),
      canvas_(std::make_unique<TCanvas>(backing_)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    if (borderStyle_ == TBorderStyle::bsSingle)
        setFixedSize(width, height);
    else
        resize(width, height);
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

void TForm::ApplyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_.SystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_.SystemMenu && borderIcons_.Minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons_.SystemMenu && borderIcons_.Maximize
        && borderStyle_ == TBorderStyle::bsSizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        QWidget::show();
}

void TForm::CenterOnScreen() {
    move((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2);
}

void TForm::Show() {
    ReleaseFonts();
    if (isHidden()) {
        Fire(OnShow);
        if (!shownBefore_ && position_ == TPosition::poScreenCenter)
            CenterOnScreen();
        shownBefore_ = true;
        if (windowState_ == TWindowState::wsMaximized)
            showMaximized();
        else
            QWidget::show();
    }
    RepaintFromScratch();
    raise();
    activateWindow();
    Application->FormBroughtToFront(*this);
}

void TForm::Hide() {
    if (isHidden())
        return;
    QWidget::hide();
    Application->FormHidden(*this);
}

TCanvas& TForm::Canvas() {
    if (backing_.isNull()) {
        backing_ = QImage(size().expandedTo({1, 1}), QImage::Format_RGB32);
        backing_.fill(ToQColor(Color()));
    }
    return *canvas_;
}

void TForm::RepaintFromScratch() {
    if (!backing_.isNull()) {
        backing_.fill(ToQColor(Color()));
        canvas_->DamageEverything();
    }
    Fire(OnPaint);
    update();
}

bool TForm::HoldFontOf(TControl& control) {
    if (!holdingFonts_)
        return false;
    if (std::find(heldFonts_.begin(), heldFonts_.end(), &control) == heldFonts_.end())
        heldFonts_.push_back(&control);
    return true;
}

void TForm::ReleaseFonts() {
    if (!holdingFonts_)
        return;
    holdingFonts_ = false;
    // The window's own font first, as when it is set before its controls
    // are made; its controls already follow it, so only Qt's font is set.
    for (TControl* control : std::exchange(heldFonts_, {})) {
        if (control == this)
            TControl::FontChanged();
        else
            control->FontChanged();
    }
}

void TForm::FocusControl(TControl& control) {
    if (activeControl_ == &control)
        return;
    activeControl_ = &control;
    Fire(control.OnEnter);
}

void TForm::AddControl(TControl& control) {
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
    else
        painter.drawImage(event->rect(), backing_, event->rect());
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (backing_.isNull())
        return;
    const QSize wanted = size().expandedTo(backing_.size());
    if (wanted == backing_.size())
        return;
    // Grow only: what was drawn stays where it was.
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(ToQColor(Color()));
    QPainter(&grown).drawImage(0, 0, backing_);
    backing_ = std::move(grown);
    canvas_->DamageEverything();
}

void TForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    // A disabled window takes no input, the close command included: the
    // window that disabled it is the one to use.
    if (!isEnabled())
        return;
    TCloseAction action = TCloseAction::caHide;
    if (!Fire(OnClose, action) || action == TCloseAction::caNone)
        return;
    if (Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}
