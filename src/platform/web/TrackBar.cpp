/*
 * Puts a slider on the page as a browser range input, with a band for the selection and a strip of
 * tick marks as elements beside it. The peer holds the range and position, and the page is only
 * told of them. A change comes in either as a queued event through Handle or from code through
 * SetPosition; both clamp it, store it, write it to the input and then fire OnChange. Changes to
 * range, size or thumb go through Layout, which places the ticks and band again, as both depend on
 * XAt.
 */
#include "platform/TrackBar.h"

#include "platform/Dispatch.h"
#include "platform/Graphics.h"
#include "platform/web/ControlPeer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

struct TTrackBar::Peer : TControl::Peer {
    Peer(TTrackBar& bar, Page::Node element) : TControl::Peer(bar, element) {
        TakesFocus = true;
        Input = Page::Create("input", element);
        Page::SetAttribute(Input, "type", "range");
        Page::SetAttribute(Input, "step", "1");
        Page::SetClass(Input, "range", true);
        Band = Page::Create("div", element);
        Page::SetClass(Band, "band", true);
        Ticks = Page::Create("div", element);
        Page::SetClass(Ticks, "ticks", true);
        Page::SetAttribute(element, "role", "none");
        Page::Listen(Input, Page::Listen::Slider);
        // The input is a child of the control's element, so its events reach this peer only once
        // it is routed.
        Route(Input);
    }
    // The input takes the keyboard, not the element around it, so focus and the disabled state
    // both go there.
    Page::Node FocusNode() const override { return Input; }
    void ShowEnabled() override { Page::SetProperty(Input, "disabled", Disabled); }

    void Handle(const Page::Event& event) override {
        int value = Position;
        if (event.Kind == Page::EventKind::Value)
            value = std::atoi(event.Text.c_str());
        else if (event.Kind == Page::EventKind::Key)
            value += event.A == static_cast<int>(Page::Key::PageUp) ? PageSize : -PageSize;
        else
            return;
        // From 8 with a page size of 5 and a maximum of 10, Page Up gives 13, clamped to 10;
        // pressed again, it changes nothing and OnChange stays silent.
        value = std::clamp(value, Min, Max);
        if (value == Position)
            return;
        // Stored before OnChange runs, so a handler that reads Position() gets the new value, and
        // one that sets the same value again ends there.
        Position = value;
        Page::SetValue(Input, std::to_string(value));
        Fire(static_cast<TTrackBar&>(Control).OnChange);
    }

    // The thumb's centre at a value, from the left edge.
    double XAt(int value) const {
        // At least 1, so that a range of a single value does not divide by zero. With W = 111,
        // Thumb = 11 and a range of 0 to 10, value 5 lies at 5.5 + 5 * 100 / 10 = 55.5.
        const double span = std::max(1, Max - Min);
        return Thumb / 2.0 + (value - Min) * (W - Thumb) / span;
    }

    // The channel, thumb, ticks and band at the control's size.
    void Layout() {
        // The thumb is at least 16 across, but leaves 8 pixels of the height free until that would
        // make it less than 8. With Thumb = 11, a height of 30 gives 17 and a height of 20 gives
        // 12.
        const int across = std::min(std::max(16, Thumb + 6), std::max(8, H - 8));
        Page::SetPixelStyle(Input, "height", across);
        Page::SetPixelStyle(Element, "--thumb-length", Thumb);
        Page::SetPixelStyle(Element, "--thumb-across", across);
        Page::SetPixelStyle(Band, "top", across / 2 - 2);
        Page::SetPixelStyle(Ticks, "top", across + 1);
        ShowTicks();
        ShowBand();
    }
    // Each mark covers whole pixels of the screen: its width is rounded to
    // them, and so is its left edge, placed as a canvas places a wide dot.
    void ShowTicks() {
        const double ratio = Page::MeasureViewport().PixelRatio;
        const int pixels = WholePixels(static_cast<TTrackBar&>(Control).tickWidth_, ratio);
        const std::string width = std::to_string(pixels / ratio) + "px ";
        const std::string length = std::to_string(4 * pixels / ratio) + "px";
        Page::SetStyle(Ticks, "height", length);
        std::string gradient;
        // A frequency of zero or less draws no marks; without that test the loop would not end.
        // Each mark is one background layer of the same element.
        for (int v = Min; Frequency > 0 && v <= Max; v += Frequency) {
            const long x = std::lround(XAt(v));
            // At a ratio of 1.5, a mark 3 device pixels wide at x = 30 starts at 45 - 1 = 44 and
            // covers 44 to 46; dividing by the ratio turns that back into CSS pixels.
            const long left = std::lround(x * ratio) - (pixels - 1) / 2;
            gradient += (gradient.empty() ? "" : ",") + std::string("linear-gradient(#000,#000) ")
                + std::to_string(left / ratio) + "px 0/" + width + length + " no-repeat";
        }
        Page::SetStyle(Ticks, "background", gradient.empty() ? "none" : gradient);
    }
    void ShowBand() {
        const auto& bar = static_cast<TTrackBar&>(Control);
        // An empty or reversed selection hides the band, so start and end can be set in either
        // order.
        const bool shown = bar.SelEnd() > bar.SelStart();
        Page::SetStyle(Band, "display", shown ? "" : "none");
        if (!shown)
            return;
        const int left = static_cast<int>(std::lround(XAt(bar.SelStart())));
        const int right = static_cast<int>(std::lround(XAt(bar.SelEnd())));
        Page::SetPixelStyle(Band, "left", left);
        // Both end pixels belong to the band: from 20 to 40 it is 21 wide.
        Page::SetPixelStyle(Band, "width", std::max(1, right - left + 1));
    }

