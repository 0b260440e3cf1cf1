/*
 * Keeps what a canvas draws in a buffer of device pixels and brings it to the page later, in
 * tiles. Each drawing method turns layout coordinates into device pixels, changes the buffer and
 * marks the area in the tiles it touches; ShowAllPixels then puts the marked parts of every living
 * canvas. Fit sizes the buffer and lays the tiles, so until it has run there is no tile to mark
 * and nothing reaches the page.
 */
#include "platform/Canvas.h"

#include "platform/web/Peers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_set>
#include <vector>

namespace {

std::unordered_set<TCanvas::Peer*>& AllCanvases() {
    static std::unordered_set<TCanvas::Peer*> canvases;
    return canvases;
}

// The sign of the height is dropped and 0 counts as 1, before scaling: a height of -11 at ratio
// 1.5 gives 16.5, rounded to 17 pixels.
std::string FontOf(const TFont& font, double ratio) {
    const int pixels = static_cast<int>(std::lround(std::max(1, std::abs(font.Height)) * ratio));
    return Page::CssFont(font.Name, pixels, font.Bold);
}

} // namespace

// The peer's own address is registered, so it must stay where it was made; the destructor takes it
// out again before ShowAllPixels could follow a dangling pointer.
TCanvas::Peer::Peer(Page::Node container) : Container(container) {
    AllCanvases().insert(this);
}

TCanvas::Peer::~Peer() {
    AllCanvases().erase(this);
    for (const Tile& tile : Tiles)
        Page::Remove(tile.Canvas);
}

namespace {
// A length in device pixels as CSS pixels of the layout.
std::string CssPixels(int devicePixels, double ratio) {
    return std::to_string(devicePixels / ratio) + "px";
}
} // namespace

void TCanvas::Peer::Fit(int width, int height, double ratio, TColor fill, bool keep) {
    // Rounded up so that the last layout pixel is covered whole: 101 at ratio 1.25 is 126.25 and
    // takes 127 device pixels. An empty size still gets a buffer.
    const int w = static_cast<int>(std::ceil(std::max(1, width) * ratio));
    const int h = static_cast<int>(std::ceil(std::max(1, height) * ratio));
    const std::uint32_t pixel = Transparent ? 0 : TPixels::Opaque(ResolvedColor(fill));
    // Earlier drawing is kept only while the ratio stays the same; at another ratio the old pixels
    // would have the wrong scale, so the buffer is made anew even when keep is set.
    if (keep && ratio == Ratio && Pixels.Width() > 0) {
        Pixels.Grow(w, h, pixel);
    } else if (Pixels.Width() == w && Pixels.Height() == h && ratio == Ratio) {
        Pixels.Fill(pixel);
    } else {
        Pixels.Resize(w, h, pixel);
        Ratio = ratio;
    }
    // The container shows the pixels at the layout's size.
    Page::SetStyle(Container, "width", CssPixels(Pixels.Width(), Ratio));
    Page::SetStyle(Container, "height", CssPixels(Pixels.Height(), Ratio));
    LayTiles();
    // Has to follow LayTiles, because Changed marks only what lies inside the tiles' present
    // areas.
    Changed({0, 0, Pixels.Width(), Pixels.Height()});
}

// The tiles cover the pixels in rows, each TileSize square but those at
// the right and bottom edges, which take what is left.
void TCanvas::Peer::LayTiles() {
    // Rounded up, so a width of TileSize + 1 makes two columns, the second one pixel wide.
    const int columns = (Pixels.Width() + TileSize - 1) / TileSize;
    const int rows = (Pixels.Height() + TileSize - 1) / TileSize;
    const std::size_t count = std::size_t(columns) * rows;
    while (Tiles.size() > count) {
        Page::Remove(Tiles.back().Canvas);
        Tiles.pop_back();
    }
    while (Tiles.size() < count)
        Tiles.push_back({Page::Create("canvas", Container), {}, {}});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Tile& tile = Tiles[std::size_t(row) * columns + column];
            const TPixelArea area
                = TPixelArea {column * TileSize, row * TileSize, TileSize, TileSize}.Intersected(
                    {0, 0, Pixels.Width(), Pixels.Height()});
            // Tiles are numbered row by row, so another number of columns can give an existing
            // tile a different place; comparing the areas finds those as well as new tiles and
            // resized edges.
            if (area.X != tile.Area.X || area.Y != tile.Area.Y || area.W != tile.Area.W
                || area.H != tile.Area.H) {
                // Sizing a canvas clears it; the whole tile is put again.
                Page::SetAttribute(tile.Canvas, "width", std::to_string(area.W));
                Page::SetAttribute(tile.Canvas, "height", std::to_string(area.H));
                tile.Area = area;
            }
            // Set even for a tile whose area is unchanged, as the ratio may have changed.
            Page::SetStyle(tile.Canvas, "left", CssPixels(area.X, Ratio));
            Page::SetStyle(tile.Canvas, "top", CssPixels(area.Y, Ratio));
            Page::SetStyle(tile.Canvas, "width", CssPixels(area.W, Ratio));
            Page::SetStyle(tile.Canvas, "height", CssPixels(area.H, Ratio));
        }
    }
}

void TCanvas::Peer::Changed(const TPixelArea& area) {
    for (Tile& tile : Tiles) {
        const TPixelArea part = area.Intersected(tile.Area);
        // Each tile holds a single rectangle, so two distant changes in one tile also put what
        // lies between them.
        if (!part.Empty())
            tile.Unshown = tile.Unshown.United(part);
    }
}

