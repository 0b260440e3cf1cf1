#pragma once

#include <cstdint>
#include <vector>

// An area of pixels: left, top, width, height.
struct TPixelArea {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    bool Empty() const { return W <= 0 || H <= 0; }
    int Right() const { return X + W; } // one past
    int Bottom() const { return Y + H; }
    // The smallest area holding both.
    TPixelArea United(const TPixelArea& other) const;
    TPixelArea Intersected(const TPixelArea& other) const;
};

// An RGBA picture drawn pixel by pixel, as a window's canvas shows it. The
// browser's own 2D drawing smooths every line, so a stroke drawn again in
// the background colour would leave a fringe; here each line sets whole
// pixels, and drawing it again in another colour covers exactly the same.
class TPixels {
public:
    // The colour of a pixel as the page takes it: R, G, B, A in memory.
    static std::uint32_t Opaque(std::uint32_t bgr) { return 0xFF000000u | (bgr & 0xFFFFFF); }

    // Fills take a pixel as stored: Opaque(colour), or 0 for a clear one.
    void Resize(int width, int height, std::uint32_t fill);
    // Grows to at least the size; what was drawn stays where it was.
    void Grow(int width, int height, std::uint32_t fill);
    void Fill(std::uint32_t fill);
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t Pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    const std::uint8_t* Bytes() const {
        return reinterpret_cast<const std::uint8_t*>(pixels_.data());
    }

    // A line `width` pixels wide from its start towards its end, the end
    // left out, whichever way it runs (StrokeLine). Returns the pixels whose
    // colour changed.
    TPixelArea Line(int x0, int y0, int x1, int y1, int width, std::uint32_t bgr);
    void FillArea(const TPixelArea& area, std::uint32_t bgr);
    // Copies width x height RGBA pixels in at (x, y), clipped to the picture.
    void Paste(int x, int y, int width, int height, const std::uint8_t* rgba);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};