    Page::Node Input;
    Page::Node Band;
    Page::Node Ticks;
    // Min <= Position <= Max holds after every change; SetRange, SetPosition and Handle each clamp
    // to keep it.
    int Min = 0;
    int Max = 10;
    int Position = 0;
    int Frequency = 1;
    int PageSize = 1;
    int Thumb = 11;
};

namespace {
TTrackBar::Peer& SliderPeer(const TTrackBar& bar) {
    // The cast is unchecked and holds because the constructor makes this type of peer.
    return static_cast<TTrackBar::Peer&>(bar.GetPeer());
}
} // namespace

TTrackBar::TTrackBar(TForm& form)
    : TControl(MakePeer<TTrackBar::Peer>(*this, form, "div", "slider")) {
    form.AddControl(*this);
    SetRange(0, 10);
}

void TTrackBar::SetRange(int min, int max) {
    Peer& peer = SliderPeer(*this);
    peer.Min = min;
    // A maximum below the minimum is raised to it: (5, 3) becomes 5 to 5.
    peer.Max = std::max(min, max);
    Page::SetAttribute(peer.Input, "min", std::to_string(peer.Min));
    Page::SetAttribute(peer.Input, "max", std::to_string(peer.Max));
    peer.Position = std::clamp(peer.Position, peer.Min, peer.Max);
    // Sent after the bounds, because the browser forces a range input's value into the bounds it
    // has at that moment. OnChange is not fired here, even when the clamping moved the position.
    Page::SetValue(peer.Input, std::to_string(peer.Position));
    peer.Layout();
}

int TTrackBar::Position() const {
    return SliderPeer(*this).Position;
}

void TTrackBar::SetPosition(int position) {
    Peer& peer = SliderPeer(*this);
    position = std::clamp(position, peer.Min, peer.Max);
    if (position == peer.Position)
        return;
    peer.Position = position;
    Page::SetValue(peer.Input, std::to_string(position));
    Fire(OnChange);
}

void TTrackBar::SetSelStart(int value) {
    selStart_ = value;
    SliderPeer(*this).ShowBand();
}

void TTrackBar::SetSelEnd(int value) {
    selEnd_ = value;
    SliderPeer(*this).ShowBand();
}

void TTrackBar::SetTickWidth(double layoutWidth) {
    tickWidth_ = layoutWidth;
    SliderPeer(*this).ShowTicks();
}

void TTrackBar::SetFrequency(int frequency) {
    SliderPeer(*this).Frequency = frequency;
    SliderPeer(*this).Layout();
}

// The browser moves a slider by its step for an arrow key; Page Up and
// Down move it by the page size here.
void TTrackBar::SetLineSize(int size) {
    // HTML takes only a step above zero.
    Page::SetAttribute(SliderPeer(*this).Input, "step", std::to_string(std::max(1, size)));
}

void TTrackBar::SetPageSize(int size) {
    SliderPeer(*this).PageSize = size;
}

int TTrackBar::ThumbLength() const {
    return SliderPeer(*this).Thumb;
}

void TTrackBar::SetThumbLength(int length) {
    // The thumb's length sets where the travel begins and ends, so the marks and band must be
    // placed again.
    SliderPeer(*this).Thumb = std::max(4, length);
    SliderPeer(*this).Layout();
}

void TTrackBar::Refresh() {
    SliderPeer(*this).Layout();
}
