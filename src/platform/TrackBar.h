#pragma once

#include "platform/Control.h"

#include <QSlider>
#include <functional>

class TForm;

// A horizontal slider with tick marks below its channel and a highlighted
// band from SelStart to SelEnd drawn in the channel. Setting Position from
// code clamps it and runs OnChange only when the value changes; every move
// by the player runs OnChange.
class TTrackBar : public QSlider, public TControl {
public:
    explicit TTrackBar(TForm& form);

    void SetRange(int min, int max) { setRange(min, max); }
    int Position() const { return value(); }
    void SetPosition(int position);
    int SelStart() const { return selStart_; }
    int SelEnd() const { return selEnd_; }
    void SetSelStart(int value);
    void SetSelEnd(int value);
    // A tick every `frequency` positions.
    void SetFrequency(int frequency) { setTickInterval(frequency); }
    void SetLineSize(int size) { setSingleStep(size); }
    void SetPageSize(int size) { setPageStep(size); }
    // The thumb's length along the channel, and across it, in pixels.
    int ThumbLength() const;
    void SetThumbLength(int length);
    // Repaints at once.
    void Refresh() { repaint(); }

    std::function<void()> OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int selStart_ = 0;
    int selEnd_ = 0;
    class ThumbStyle;
    ThumbStyle* thumbStyle_ = nullptr;
};
