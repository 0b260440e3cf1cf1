#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"

#include <memory>

class TForm;

// A picture on the window. Its canvas, on first use, makes a bitmap of the
// image's size at that moment, at the screen's device pixel ratio, and keeps
// it; a transparent image shows only
// what was drawn, the window's colour elsewhere.
class TImage : public TControl {
public:
    explicit TImage(TForm& form);

    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }
    TCanvas& Canvas();
    bool HasPicture() const { return canvas_ != nullptr; }

    bool TakesInput() const override { return false; }

    struct Peer;

private:
    bool transparent_ = false;
    std::unique_ptr<TCanvas> canvas_;
};
