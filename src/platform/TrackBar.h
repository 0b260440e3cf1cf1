#pragma once

#include "platform/Control.h"

#include <functional>

class TForm;

// A horizontal slider with tick marks below its channel and a highlighted
// band from SelStart to SelEnd drawn in the channel. Setting Position from
// code clamps it and runs OnChange only when the value changes; every move
// by the player runs OnChange.
class TTrackBar : public TControl {
public:
    explicit TTrackBar(TForm& form);

    void SetRange(int min, int max);
    int Position() const;
    void SetPosition(int position);
    int SelStart() const { return selStart_; }
    int SelEnd() const { return selEnd_; }
    void SetSelStart(int value);
    void SetSelEnd(int value);
    // A tick every `frequency` positions.
    void SetFrequency(int frequency);
    // The tick marks' width in layout pixels, drawn in whole pixels of the
    // screen (WholePixels); a mark is four widths long. One pixel unless set.
    void SetTickWidth(double layoutWidth);
    void SetLineSize(int size);
    void SetPageSize(int size);
    // The thumb's length along the channel, and across it, in pixels.
    int ThumbLength() const;
    void SetThumbLength(int length);
    // Repaints at once.
    void Refresh();

    std::function<void()> OnChange;

    struct Peer;

private:
    double tickWidth_ = 1;
    int selStart_ = 0;
    int selEnd_ = 0;
};
