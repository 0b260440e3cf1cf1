#include "platform/Canvas.h"
#include "platform/Stroke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

// What a canvas does alike on every platform: the record of its operations
// for tests, its current position and the area it has changed.

void TCanvas::Record(TCanvasOperation operation) const {
    if (Recorder)
        Recorder(operation);
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
    if (Recorder)
        Record({TCanvasOperation::Kind::MoveTo, x, y, 0, 0, {}});
}

// A layout point lands on the image pixel nearest its own place (half a
// pixel off at most, none at a whole ratio), and an image pixel counts for
// the layout pixel it lies in.
int TCanvas::PenReach() const {
    const double ratio = PixelRatio();
    const double offPlace = ratio == std::floor(ratio) ? 0.0 : 0.5;
    return static_cast<int>(std::ceil((StrokeReach(Pen.Width) + offPlace) / ratio));
}

void TCanvas::DamageEverything() {
    constexpr int Far = std::numeric_limits<int>::max() / 4;
    damage_ = {-Far, -Far, Far, Far};
}

void TCanvas::Changed(const TRect& area) {
    if (damage_.Empty())
        damage_ = area;
    else if (!area.Empty())
        damage_ = {std::min(damage_.Left, area.Left), std::min(damage_.Top, area.Top),
            std::max(damage_.Right, area.Right), std::max(damage_.Bottom, area.Bottom)};
    if (OnChanged)
        OnChanged(area);
}

namespace {

// A round dot `width` pixels across, around the pixel stepped through, as
// the first and last column it covers in each of its rows. An odd width is
// centred on that pixel; an even one on its bottom right corner, so that on
// a surface of two pixels per unit a dot of two covers the unit's pixels.
class Dot {
public:
    explicit Dot(int width) : width_(std::max(1, width)), first_(-((width_ - 1) / 2)) {
        // Doubled coordinates keep the test in whole numbers: a pixel's
        // centre lies within the circle of the dot.
        const int centre = 2 * first_ + width_ - 1;
        for (int row = 0; row < width_; ++row) {
            const int dy = 2 * (first_ + row) - centre;
            int left = Last();
            int right = first_;
            for (int column = first_; column <= Last(); ++column) {
                const int dx = 2 * column - centre;
                if (dx * dx + dy * dy <= width_ * width_) {
                    left = std::min(left, column);
                    right = std::max(right, column);
                }
            }
            rows_.push_back({left, right});
        }
    }
    int First() const { return first_; }
    int Last() const { return first_ + width_ - 1; }
    // The columns covered in the row `offset` from the pixel's own.
    std::pair<int, int> Row(int offset) const { return rows_[std::size_t(offset - first_)]; }

private:
    int width_;
    int first_;
    std::vector<std::pair<int, int>> rows_;
};

} // namespace

int StrokeReach(int width) {
    return std::max(1, width) / 2;
}

// The line's pixels are gathered as one run per row first: a round dot
// covers one run of each of its rows, and the dots of two neighbouring
// steps overlap, so what a line covers in a row is one run too. Each pixel
// is then written once, however many dots cover it.
TRect StrokeLine(
    const TPixelRows& surface, int x0, int y0, int x1, int y1, int width, std::uint32_t value) {
    const Dot dot(width);
    if ((x0 == x1 && y0 == y1) || std::max(x0, x1) + dot.Last() < 0
        || std::min(x0, x1) + dot.First() >= surface.Width || std::max(y0, y1) + dot.Last() < 0
        || std::min(y0, y1) + dot.First() >= surface.Height)
        return {};
    const int top = std::max(0, std::min(y0, y1) + dot.First());
    const int bottom = std::min(surface.Height - 1, std::max(y0, y1) + dot.Last());
    constexpr int None = std::numeric_limits<int>::max();
    std::vector<std::pair<int, int>> runs(std::size_t(bottom - top + 1), {None, -None});

    const std::int64_t dx = std::abs(std::int64_t(x1) - x0);
    const std::int64_t dy = -std::abs(std::int64_t(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    std::int64_t error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        // Past the surface in the way the line runs, no later step returns.
        if ((sy > 0 ? y0 + dot.First() > bottom : y0 + dot.Last() < top)
            || (sx > 0 ? x0 + dot.First() >= surface.Width : x0 + dot.Last() < 0))
            break;
        for (int offset = std::max(dot.First(), top - y0);
             offset <= std::min(dot.Last(), bottom - y0); ++offset) {
            auto& run = runs[std::size_t(y0 + offset - top)];
            const auto [left, right] = dot.Row(offset);
            run = {std::min(run.first, x0 + left), std::max(run.second, x0 + right)};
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

    TRect changed;
    for (int y = top; y <= bottom; ++y) {
        const auto [first, last] = runs[std::size_t(y - top)];
        std::uint32_t* row = surface.Pixels + y * surface.Stride;
        for (int x = std::max(first, 0); x <= std::min(last, surface.Width - 1); ++x) {
            if (row[x] == value)
                continue;
            row[x] = value;
            changed = changed.Empty() ? TRect {x, y, x + 1, y + 1}
                                      : TRect {std::min(changed.Left, x), std::min(changed.Top, y),
                                          std::max(changed.Right, x + 1), y + 1};
        }
    }
    return changed;
}
