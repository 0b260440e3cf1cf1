#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

TCanvas::TCanvas(QImage& image) : image_(image) {
}

void TCanvas::Record(TCanvasOperation operation) const {
    if (Recorder)
        Recorder(operation);
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
    Record({TCanvasOperation::Kind::MoveTo, x, y});
}

void TCanvas::LineTo(int x, int y) {
    Record({TCanvasOperation::Kind::LineTo, x, y, penX_, penY_, {}, Pen.Color, Pen.Width});
    if (Pen.Style != TPenStyle::psClear && (x != penX_ || y != penY_)) {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(ToQColor(Pen.Color));
        pen.setWidth(Pen.Width);
        pen.setCapStyle(Qt::FlatCap); // leaves out the end pixel
        painter.setPen(pen);
        painter.drawLine(penX_, penY_, x, y);
        if (OnChanged) {
            const int margin = Pen.Width + 1;
            OnChanged(QRect(QPoint(penX_, penY_), QPoint(x, y))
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
    if (OnChanged)
        OnChanged(area);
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
    if (OnChanged)
        OnChanged(box);
    penX_ = x + TextWidth(text);
    penY_ = y;
}
