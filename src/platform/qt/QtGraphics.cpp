#include "platform/qt/QtGraphics.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>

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

QFont ToQFont(const TFont& design) {
    // Wine's "MS Sans Serif" is a set of bitmaps, and Qt draws every size of
    // it with the 8-point one, which has no bold; any other size, and bold,
    // is drawn in Tahoma, its scalable successor, so that a scaled font
    // really grows and bold text looks bold.
    const bool bitmapCannotServe
        = design.Name == "MS Sans Serif" && (std::abs(design.Height) != 11 || design.Bold);
    QFont font(QString::fromStdString(bitmapCannotServe ? "Tahoma" : design.Name));
    font.setPixelSize(std::max(1, std::abs(design.Height)));
    font.setBold(design.Bold);
    return font;
}

void SetPaletteOf(QWidget& widget, const QPalette& palette) {
    const QPalette& current = widget.palette();
    if (palette == current && palette.resolveMask() == current.resolveMask())
        return;
    widget.setPalette(palette);
}
