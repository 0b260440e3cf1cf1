#include "platform/UpDown.h"

#include "platform/Accessible.h"
#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/qt/QtAccessible.h"
#include "platform/qt/Widgets.h"
#include "runtime/Errors.h"
#include "runtime/SysUtils.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>

struct TUpDown::Peer : TWidgetPeer<QWidget> {
    Peer(TUpDown& upDown, TForm& form)
        : TWidgetPeer<QWidget>(upDown, &WidgetOf(form)), UpDown(upDown) { }
    TUpDown& UpDown;

    // +1 for the upper arrow, -1 for the lower, 0 off both.
    int ArrowAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

TUpDown::TUpDown(TForm& form) : TControl(std::make_unique<Peer>(*this, form)) {
    WidgetOf(*this).setFocusPolicy(Qt::NoFocus);
    MarkAsArrows(WidgetOf(*this));
    form.AddControl(*this);
}

void TUpDown::FollowEdit() {
    if (!edit_)
        return;
    SetBounds(edit_->Left() + edit_->Width(), edit_->Top(), Width(), edit_->Height());
    WidgetOf(*this).setEnabled(edit_->Enabled());
}

int TUpDown::Peer::ArrowAt(QPointF point) const {
    if (!rect().contains(point.toPoint()))
        return 0;
    return point.y() < height() / 2.0 ? +1 : -1;
}

void TUpDown::Peer::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    UpDown.Hold(event->position().y() < height() / 2.0 ? +1 : -1);
}

void TUpDown::Peer::mouseMoveEvent(QMouseEvent* event) {
    if (UpDown.held_ != 0)
        UpDown.PointerOnHeld(ArrowAt(event->position()) == UpDown.held_);
}

void TUpDown::Peer::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        UpDown.LetGo();
}

void TUpDown::Peer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    UpDown.LetGo();
}

// A hold ends without a release where the release cannot arrive or the
// steps cannot go on: when the edit box is locked, or when the window no
// longer takes input (another window, or an error message, is in front).
bool TUpDown::StillHeld() const {
    const TForm* form = ParentForm();
    return edit_ && edit_->Enabled() && !QApplication::activeModalWidget() && form
        && form->AcceptsInput();
}

// Each repeat is timed from the one before, so the pace stays even however
// late the event loop runs it; with the pointer off the arrow the repeats
// go on without stepping, as a held button's do.
void TUpDown::RepeatAt(std::uint64_t deadline) {
    // The arrows may be gone by then, with their window.
    Clock().CallAt(
        deadline, [this, peer = QPointer<QWidget>(&WidgetOf(*this)), hold = holds_, deadline] {
            if (!peer || holds_ != hold || held_ == 0)
                return;
            if (!StillHeld()) {
                LetGo();
                return;
            }
            if (pointerOnHeld_)
                Step(held_);
            RepeatAt(std::max(deadline + RepeatIntervalMs * 1000, Clock().NowMicroseconds()));
        });
}

void TUpDown::Peer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const QStyle::PrimitiveElement arrows[]
        = {QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        // The arrow held down looks pressed.
        if (UpDown.held_ == (i == 0 ? +1 : -1))
            button.state |= QStyle::State_Sunken;
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(2, 1, -2, -1);
        style()->drawPrimitive(arrows[i], &arrow, &painter, this);
    }
}

void TUpDown::ShowHeld() {
    WidgetOf(*this).update();
}
