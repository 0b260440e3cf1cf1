/*
 * Puts a Qt push button behind the platform's button control. The constructor makes the widget as
 * the control's peer, then ties its clicked signal to OnClick, so a mouse press, a key or a
 * click() call reaches the program by one path. The caption is kept only in the widget, as its
 * text.
 */
#include "platform/Button.h"

#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/qt/FocusRing.h"
#include "platform/qt/Widgets.h"

#include <QKeyEvent>
#include <QPushButton>

struct TButton::Peer : TWidgetPeer<QPushButton> {
    Peer(TButton& button, TForm& form) : TWidgetPeer<QPushButton>(button, &WidgetOf(form)) { }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

namespace {
QPushButton& PeerOf(const TButton& button) {
    return static_cast<TButton::Peer&>(button.GetPeer());
}
} // namespace

TButton::TButton(TForm& form) : TControl(std::make_unique<Peer>(*this, form)) {
    QPushButton& button = PeerOf(*this);
    button.setFocusPolicy(Qt::StrongFocus);
    QObject::connect(&button, &QPushButton::clicked, &button, [this] { Fire(OnClick); });
    form.AddControl(*this);
}

std::string TButton::Caption() const {
    return PeerOf(*this).text().toStdString();
}

void TButton::SetCaption(const std::string& caption) {
    PeerOf(*this).setText(QString::fromStdString(caption));
}

void TButton::Peer::keyPressEvent(QKeyEvent* event) {
    // Only the first press of a held Enter clicks here; returning keeps Qt's own handling from
    // seeing that key too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::Peer::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    PaintFocusRing(*this, *this);
}
