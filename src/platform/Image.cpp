/*
 * Shows a bitmap that the program draws through a canvas. The first call to Canvas creates both
 * the bitmap, held by the widget, and the canvas that draws on it. Each change reported by the
 * canvas then schedules a repaint of that area, and the paint event copies the bitmap to the
 * window.
 */
#include "platform/Image.h"

#include "platform/Form.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"

#include <QPainter>
#include <QtMath>

struct TImage::Peer : TWidgetPeer<QWidget> {
    Peer(TImage& image, TForm& form) : TWidgetPeer<QWidget>(image, &WidgetOf(form)) { }
    QImage picture_;

    bool Picture() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

namespace {
TImage::Peer& PeerOf(const TImage& image) {
    return static_cast<TImage::Peer&>(image.GetPeer());
}
} // namespace

const QImage& PictureOf(const TImage& image) {
    return PeerOf(image).picture_;
}

TImage::TImage(TForm& form) : TControl(std::make_unique<Peer>(*this, form)) {
    form.AddControl(*this);
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    PeerOf(*this).update();
}

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        Peer& peer = PeerOf(*this);
        // At the screen's device pixel ratio, so that the lines are as
        // fine as the screen can show.
        const qreal ratio = peer.devicePixelRatioF();
        QImage& picture = peer.picture_;
        // Rounding up covers a fractional last pixel: 101 wide at a ratio of 1.5 needs 152. The
        // minimum of one avoids a null bitmap, which cannot be painted on.
        picture = QImage(std::max(1, qCeil(peer.width() * ratio)),
            std::max(1, qCeil(peer.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        // The background is chosen only here, so SetTransparent must come before the first Canvas
        // call to affect it.
        picture.fill(transparent_ ? QColor(Qt::transparent) : QColor(Qt::white));
        canvas_ = std::make_unique<TCanvas>(CanvasPeerOn(picture));
        canvas_->OnChanged = [&peer](const TRect& area) { peer.update(ToQRect(area)); };
    }
    return *canvas_;
}

void TImage::Peer::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}
