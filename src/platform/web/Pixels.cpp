#include "platform/web/Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

TPixelArea TPixelArea::United(const TPixelArea& other) const {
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
    grown.Resize(std::max(width, width_), std::max(height, height_), fill);
    for (int y = 0; y < height_; ++y)
        std::memcpy(&grown.pixels_[std::size_t(y) * grown.width_],
            &pixels_[std::size_t(y) * width_], std::size_t(width_) * 4);
    *this = std::move(grown);
}

void TPixels::Fill(std::uint32_t fill) {
    std::fill(pixels_.begin(), pixels_.end(), fill);
}

TPixelArea TPixels::ThinLine(int x0, int y0, int x1, int y1, std::uint32_t bgr) {
    if (std::max(x0, x1) < 0 || std::min(x0, x1) >= width_ || std::max(y0, y1) < 0
        || std::min(y0, y1) >= height_)
        return {};
    const std::uint32_t colour = Opaque(bgr);
    const std::int64_t dx = std::abs(std::int64_t(x1) - x0);
    const std::int64_t dy = -std::abs(std::int64_t(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    std::int64_t error = dx + dy;
    TPixelArea changed;
    while (x0 != x1 || y0 != y1) {
        if (x0 >= 0 && y0 >= 0 && x0 < width_ && y0 < height_) {
            std::uint32_t& pixel = pixels_[std::size_t(y0) * width_ + x0];
            if (pixel != colour) {
                pixel = colour;
                changed = changed.United({x0, y0, 1, 1});
            }
        }
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
    return changed;
}

// The band is the rectangle from start to end, `width` across, around the
// line through the pixels' centres; a pixel is set when its centre lies in
// it (on the left or top edge counts, on the right or bottom does not, so
// two bands that meet share no pixel).
TPixelArea TPixels::WideLine(int x0, int y0, int x1, int y1, int width, std::uint32_t bgr) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return {};
    const double ux = dx / length;
    const double uy = dy / length;
    const double half = width / 2.0;
    const double cx = x0 + 0.5;
    const double cy = y0 + 0.5;
    const double reach = half + 1;
    const TPixelArea bounds = TPixelArea {static_cast<int>(std::floor(std::min(x0, x1) - reach)),
        static_cast<int>(std::floor(std::min(y0, y1) - reach)),
        static_cast<int>(std::ceil(std::abs(dx) + 2 * reach)) + 1,
        static_cast<int>(std::ceil(std::abs(dy) + 2 * reach)) + 1}
                                  .Intersected({0, 0, width_, height_});
    const std::uint32_t colour = Opaque(bgr);
    TPixelArea changed;
    for (int y = bounds.Y; y < bounds.Bottom(); ++y) {
        for (int x = bounds.X; x < bounds.Right(); ++x) {
            const double px = x + 0.5 - cx;
            const double py = y + 0.5 - cy;
            const double along = px * ux + py * uy;
            const double across = -px * uy + py * ux;
            if (along < 0 || along >= length || across < -half || across >= half)
                continue;
            std::uint32_t& pixel = pixels_[std::size_t(y) * width_ + x];
            if (pixel != colour) {
                pixel = colour;
                changed = changed.United({x, y, 1, 1});
            }
        }
    }
    return changed;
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
        const std::uint8_t* from
            = rgba + (std::size_t(row - y) * width + std::size_t(target.X - x)) * 4;
        std::memcpy(
            &pixels_[std::size_t(row) * width_ + target.X], from, std::size_t(target.W) * 4);
    }
}
