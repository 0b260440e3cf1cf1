#pragma once

#include "platform/Graphics.h"

#include <functional>
#include <memory>
#include <string>

// One drawing operation, as a test sees it.
struct TCanvasOperation {
    enum class Kind { MoveTo, LineTo, FillRect, TextOut };
    Kind What;
    int X = 0;
    int Y = 0;
    int X2 = 0; // FillRect: right; LineTo: the start point's x
    int Y2 = 0; // FillRect: bottom; LineTo: the start point's y
    std::string Text;
    TColor Color = 0; // pen colour (lines), brush colour (fills), font colour (text)
    int PenWidth = 1;
};

// Drawing on an image that keeps its pixels. Lines leave out their end pixel
// and fills their right column and bottom row, without antialiasing, so a
// stroke drawn again in the background colour is erased exactly.
//
// Coordinates are the layout's pixels. An image with a device pixel ratio
// above 1 (made for a screen scaled to 200 %, say) holds more pixels than
// that, and is drawn at its full resolution: the points of the layout are
// placed on its pixels, a pen's width counts the image's own pixels (a
// one-pixel line is one pixel of the screen wide, a wider one is a round
// dot of that many pixels drawn along it), fills cover exactly the
// pixels of their layout rectangle, and text is set at the image's
// resolution. At a ratio of 1 the two are the same. The areas reported as
// changed and damaged are in the layout's pixels, right and bottom edges
// left out as in FillRect.
class TCanvas {
public:
    // The pixels drawn on, as the platform keeps them; each platform
    // defines it.
    struct Peer;
    explicit TCanvas(std::unique_ptr<Peer> pixels);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(const TRect& rect);
    // Draws the text with its top-left corner at (x, y) on a box filled with
    // the brush colour, and moves the current position just past it.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }

    // The image's pixels per layout pixel each way: 2 for a screen scaled
    // to 200 %. The pen's width counts those pixels.
    double PixelRatio() const;
    // How many layout pixels a line of the current pen may change beyond
    // the rectangle of its two end points.
    int PenReach() const;

    // Runs after every change of pixels, with the changed area.
    std::function<void(const TRect&)> OnChanged;

    // The area whose pixels may have changed since ClearDamage: a drawer that
    // puts the same picture down again can leave out the strokes that lie
    // outside it. A new canvas counts as damaged everywhere, and so does one
    // whose image was filled or resized behind its back (DamageEverything).
    const TRect& Damage() const { return damage_; }
    void ClearDamage() { damage_ = {}; }
    void DamageEverything();

    // Test seams: every operation is reported, and text widths can be fixed.
    std::function<void(const TCanvasOperation&)> Recorder;
    std::function<int(const std::string&)> TextWidthOverride;

    Peer& GetPeer() const { return *peer_; }

private:
    void Record(TCanvasOperation operation) const;
    void Changed(const TRect& area);

    std::unique_ptr<Peer> peer_;
    TRect damage_;
    int penX_ = 0;
    int penY_ = 0;
};
