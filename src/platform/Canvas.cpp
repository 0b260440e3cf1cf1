#include "platform/Canvas.h"

#include "platform/Stroke.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

TCanvas::TCanvas(std::unique_ptr<Peer> pixels) : peer_(std::move(pixels)) {
    DamageEverything();
}

TCanvas::~TCanvas() = default;

double TCanvas::PixelRatio() const {
    return peer_->Image.devicePixelRatio();
}

namespace {

// The image's pixels as rows of 32-bit values. The images drawn on keep
// them in the native 0xAARRGGBB order, where an opaque colour is stored as
// it is; one made in another format is turned into such an image first.
TPixelRows RowsOf(QImage& image) {
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
        image.bytesPerLine() / 4};
}

// What a painter draws on to reach the image's own pixels: the image itself
// at one pixel per unit, otherwise an image of one pixel per unit over the
// same pixels, so that every stroke lands on the pixels given whatever the
// image's device pixel ratio.
class Pixels {
public:
    explicit Pixels(QImage& image) : image_(image) {
        if (image.devicePixelRatio() != 1.0)
            view_ = QImage(
                image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    }
    QImage* Device() { return view_.isNull() ? &image_ : &view_; }

private:
    QImage& image_;
    QImage view_;
};

// A point of the layout in the image's own pixels: the image may hold
// several pixels per layout pixel (a screen scaled to 200 % holds two each
// way), and is drawn at that full resolution.
int Physical(const QImage& image, int v) {
    const qreal ratio = image.devicePixelRatio();
    if (ratio == 1.0)
        return v;
    constexpr double Far = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(std::clamp(std::round(v * ratio), -Far, Far));
}

QRect Physical(const QImage& image, const QRect& area) {
    return QRect(QPoint(Physical(image, area.left()), Physical(image, area.top())),
        QPoint(Physical(image, area.left() + area.width()) - 1,
            Physical(image, area.top() + area.height()) - 1));
}

// The layout pixels that hold any of the image's pixels in the area.
TRect Logical(const QImage& image, const QRect& pixels) {
    const qreal ratio = image.devicePixelRatio();
    if (ratio == 1.0 || pixels.isEmpty())
        return ToTRect(pixels);
    const auto down = [ratio](int v) { return static_cast<int>(std::floor(v / ratio)); };
    return ToTRect(QRect(QPoint(down(pixels.left()), down(pixels.top())),
        QPoint(down(pixels.right()), down(pixels.bottom()))));
}

} // namespace

void TCanvas::LineTo(int x, int y) {
    QImage& image = peer_->Image;
    if (Recorder)
        Record({TCanvasOperation::Kind::LineTo, x, y, penX_, penY_, {}, Pen.Color, Pen.Width});
    if (Pen.Style != TPenStyle::psClear && (x != penX_ || y != penY_)) {
        const int x0 = Physical(image, penX_);
        const int y0 = Physical(image, penY_);
        const int x1 = Physical(image, x);
        const int y1 = Physical(image, y);
        const TRect changed
            = StrokeLine(RowsOf(image), x0, y0, x1, y1, Pen.Width, ToQColor(Pen.Color).rgb());
        if (!changed.Empty())
            Changed(Logical(image, ToQRect(changed)));
    }
    penX_ = x;
    penY_ = y;
}

void TCanvas::FillRect(const TRect& rect) {
    Record({TCanvasOperation::Kind::FillRect, rect.Left, rect.Top, rect.Right, rect.Bottom, {},
        Brush.Color});
    if (rect.Empty())
        return;
    QImage& image = peer_->Image;
    Pixels pixels(image);
    QPainter painter(pixels.Device());
    painter.fillRect(Physical(image, ToQRect(rect)), ToQColor(Brush.Color));
    Changed(rect);
}

int TCanvas::TextWidth(const std::string& text) const {
    if (TextWidthOverride)
        return TextWidthOverride(text);
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    Record({TCanvasOperation::Kind::TextOut, x, y, 0, 0, text, Font.Color});
    QImage& image = peer_->Image;
    const QFont font = ToQFont(Font);
    const QFontMetrics metrics(font);
    const QString qtext = QString::fromStdString(text);
    const QRect box(x, y, metrics.horizontalAdvance(qtext), metrics.height());
    {
        Pixels pixels(image);
        QPainter painter(pixels.Device());
        const QRect pixelBox = Physical(image, box);
        painter.fillRect(pixelBox, ToQColor(Brush.Color));
        // An image of more pixels than the layout takes the text in the
        // font at its own resolution (twice the pixel height at 200 %),
        // held to the box so that filling the box erases all of it.
        QFont drawn = font;
        const qreal ratio = image.devicePixelRatio();
        if (ratio != 1.0) {
            TFont full = Font;
            full.Height = static_cast<int>(std::lround(Font.Height * ratio));
            drawn = ToQFont(full);
            painter.setClipRect(pixelBox);
        }
        painter.setFont(drawn);
        painter.setPen(ToQColor(Font.Color));
        painter.drawText(
            QPoint(pixelBox.left(), pixelBox.top() + QFontMetrics(drawn).ascent()), qtext);
    }
    Changed(ToTRect(box));
    penX_ = x + TextWidth(text);
    penY_ = y;
}
