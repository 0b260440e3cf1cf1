#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"

#include <QImage>
#include <QWidget>
#include <memory>

class TForm;

// A picture on the window. Its canvas, on first use, makes a bitmap of the
// image's size at that moment, at the screen's device pixel ratio, and keeps
// it; a transparent image shows only
// what was drawn, the window's colour elsewhere.
class TImage : public QWidget, public TControl {
public:
    explicit TImage(TForm& form);

    void SetTransparent(bool transparent);
    TCanvas& Canvas();
    bool HasPicture() const { return canvas_ != nullptr; }
    const QImage& Picture() const { return picture_; }

    bool TakesInput() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool transparent_ = false;
    QImage picture_;
    std::unique_ptr<TCanvas> canvas_;
};
