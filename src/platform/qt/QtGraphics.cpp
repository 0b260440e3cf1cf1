#include "platform/qt/QtGraphics.h"

#include <QGuiApplication>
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
    const int pixels = std::max(1, std::abs(design.Height));
    QFont font(QString::fromStdString(bitmapCannotServe ? "Tahoma" : design.Name));
    // Qt draws a glyph taller than 64 device pixels from its outline, which
    // leaves out the emboldening of a face without a bold of its own: such
    // bold Tahoma (the scores on a large screen) takes DejaVu Sans, a sans
    // serif of the same kind whose bold is a face of its own.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (design.Bold && font.family() == "Tahoma" && pixels * ratio > 64)
        font.setFamily("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(design.Bold);
    return font;
}

void SetPaletteOf(QWidget& widget, const QPalette& palette) {
    const QPalette& current = widget.palette();
    if (palette == current && palette.resolveMask() == current.resolveMask())
        return;
    widget.setPalette(palette);
}
