#include "platform/Image.h"

#include "platform/Form.h"

#include <QPainter>
#include <QtMath>

TImage::TImage(TForm& form) : QWidget(&form), TControl(static_cast<QWidget&>(*this)) {
    form.AddControl(*this);
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        // At the screen's device pixel ratio, so that the lines are as
        // fine as the screen can show.
        const qreal ratio = devicePixelRatioF();
        picture_ = QImage(std::max(1, qCeil(width() * ratio)), std::max(1, qCeil(height() * ratio)),
            QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(transparent_ ? QColor(Qt::transparent) : QColor(Qt::white));
        canvas_ = std::make_unique<TCanvas>(picture_);
        canvas_->OnChanged = [this](const QRect& area) { update(area); };
    }
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}
