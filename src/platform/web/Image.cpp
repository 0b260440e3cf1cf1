#include "platform/Image.h"

#include "platform/web/ControlPeer.h"

struct TImage::Peer : TControl::Peer {
    Peer(TImage& image, Page::Node element) : TControl::Peer(image, element) {
        Page::SetAttribute(element, "role", "img");
    }
};

TImage::TImage(TForm& form) : TControl(MakePeer<TImage::Peer>(*this, form, "div", "image")) {
    form.AddControl(*this);
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
}

// The bitmap is made on first use at the image's size then; a transparent
// image lets what lies beneath show where nothing was drawn.
TCanvas& TImage::Canvas() {
    if (!canvas_) {
        auto pixels = std::make_unique<TCanvas::Peer>(GetPeer().Element);
        pixels->Transparent = transparent_;
        pixels->Fit(Width(), Height(), Page::MeasureViewport().PixelRatio, Color(), false);
        canvas_ = std::make_unique<TCanvas>(std::move(pixels));
        canvas_->Font = Font();
    }
    return *canvas_;
}
