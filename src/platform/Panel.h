#pragma once

#include "platform/Control.h"

#include <string>

class TForm;

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// A coloured box with a centred caption inside an outer and an inner bevel.
class TPanel : public TControl {
public:
    explicit TPanel(TForm& form);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetBevels(TBevelCut outer, TBevelCut inner, int width);

    bool TakesInput() const override { return false; }

    struct Peer;

protected:
    void ColorChanged() override;

private:
    std::string caption_;
    TBevelCut outer_ = TBevelCut::bvRaised;
    TBevelCut inner_ = TBevelCut::bvNone;
    int bevelWidth_ = 1;
};
