#pragma once

#include "platform/Graphics.h"

#include <QColor>
#include <QFont>
#include <QRect>

// The desktop's side of the colours, fonts and rectangles.

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);

// A rectangle's right and bottom edges lie outside a TRect but inside a QRect.
inline QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}
inline TRect ToTRect(const QRect& r) {
    return r.isEmpty() ? TRect {}
                       : TRect {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
