#include "platform/Canvas.h"

#include "platform/web/Peers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

namespace {

std::unordered_set<TCanvas::Peer*>& AllCanvases() {
    static std::unordered_set<TCanvas::Peer*> canvases;
    return canvases;
}

std::string FontOf(const TFont& font, double ratio) {
    const int pixels = static_cast<int>(std::lround(std::max(1, std::abs(font.Height)) * ratio));
    return Page::CssFont(font.Name, pixels, font.Bold);
}

} // namespace

TCanvas::Peer::Peer(Page::Node target) : Target(target) {
    AllCanvases().insert(this);
}

TCanvas::Peer::~Peer() {
    AllCanvases().erase(this);
}

void TCanvas::Peer::Fit(int width, int height, double ratio, TColor fill, bool keep) {
    const int w = static_cast<int>(std::ceil(std::max(1, width) * ratio));
    const int h = static_cast<int>(std::ceil(std::max(1, height) * ratio));
    const std::uint32_t pixel = Transparent ? 0 : TPixels::Opaque(ResolvedColor(fill));
    if (keep && ratio == Ratio && Pixels.Width() > 0) {
        Pixels.Grow(w, h, pixel);
    } else if (Pixels.Width() == w && Pixels.Height() == h && ratio == Ratio) {
        Pixels.Fill(pixel);
    } else {
        Pixels.Resize(w, h, pixel);
        Ratio = ratio;
    }
    // The element shows the pixels at the layout's size.
    Page::SetStyle(Target, "width", std::to_string(Pixels.Width() / Ratio) + "px");
    Page::SetStyle(Target, "height", std::to_string(Pixels.Height() / Ratio) + "px");
    Unshown = {0, 0, Pixels.Width(), Pixels.Height()};
}

void TCanvas::Peer::Show() {
    if (Unshown.Empty() || Pixels.Width() == 0)
        return;
    const TPixelArea area = Unshown.Intersected({0, 0, Pixels.Width(), Pixels.Height()});
    Unshown = {};
    if (!area.Empty())
        Page::PutPixels(Target, Pixels.Bytes(), Pixels.Width(), Pixels.Height(), area.X, area.Y,
            area.W, area.H);
}

void ShowAllPixels() {
    for (TCanvas::Peer* canvas : AllCanvases())
        canvas->Show();
}

TCanvas::TCanvas(std::unique_ptr<Peer> pixels) : peer_(std::move(pixels)) {
    DamageEverything();
}

TCanvas::~TCanvas() = default;

double TCanvas::PixelRatio() const {
    return peer_->Ratio;
}

namespace {
// A point of the layout in the pixels' own resolution.
int Physical(double ratio, int v) {
    if (ratio == 1.0)
        return v;
    constexpr double Far = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(std::clamp(std::round(v * ratio), -Far, Far));
}

// The layout pixels that hold any of the device pixels in the area.
TRect Logical(double ratio, const TPixelArea& pixels) {
    if (pixels.Empty())
        return {};
    const auto down = [ratio](int v) { return static_cast<int>(std::floor(v / ratio)); };
    return {down(pixels.X), down(pixels.Y), down(pixels.Right() - 1) + 1,
        down(pixels.Bottom() - 1) + 1};
}
} // namespace

void TCanvas::LineTo(int x, int y) {
    if (Recorder)
        Record({TCanvasOperation::Kind::LineTo, x, y, penX_, penY_, {}, Pen.Color, Pen.Width});
    if (Pen.Style != TPenStyle::psClear && (x != penX_ || y != penY_)) {
        const double ratio = peer_->Ratio;
        const int x0 = Physical(ratio, penX_);
        const int y0 = Physical(ratio, penY_);
        const int x1 = Physical(ratio, x);
        const int y1 = Physical(ratio, y);
        const TColor colour = ResolvedColor(Pen.Color);
        const TPixelArea changed = peer_->Pixels.Line(x0, y0, x1, y1, Pen.Width, colour);
        if (!changed.Empty()) {
            peer_->Unshown = peer_->Unshown.United(changed);
            Changed(Logical(ratio, changed));
        }
    }
    penX_ = x;
    penY_ = y;
}

void TCanvas::FillRect(const TRect& rect) {
    Record({TCanvasOperation::Kind::FillRect, rect.Left, rect.Top, rect.Right, rect.Bottom, {},
        Brush.Color});
    if (rect.Empty())
        return;
    const double ratio = peer_->Ratio;
    const TPixelArea pixels {Physical(ratio, rect.Left), Physical(ratio, rect.Top),
        Physical(ratio, rect.Right) - Physical(ratio, rect.Left),
        Physical(ratio, rect.Bottom) - Physical(ratio, rect.Top)};
    peer_->Pixels.FillArea(pixels, ResolvedColor(Brush.Color));
    peer_->Unshown = peer_->Unshown.United(pixels);
    Changed(rect);
}

int TCanvas::TextWidth(const std::string& text) const {
    if (TextWidthOverride)
        return TextWidthOverride(text);
    return static_cast<int>(std::lround(Page::Measure(FontOf(Font, 1), text).Width));
}

// The text is set by the browser at the pixels' own resolution, on a box
// of the brush colour, and its pixels copied in: filling the box erases it.
void TCanvas::TextOut(int x, int y, const std::string& text) {
    Record({TCanvasOperation::Kind::TextOut, x, y, 0, 0, text, Font.Color});
    const Page::TextMetrics layout = Page::Measure(FontOf(Font, 1), text);
    const int width = static_cast<int>(std::lround(layout.Width));
    const int height = static_cast<int>(std::ceil(layout.Ascent) + std::ceil(layout.Descent));
    const TRect box {x, y, x + width, y + height};
    const double ratio = peer_->Ratio;
    const TPixelArea pixels {Physical(ratio, box.Left), Physical(ratio, box.Top),
        Physical(ratio, box.Right) - Physical(ratio, box.Left),
        Physical(ratio, box.Bottom) - Physical(ratio, box.Top)};
    if (!pixels.Empty()) {
        const std::string font = FontOf(Font, ratio);
        const int baseline
            = static_cast<int>(std::lround(std::ceil(Page::Measure(font, text).Ascent)));
        std::vector<std::uint8_t> rgba(std::size_t(pixels.W) * pixels.H * 4);
        Page::RenderText(font, text, ResolvedColor(Font.Color), ResolvedColor(Brush.Color),
            pixels.W, pixels.H, baseline, rgba.data());
        peer_->Pixels.Paste(pixels.X, pixels.Y, pixels.W, pixels.H, rgba.data());
        peer_->Unshown = peer_->Unshown.United(pixels);
    }
    Changed(box);
    penX_ = x + TextWidth(text);
    penY_ = y;
}
