#include "platform/Panel.h"

#include "platform/Form.h"

#include <QPainter>

TPanel::TPanel(TForm& form) : QWidget(&form), TControl(static_cast<QWidget&>(*this)) {
    form.AddControl(*this);
}

void TPanel::SetCaption(const std::string& caption) {
    caption_ = caption;
    update();
}

void TPanel::SetBevels(TBevelCut outer, TBevelCut inner, int width) {
    outer_ = outer;
    inner_ = inner;
    bevelWidth_ = width;
    update();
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

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Color()));
    QRect inside = rect();
    DrawBevel(painter, inside, outer_, bevelWidth_);
    DrawBevel(painter, inside, inner_, bevelWidth_);
    painter.setFont(font());
    painter.setPen(ToQColor(Font().Color));
    painter.drawText(
        inside, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(caption_));
}
