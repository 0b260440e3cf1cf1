#include "platform/TrackBar.h"

#include "platform/Dispatch.h"
#include "platform/Form.h"

#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <algorithm>

TTrackBar::TTrackBar(TForm& form)
    : QSlider(Qt::Horizontal, &form), TControl(static_cast<QWidget&>(*this)) {
    setTickPosition(QSlider::TicksBelow);
    setFocusPolicy(Qt::StrongFocus);
    // Moves by the player arrive here; moves by code go through SetPosition.
    connect(this, &QSlider::valueChanged, this, [this] { Fire(OnChange); });
    form.AddControl(*this);
}

void TTrackBar::SetPosition(int position) {
    position = std::clamp(position, minimum(), maximum());
    if (position == value())
        return;
    {
        const QSignalBlocker quiet(this);
        setValue(position);
    }
    Fire(OnChange);
}

// The application's style with a thumb of another size. Until a size is
// set the slider draws with the application's style itself.
class TTrackBar::ThumbStyle : public QProxyStyle {
public:
    ThumbStyle(int length, QObject* owner) : length_(length) { setParent(owner); }

    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_SliderLength || metric == PM_SliderControlThickness
            || metric == PM_SliderThickness)
            return length_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int length_;
};

int TTrackBar::ThumbLength() const {
    return style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this);
}

void TTrackBar::SetThumbLength(int length) {
    auto* previous = thumbStyle_;
    thumbStyle_ = new ThumbStyle(length, this);
    setStyle(thumbStyle_);
    delete previous;
}

void TTrackBar::SetSelStart(int value) {
    selStart_ = value;
    update();
}

void TTrackBar::SetSelEnd(int value) {
    selEnd_ = value;
    update();
}

void TTrackBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);

    // The style would fill the channel up to the thumb; the only band shown
    // is the selection, so the channel is drawn as if the thumb stood at the start.
    QStyleOptionSlider channel = option;
    channel.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    channel.sliderPosition = channel.minimum;
    channel.sliderValue = channel.minimum;
    style()->drawComplexControl(QStyle::CC_Slider, &channel, &painter, this);

    if (selEnd_ > selStart_) {
        const QRect groove
            = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle
            = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const int span = groove.width() - handle.width();
        const auto xAt = [&](int v) {
            return groove.left() + handle.width() / 2
                + QStyle::sliderPositionFromValue(minimum(), maximum(), v, span);
        };
        const QRect band(QPoint(xAt(selStart_), groove.center().y() - 2),
            QPoint(xAt(selEnd_), groove.center().y() + 2));
        painter.fillRect(band, isEnabled() ? palette().highlight() : palette().mid());
    }

    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
