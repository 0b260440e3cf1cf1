#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <utility>

class TForm;
class TImage;

// On the desktop a control's peer is a Qt widget, which knows the control
// it stands for. Each kind of control derives its peer from the widget
// class it shows as (TButton::Peer is a QPushButton).
struct TControl::Peer {
    explicit Peer(TControl& control) : Control(control) { }
    virtual ~Peer() = default;
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    virtual QWidget& Widget() = 0;
    // A picture drawn by the program (an image, a panel), which a screen
    // reader reads as a graphic.
    virtual bool Picture() const { return false; }
    TControl& Control;
};

// A peer that is a widget of the given Qt class, made with the given
// arguments (its parent first).
template<class QtWidget> struct TWidgetPeer : QtWidget, TControl::Peer {
    template<class... Args>
    explicit TWidgetPeer(TControl& control, Args&&... args)
        : QtWidget(std::forward<Args>(args)...), TControl::Peer(control) { }
    QWidget& Widget() override { return *this; }
};

// A canvas draws on a Qt image that its owner keeps.
struct TCanvas::Peer {
    QImage& Image;
};
inline std::unique_ptr<TCanvas::Peer> CanvasPeerOn(QImage& image) {
    return std::make_unique<TCanvas::Peer>(TCanvas::Peer {image});
}

// The widget behind a control or window, and the same as the Qt class it
// is (WidgetOf<QPushButton> of a TButton).
QWidget& WidgetOf(const TControl& control);
template<class QtWidget> QtWidget& WidgetOf(const TControl& control) {
    return dynamic_cast<QtWidget&>(WidgetOf(control));
}
// The control behind a widget; null for a widget that is none (a message
// box, a notification).
TControl* ControlOf(const QWidget* widget);
// The window that is this top-level widget; null for any other widget.
TForm* FormOf(const QWidget* window);
// The window manager has put another frame around the window.
void FollowFrameChange(TForm& form);
// The image a window's canvas draws on (null until the canvas is first used).
const QImage& CanvasImageOf(const TForm& form);
// The image a picture's canvas draws on (null until its canvas is first used).
const QImage& PictureOf(const TImage& image);
