#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/web/Page.h"
#include "platform/web/Pixels.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// On the web a control's peer is an element of the page, placed in its
// window's client area. The peer keeps the control's bounds and states
// itself: the page is told, never asked, so that reading a bound costs no
// call into the browser.
struct TControl::Peer {
    Peer(TControl& control, Page::Node element);
    virtual ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // An event the page queued for this peer's element, or one of its own
    // parts that it listens on. Only reached while its window takes input.
    virtual void Handle(const Page::Event&) { }
    // The element that takes the keyboard focus, if any.
    virtual Page::Node FocusNode() const { return TakesFocus ? Element : -1; }
    // Shows the enabled state; a window also reports it as taking no input.
    virtual void ShowEnabled();
    // Gives screen readers the control's description.
    virtual void Describe(const std::string& description);
    void Place() const;
    // Applies the font to the element's text.
    void ShowFont(const TFont& font) const;
    void ShowColor(TColor color) const;
    // Lets the page send this peer the events of another of its elements.
    void Route(Page::Node part);

    TControl& Control;
    Page::Node Element;
    // The window the control is on; a window's own is itself.
    TForm* Form = nullptr;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    bool Hidden = false;
    bool Disabled = false;
    bool TakesFocus = false;
    std::vector<Page::Node> Parts;
};

// The peer an event is for, by the element it came from; null for none.
TControl::Peer* PeerOfNode(Page::Node node);

// A colour as CSS's "rgb(r,g,b)", system colours resolved.
std::string CssColor(TColor color);
// A system colour resolved to 0x00BBGGRR.
TColor ResolvedColor(TColor color);

// A canvas draws on pixels of its own, at the device pixel ratio, that
// canvas elements of the page show. The browser presents a canvas element
// whole whenever any pixel of it changes, which for a board-sized canvas
// costs more than the drawing itself; so the pixels are shown in tiles, each
// a small canvas of its own in the container, and only the tiles that
// changed are put and presented again.
struct TCanvas::Peer {
    explicit Peer(Page::Node container);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    // Sizes the pixels to a layout size at the ratio; `keep` grows them
    // and keeps what was drawn, otherwise they are filled anew, with the
    // colour or, for a transparent picture, with nothing.
    void Fit(int width, int height, double ratio, TColor fill, bool keep);
    // Notes pixels that changed, to be shown.
    void Changed(const TPixelArea& area);
    // Copies what changed to the page.
    void Show();

    // A tile's side in device pixels.
    static constexpr int TileSize = 256;
    struct Tile {
        Page::Node Canvas;
        TPixelArea Area;
        // What changed in it since it was last shown.
        TPixelArea Unshown;
    };

    Page::Node Container;
    TPixels Pixels;
    double Ratio = 1;
    bool Transparent = false;
    std::vector<Tile> Tiles;

private:
    void LayTiles();
};

// The frame every window wears: a border all round and a title bar above.
struct TFrame {
    static constexpr int Border = 2;
    static constexpr int TitleBar = 20;
    static constexpr int Left = Border;
    static constexpr int Top = Border + TitleBar;
    static constexpr int Right = Border;
    static constexpr int Bottom = Border;
};

// A window's peer: the window element, its title bar, its client area with
// the canvas at the back, and a glass over it all while it takes no input,
// so that a click on it reaches nothing and buries nothing.
struct TForm::Peer : TControl::Peer {
    explicit Peer(TForm& form);
    ~Peer() override;
    void Handle(const Page::Event& event) override;
    void ShowEnabled() override;
    // Places the window by its outer bounds, and its client area in them.
    void PlaceWindow(int clientWidth, int clientHeight) const;

    Page::Node TitleBar;
    Page::Node TitleText;
    Page::Node CloseBox = -1;
    Page::Node Client;
    Page::Node CanvasNode;
    Page::Node Glass;
    std::string Caption;
    std::vector<TControl*> TabOrder;
    // Actions on Alt+letter, the letter as a capital; the page passes on
    // no other key combination.
    std::vector<std::pair<char, std::function<void()>>> Shortcuts;
    // The canvas's pixels, while the canvas has been used.
    TCanvas::Peer* Drawing = nullptr;
};

// Every canvas of the page shows what was drawn on it; run before the page
// is given time to paint.
void ShowAllPixels();
