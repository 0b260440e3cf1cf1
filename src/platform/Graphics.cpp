#include "platform/Graphics.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>

QColor ToQColor(TColor color) {
    switch (color) {
    case clBtnFace:
        return QColor(240, 240, 240);
    case clWindowText:
        return QColor(0, 0, 0);
    case clGrayText:
        return QColor(109, 109, 109);
    default:
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }
}

int TFont::Size() const {
    return static_cast<int>(std::lround(-Height * 72.0 / PixelsPerInch));
}

void TFont::SetSize(int points) {
    Height = -static_cast<int>(std::lround(points * static_cast<double>(PixelsPerInch) / 72.0));
}

QFont TFont::ToQFont() const {
    // Wine's "MS Sans Serif" is a set of bitmaps, and Qt draws every size of
    // it with the 8-point one, which has no bold; any other size, and bold,
    // is drawn in Tahoma, its scalable successor, so that a scaled font
    // really grows and bold text looks bold.
    const bool bitmapCannotServe = Name == "MS Sans Serif" && (std::abs(Height) != 11 || Bold);
    QFont font(QString::fromStdString(bitmapCannotServe ? "Tahoma" : Name));
    font.setPixelSize(std::max(1, std::abs(Height)));
    font.setBold(Bold);
    return font;
}
