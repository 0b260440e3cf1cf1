#pragma once

#include "platform/Graphics.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

// The desktop's side of the colours, fonts and rectangles.

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);

class QWidget;
// Gives a widget the palette, unless it has those very colours already:
// every palette set makes Qt resolve it anew for the widget and its
// children, and a window's controls are given their text colours many times
// over while it is built. Only for roles no parent sets (the text's, the
// base's, a window's own): a colour the widget merely inherits would
// otherwise not become its own.
void SetPaletteOf(QWidget& widget, const QPalette& palette);

// A rectangle's right and bottom edges lie outside a TRect but inside a QRect.
inline QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}
inline TRect ToTRect(const QRect& r) {
    return r.isEmpty() ? TRect {}
                       : TRect {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
