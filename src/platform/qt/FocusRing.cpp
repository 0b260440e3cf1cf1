#include "platform/qt/FocusRing.h"

#include "platform/Control.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {
// As wide as the layout of an 800 × 600 screen has it, until the program
// sets it for the screen it has.
int ringWidth = 2;
} // namespace

void TControl::SetFocusRingWidth(int pixels) {
    ringWidth = std::max(1, pixels);
}

int FocusRingWidth() {
    return ringWidth;
}

// Four bands of whole layout pixels: on a screen of any pixel ratio they
// cover whole device pixels, so the ring is crisp and as wide on every side.
void PaintRing(QPainter& painter, const QRect& edge, int width, const QColor& color) {
    width = std::min({width, edge.width() / 2, edge.height() / 2});
    if (width <= 0)
        return;
    const int side = edge.height() - 2 * width;
    painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), width), color);
    painter.fillRect(QRect(edge.left(), edge.bottom() - width + 1, edge.width(), width), color);
    painter.fillRect(QRect(edge.left(), edge.top() + width, width, side), color);
    painter.fillRect(QRect(edge.right() - width + 1, edge.top() + width, width, side), color);
}

void PaintFocusRing(QWidget& painted, const QWidget& control, int inset) {
    if (!control.hasFocus())
        return;
    QPainter painter(&painted);
    PaintRing(painter, painted.rect().adjusted(inset, inset, -inset, -inset), FocusRingWidth(),
        FocusRingColor);
}