// Each changed part goes to the page as a picture of its own size: a put
// costs with the size of the picture it is handed.
void TCanvas::Peer::Show() {
    // One buffer, kept, serves every put of every canvas.
    static std::vector<std::uint8_t> part;
    for (Tile& tile : Tiles) {
        const TPixelArea area = tile.Unshown;
        if (area.Empty())
            continue;
        tile.Unshown = {};
        part.resize(std::size_t(area.W) * area.H * 4);
        // Copied row by row because the rows lie a whole buffer's width apart in Pixels but are
        // packed to area.W in the picture, at 4 bytes a pixel.
        for (int y = 0; y < area.H; ++y)
            std::memcpy(&part[std::size_t(y) * area.W * 4],
                Pixels.Bytes() + (std::size_t(area.Y + y) * Pixels.Width() + area.X) * 4,
                std::size_t(area.W) * 4);
        Page::PutPixels(
            tile.Canvas, part.data(), area.W, area.H, area.X - tile.Area.X, area.Y - tile.Area.Y);
    }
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
    // Keeps the cast within int for huge coordinates, and lets two clamped results be subtracted
    // without overflow.
    constexpr double Far = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(std::clamp(std::round(v * ratio), -Far, Far));
}

// The layout pixels that hold any of the device pixels in the area.
TRect Logical(double ratio, const TPixelArea& pixels) {
    if (pixels.Empty())
        return {};
    // Rounds outwards, so that a layout pixel touched only in part is included: at ratio 1.5,
    // device pixels 4 to 6 give left 2 and right 4 + 1 = 5.
    const auto down = [ratio](int v) { return static_cast<int>(std::floor(v / ratio)); };
    return {down(pixels.X), down(pixels.Y), down(pixels.Right() - 1) + 1,
        down(pixels.Bottom() - 1) + 1};
}
} // namespace

void TCanvas::LineTo(int x, int y) {
    // Recorded before the pen moves, while penX_ and penY_ still hold the start of the line.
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
            peer_->Changed(changed);
            Changed(Logical(ratio, changed));
        }
    }
    // The pen moves even when nothing was drawn, so the next line starts here.
    penX_ = x;
    penY_ = y;
}

void TCanvas::FillRect(const TRect& rect) {
    Record({TCanvasOperation::Kind::FillRect, rect.Left, rect.Top, rect.Right, rect.Bottom, {},
        Brush.Color});
    if (rect.Empty())
        return;
    const double ratio = peer_->Ratio;
    // Both edges are rounded and the size is their difference, so neighbours meet without gap or
    // overlap: at ratio 1.5, layout columns 0 and 1 become device pixels 0 to 1 and 2.
    const TPixelArea pixels {Physical(ratio, rect.Left), Physical(ratio, rect.Top),
        Physical(ratio, rect.Right) - Physical(ratio, rect.Left),
        Physical(ratio, rect.Bottom) - Physical(ratio, rect.Top)};
    peer_->Pixels.FillArea(pixels, ResolvedColor(Brush.Color));
    peer_->Changed(pixels);
    Changed(rect);
}

int TCanvas::TextWidth(const std::string& text) const {
    if (TextWidthOverride)
        return TextWidthOverride(text);
    // Measured at ratio 1, so that the layout comes out the same on every screen.
    return static_cast<int>(std::lround(Page::Measure(FontOf(Font, 1), text).Width));
}

// The text is set by the browser at the pixels' own resolution, on a box
// of the brush colour, and its pixels copied in: filling the box erases it.
void TCanvas::TextOut(int x, int y, const std::string& text) {
    Record({TCanvasOperation::Kind::TextOut, x, y, 0, 0, text, Font.Color});
    const Page::TextMetrics layout = Page::Measure(FontOf(Font, 1), text);
    const int width = static_cast<int>(std::lround(layout.Width));
    // Ascent and descent are rounded up separately: 10.2 and 2.3 give 11 + 3 = 14, not 13.
    const int height = static_cast<int>(std::ceil(layout.Ascent) + std::ceil(layout.Descent));
    const TRect box {x, y, x + width, y + height};
    const double ratio = peer_->Ratio;
    const TPixelArea pixels {Physical(ratio, box.Left), Physical(ratio, box.Top),
        Physical(ratio, box.Right) - Physical(ratio, box.Left),
        Physical(ratio, box.Bottom) - Physical(ratio, box.Top)};
    if (!pixels.Empty()) {
        const std::string font = FontOf(Font, ratio);
        // Measured again with the scaled font, since the text is drawn at that size and its ascent
        // need not be an exact multiple of the layout's.
        const int baseline
            = static_cast<int>(std::lround(std::ceil(Page::Measure(font, text).Ascent)));
        std::vector<std::uint8_t> rgba(std::size_t(pixels.W) * pixels.H * 4);
        Page::RenderText(font, text, ResolvedColor(Font.Color), ResolvedColor(Brush.Color),
            pixels.W, pixels.H, baseline, rgba.data());
        peer_->Pixels.Paste(pixels.X, pixels.Y, pixels.W, pixels.H, rgba.data());
        peer_->Changed(pixels);
    }
    Changed(box);
    // The pen advances by TextWidth, which an override may decide, while the painted box keeps the
    // measured width.
    penX_ = x + TextWidth(text);
    penY_ = y;
}
