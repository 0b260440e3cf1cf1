#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

// The keyboard focus as the desktop draws it: a ring just inside the edge
// of the control that has it, as wide as TControl::SetFocusRingWidth set,
// in one strong colour on every control.

int FocusRingWidth();
inline const QColor FocusRingColor(0, 90, 210);

// A band `width` pixels wide just inside `edge`, in whole pixels, leaving
// the inside unpainted.
void PaintRing(QPainter& painter, const QRect& edge, int width, const QColor& color);

// Paints the focus ring on `painted` when `control` has the keyboard focus,
// `inset` pixels inside its edge (inside a frame of the control's own).
// `painted` is the control itself, or the part of it that covers the rest
// (a memo's text area).
void PaintFocusRing(QWidget& painted, const QWidget& control, int inset = 0);
