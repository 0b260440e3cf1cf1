/*
 * Puts a horizontal slider on a form by wrapping a QSlider peer. Range, position and step sizes
 * live in the QSlider, while tick width and selection live in TTrackBar; their setters schedule a
 * repaint, and paintEvent reads them back through Bar. Painting replaces the slider's own:
 * channel, ticks, selection band, thumb and focus ring, in that order. Moves made in the widget
 * reach OnChange through valueChanged, and SetPosition fires it itself.
 */
#include "platform/TrackBar.h"

#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/Graphics.h"
#include "platform/qt/FocusRing.h"
#include "platform/qt/Widgets.h"

#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

namespace {
class ThumbStyle;
} // namespace

struct TTrackBar::Peer : TWidgetPeer<QSlider> {
    Peer(TTrackBar& bar, TForm& form)
        : TWidgetPeer<QSlider>(bar, Qt::Horizontal, &WidgetOf(form)), Bar(bar) { }
    TTrackBar& Bar;
    ThumbStyle* thumbStyle_ = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template<class XAt> void PaintTicks(QPainter& painter, XAt xAt, int top);
};

namespace {
// The cast holds because the constructor always makes the control's peer as a Peer.
TTrackBar::Peer& PeerOf(const TTrackBar& bar) {
    return static_cast<TTrackBar::Peer&>(bar.GetPeer());
}
} // namespace

TTrackBar::TTrackBar(TForm& form) : TControl(std::make_unique<Peer>(*this, form)) {
    QSlider& slider = PeerOf(*this);
    slider.setTickPosition(QSlider::TicksBelow);
    slider.setFocusPolicy(Qt::StrongFocus);
    // Moves by the player arrive here; moves by code go through SetPosition.
    QObject::connect(&slider, &QSlider::valueChanged, &slider, [this] { Fire(OnChange); });
    form.AddControl(*this);
}

// Qt pulls a value outside the new range to the nearest end and emits valueChanged, so OnChange
// can run from here too.
void TTrackBar::SetRange(int min, int max) {
    PeerOf(*this).setRange(min, max);
}

int TTrackBar::Position() const {
    return PeerOf(*this).value();
}

void TTrackBar::SetFrequency(int frequency) {
    PeerOf(*this).setTickInterval(frequency);
}

void TTrackBar::SetTickWidth(double layoutWidth) {
    tickWidth_ = layoutWidth;
    PeerOf(*this).update();
}

void TTrackBar::SetLineSize(int size) {
    PeerOf(*this).setSingleStep(size);
}

void TTrackBar::SetPageSize(int size) {
    PeerOf(*this).setPageStep(size);
}

void TTrackBar::Refresh() {
    PeerOf(*this).repaint();
}

void TTrackBar::SetPosition(int position) {
    QSlider& slider = PeerOf(*this);
    // Clamped before the comparison, so that asking for 15 in a range of 0 to 10 while already at
    // 10 counts as no change.
    position = std::clamp(position, slider.minimum(), slider.maximum());
    if (position == slider.value())
        return;
    {
        // Keeps the constructor's connection from firing OnChange as well; the block ends before
        // the handler runs, so signals work again inside it.
        const QSignalBlocker quiet(slider);
        slider.setValue(position);
    }
    Fire(OnChange);
}

namespace {
// The application's style with a thumb of another size. Until a size is
// set the slider draws with the application's style itself.
class ThumbStyle : public QProxyStyle {
public:
    // QProxyStyle's constructor takes a base style, not an owner, so the parent is set separately;
    // the style is then deleted with its owner.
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
} // namespace

int TTrackBar::ThumbLength() const {
    const QSlider& slider = PeerOf(*this);
    return slider.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &slider);
}

void TTrackBar::SetThumbLength(int length) {
    Peer& peer = PeerOf(*this);
    auto* previous = peer.thumbStyle_;
    peer.thumbStyle_ = new ThumbStyle(length, &peer);
    // A widget does not own its style, so the new one must be in place before the old one is
    // deleted.
    peer.setStyle(peer.thumbStyle_);
    delete previous;
}

void TTrackBar::SetSelStart(int value) {
    selStart_ = value;
    PeerOf(*this).update();
}

void TTrackBar::SetSelEnd(int value) {
    selEnd_ = value;
    PeerOf(*this).update();
}

// The marks below the thumb's track, one every tickInterval() positions,
// in whole pixels of the screen: the width rounded to them, and the left
// edge placed as a canvas places a wide dot.
template<class XAt> void TTrackBar::Peer::PaintTicks(QPainter& painter, XAt xAt, int top) {
    const qreal ratio = devicePixelRatioF();
    const int pixels = WholePixels(Bar.tickWidth_, ratio);
    const qreal length = 4 * pixels / ratio;
    const QColor ink = palette().color(QPalette::WindowText);
    // An interval of 0 draws nothing and would otherwise never advance. A range of 0 to 10 with
    // interval 4 gets marks at 0, 4 and 8.
    for (int v = minimum(); tickInterval() > 0 && v <= maximum(); v += tickInterval()) {
        // At ratio 1, a mark 3 pixels wide for x = 50 starts at 49 and covers 49 to 51.
        const qreal left = (std::lround(xAt(v) * ratio) - (pixels - 1) / 2) / ratio;
        painter.fillRect(QRectF(left, top, pixels / ratio, length), ink);
    }
}

void TTrackBar::Peer::paintEvent(QPaintEvent*) {
    const int selStart = Bar.selStart_;
    const int selEnd = Bar.selEnd_;
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);

    // The style would fill the channel up to the thumb; the only band shown
    // is the selection, so the channel is drawn as if the thumb stood at the start.
    QStyleOptionSlider channel = option;
    // With only the groove asked for, the style leaves out its own tick marks, which PaintTicks
    // draws instead.
    channel.subControls = QStyle::SC_SliderGroove;
    channel.sliderPosition = channel.minimum;
    channel.sliderValue = channel.minimum;
    style()->drawComplexControl(QStyle::CC_Slider, &channel, &painter, this);

    const QRect groove
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The thumb's left edge travels this far, and xAt gives its centre: with a groove 200 wide
    // from 0, a thumb of 20 and a range of 0 to 10, value 5 lies at 10 + 90 = 100.
    const int span = groove.width() - handle.width();
    const auto xAt = [&](int v) {
        return groove.left() + handle.width() / 2
            + QStyle::sliderPositionFromValue(minimum(), maximum(), v, span);
    };
    PaintTicks(painter, xAt, handle.bottom() + 2);

    if (selEnd > selStart) {
        const QRect band(QPoint(xAt(selStart), groove.center().y() - 2),
            QPoint(xAt(selEnd), groove.center().y() + 2));
        painter.fillRect(band, isEnabled() ? palette().highlight() : palette().mid());
    }

    // Drawn after the band, so that the thumb stays on top of it.
    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    // Qt allows one active painter on a widget at a time, so this one ends before the focus ring
    // is painted.
    painter.end();
    PaintFocusRing(*this, *this);
}
