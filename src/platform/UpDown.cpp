#include "platform/UpDown.h"

#include "platform/Accessible.h"
#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "runtime/Errors.h"
#include "runtime/SysUtils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

TUpDown::TUpDown(TForm& form) : QWidget(&form), TControl(static_cast<QWidget&>(*this)) {
    setFocusPolicy(Qt::NoFocus);
    form.AddControl(*this);
}

void TUpDown::Associate(TEdit& edit) {
    edit_ = &edit;
    edit.Attach(this);
    FollowEdit();
}

void TUpDown::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
}

void TUpDown::FollowEdit() {
    if (!edit_)
        return;
    SetBounds(edit_->Left() + edit_->Width(), edit_->Top(), Width(), edit_->Height());
    setEnabled(edit_->Enabled());
}

namespace {
// The box's number; text that is not one counts as 0.
int NumberIn(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return 0;
    }
}
} // namespace

void TUpDown::Step(int direction) {
    if (!edit_ || !edit_->Enabled())
        return;
    bool allowChange = true;
    if (!Fire(OnChanging, allowChange) || !allowChange)
        return;
    const int current = NumberIn(edit_->Text());
    const int stepped = std::clamp(current + direction, min_, max_);
    edit_->SetText(IntToStr(stepped));
    // The box's text changes without the caret moving, which screen
    // readers do not read out; the new value is said instead.
    if (TForm* form = ParentForm())
        Announce(*form, edit_->Text());
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    Step(event->position().y() < height() / 2.0 ? +1 : -1);
}

void TUpDown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const QStyle::PrimitiveElement arrows[]
        = {QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(2, 1, -2, -1);
        style()->drawPrimitive(arrows[i], &arrow, &painter, this);
    }
}
