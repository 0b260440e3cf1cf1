/*
 * Paints a filled box, two nested bevels and a centred caption straight from the panel's fields.
 * The setters store their values and schedule a repaint, and the paint event reads everything
 * afresh. Nothing drawn is kept between repaints.
 */
#include "platform/Panel.h"

#include "platform/Form.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"

#include <QPainter>

struct TPanel::Peer : TWidgetPeer<QWidget> {
    Peer(TPanel& panel, TForm& form)
        : TWidgetPeer<QWidget>(panel, &WidgetOf(form)), Panel(panel) { }
    TPanel& Panel;

    bool Picture() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

TPanel::TPanel(TForm& form) : TControl(std::make_unique<Peer>(*this, form)) {
    form.AddControl(*this);
}

void TPanel::SetCaption(const std::string& caption) {
    caption_ = caption;
    WidgetOf(*this).update();
}

void TPanel::SetBevels(TBevelCut outer, TBevelCut inner, int width) {
    outer_ = outer;
    inner_ = inner;
    bevelWidth_ = width;
    WidgetOf(*this).update();
}

// The colour is read from the panel while painting, so no palette needs to change.
void TPanel::ColorChanged() {
    WidgetOf(*this).update();
}

namespace {
// A raised bevel is light on its top and left edges and dark on the others;
// a lowered one the other way round.
void DrawBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width) {
    if (cut == TBevelCut::bvNone)
        return;
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const QColor& topLeft = cut == TBevelCut::bvRaised ? light : dark;
    const QColor& bottomRight = cut == TBevelCut::bvRaised ? dark : light;
    // Each pass draws a ring one pixel thick and shrinks the caller's rectangle by a pixel on
    // every side. The bottom and right edges are drawn last, so they own the top right and bottom
    // left corners.
    for (int i = 0; i < width; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}
} // namespace

void TPanel::Peer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Panel.Color()));
    QRect inside = rect();
    // Both calls share one rectangle, so the inner bevel starts where the outer one ended. With
    // both drawn at width 1, a 100 by 40 panel leaves 96 by 36 for the caption.
    DrawBevel(painter, inside, Panel.outer_, Panel.bevelWidth_);
    DrawBevel(painter, inside, Panel.inner_, Panel.bevelWidth_);
    painter.setFont(font());
    // The bevels leave their own edge colour in the pen, so it is set again for the text.
    painter.setPen(ToQColor(Panel.Font().Color));
    painter.drawText(
        inside, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(Panel.caption_));
}
