#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

TCanvas::TCanvas(QImage& image) : image_(image) {
    DamageEverything();
}

void TCanvas::DamageEverything() {
    constexpr int Far = std::numeric_limits<int>::max() / 4;
    damage_ = QRect(QPoint(-Far, -Far), QPoint(Far, Far));
}

void TCanvas::Changed(const QRect& area) {
    damage_ |= area;
    if (OnChanged)
        OnChanged(area);
}

namespace {

// The pixels of a one-pixel line, stepped from its start towards its end and
// leaving the end point out, whichever way the line runs. Qt's flat-capped
// line leaves out its right or bottom end instead, so a line drawn leftwards
// or upwards would lose its start and keep its end. Returns the smallest
// rectangle holding the pixels whose colour changed: a line drawn again over
// itself changes nothing and needs no repaint.
QRect PlotThinLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
    const QRect area = image.rect();
    if (std::max(x0, x1) < area.left() || std::min(x0, x1) > area.right()
        || std::max(y0, y1) < area.top() || std::min(y0, y1) > area.bottom())
        return {};
    const std::int64_t dx = std::abs(std::int64_t(x1) - x0);
    const std::int64_t dy = -std::abs(std::int64_t(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    std::int64_t error = dx + dy;
    // The images drawn on keep 32-bit pixels in the native 0xAARRGGBB order,
    // where an opaque colour is stored as it is: those are read and written
    // in place, which matters when the whole figure is drawn again each step.
    const QImage::Format format = image.format();
    const bool native = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
    uchar* const bits = native ? image.bits() : nullptr;
    const qsizetype stride = image.bytesPerLine();
    const bool inside = area.contains(x0, y0) && area.contains(x1, y1);
    QRect changed;
    while (x0 != x1 || y0 != y1) {
        if (inside || area.contains(x0, y0)) {
            bool differs = false;
            if (native) {
                QRgb& pixel = reinterpret_cast<QRgb*>(bits + y0 * stride)[x0];
                differs = pixel != colour;
                pixel = colour;
            } else {
                differs = image.pixel(x0, y0) != colour;
                if (differs)
                    image.setPixel(x0, y0, colour);
            }
            if (differs)
                changed |= QRect(x0, y0, 1, 1);
        }
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
    return changed;
}

} // namespace

void TCanvas::Record(TCanvasOperation operation) const {
    if (Recorder)
        Recorder(operation);
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
    if (Recorder)
        Record({TCanvasOperation::Kind::MoveTo, x, y, 0, 0, {}});
}

void TCanvas::LineTo(int x, int y) {
    if (Recorder)
        Record({TCanvasOperation::Kind::LineTo, x, y, penX_, penY_, {}, Pen.Color, Pen.Width});
    if (Pen.Style != TPenStyle::psClear && (x != penX_ || y != penY_)) {
        if (Pen.Width <= 1) {
            const QRect changed
                = PlotThinLine(image_, penX_, penY_, x, y, ToQColor(Pen.Color).rgb());
            if (!changed.isEmpty())
                Changed(changed);
        } else {
            QPainter painter(&image_);
            painter.setRenderHint(QPainter::Antialiasing, false);
            QPen pen(ToQColor(Pen.Color));
            pen.setWidth(Pen.Width);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(penX_, penY_, x, y);
            const int margin = Pen.Width + 1;
            Changed(QRect(QPoint(penX_, penY_), QPoint(x, y))
                        .normalized()
                        .adjusted(-margin, -margin, margin, margin));
        }
    }
    penX_ = x;
    penY_ = y;
}

void TCanvas::FillRect(const TRect& rect) {
    Record({TCanvasOperation::Kind::FillRect, rect.Left, rect.Top, rect.Right, rect.Bottom, {},
        Brush.Color});
    const QRect area(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    if (area.isEmpty())
        return;
    QPainter painter(&image_);
    painter.fillRect(area, ToQColor(Brush.Color));
    Changed(area);
}

int TCanvas::TextWidth(const std::string& text) const {
    if (TextWidthOverride)
        return TextWidthOverride(text);
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(QString::fromStdString(text));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    Record({TCanvasOperation::Kind::TextOut, x, y, 0, 0, text, Font.Color});
    const QFont font = Font.ToQFont();
    const QFontMetrics metrics(font);
    const QString qtext = QString::fromStdString(text);
    const QRect box(x, y, metrics.horizontalAdvance(qtext), metrics.height());
    {
        QPainter painter(&image_);
        painter.fillRect(box, ToQColor(Brush.Color));
        painter.setFont(font);
        painter.setPen(ToQColor(Font.Color));
        painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
    }
    Changed(box);
    penX_ = x + TextWidth(text);
    penY_ = y;
}
