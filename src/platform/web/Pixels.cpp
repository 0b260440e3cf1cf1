/*
 * Keeps a picture as one row-major array of 32-bit pixels and clips the fills and pastes made on
 * it with rectangle arithmetic. A picture needs Resize or a growing Grow before it has pixels;
 * from then on the array holds exactly width times height of them. Line returns the area it
 * changed, while the other drawing calls leave it to the caller to know.
 */
#include "platform/web/Pixels.h"

#include "platform/Stroke.h"

#include <algorithm>
#include <cstring>

TPixelArea TPixelArea::United(const TPixelArea& other) const {
    // An empty area is passed over, as its corner, often (0, 0), would otherwise stretch the
    // result to reach it.
    if (Empty())
        return other;
    if (other.Empty())
        return *this;
    const int left = std::min(X, other.X);
    const int top = std::min(Y, other.Y);
    return {left, top, std::max(Right(), other.Right()) - left,
        std::max(Bottom(), other.Bottom()) - top};
}

TPixelArea TPixelArea::Intersected(const TPixelArea& other) const {
    const int left = std::max(X, other.X);
    const int top = std::max(Y, other.Y);
    const int right = std::min(Right(), other.Right());
    const int bottom = std::min(Bottom(), other.Bottom());
    // Areas that only touch share no pixel and give the empty area, so a negative size never gets
    // out.
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

void TPixels::Resize(int width, int height, std::uint32_t fill) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(std::size_t(width_) * height_, fill);
}

void TPixels::Grow(int width, int height, std::uint32_t fill) {
    if (width <= width_ && height <= height_)
        return;
    TPixels grown;
    // Neither side ever shrinks: 100 x 50 grown to 80 x 60 becomes 100 x 60.
    grown.Resize(std::max(width, width_), std::max(height, height_), fill);
    // Copied row by row, because a wider picture starts its rows at other offsets.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&grown.pixels_[std::size_t(y) * grown.width_],
            &pixels_[std::size_t(y) * width_], std::size_t(width_) * 4);
    *this = std::move(grown);
}

void TPixels::Fill(std::uint32_t fill) {
    std::fill(pixels_.begin(), pixels_.end(), fill);
}

TPixelArea TPixels::Line(int x0, int y0, int x1, int y1, int width, std::uint32_t bgr) {
    const TRect changed
        = StrokeLine({pixels_.data(), width_, height_, width_}, x0, y0, x1, y1, width, Opaque(bgr));
    return {changed.Left, changed.Top, changed.Right - changed.Left, changed.Bottom - changed.Top};
}

void TPixels::FillArea(const TPixelArea& area, std::uint32_t bgr) {
    const TPixelArea clipped = area.Intersected({0, 0, width_, height_});
    const std::uint32_t colour = Opaque(bgr);
    for (int y = clipped.Y; y < clipped.Bottom(); ++y) {
        std::uint32_t* row = &pixels_[std::size_t(y) * width_];
        std::fill(row + clipped.X, row + clipped.Right(), colour);
    }
}

void TPixels::Paste(int x, int y, int width, int height, const std::uint8_t* rgba) {
    const TPixelArea target = TPixelArea {x, y, width, height}.Intersected({0, 0, width_, height_});
    for (int row = target.Y; row < target.Bottom(); ++row) {
        // Skips what the clipping cut off at the top and left: with x = -3, each row starts 3
        // pixels, or 12 bytes, into the source. The source keeps its full width as row length.
        const std::uint8_t* from
            = rgba + (std::size_t(row - y) * width + std::size_t(target.X - x)) * 4;
        std::memcpy(
            &pixels_[std::size_t(row) * width_ + target.X], from, std::size_t(target.W) * 4);
    }
}
