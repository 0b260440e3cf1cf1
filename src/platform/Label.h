#pragma once

#include "platform/Control.h"

#include <string>

class TForm;

// A caption that sizes itself to its text and paints its background in its
// colour (the window's, unless set). The text is shown as plain characters.
class TLabel : public TControl {
public:
    explicit TLabel(TForm& form);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // A design caption that is only a placeholder (the label's field name)
    // is not what a screen reader should say: it says this name instead,
    // until the caption is first set.
    void SetPlaceholderName(const std::string& name);

    // Gives the label a fixed width and sets its text against the right
    // edge, so that the numbers of a column line up by their last
    // character; its height still follows its font. A longer text is cut.
    void AlignRight(int width);
    // The width of a text in the label's font, also while its window still
    // holds the fonts.
    int TextWidth(const std::string& text) const;

    bool TakesInput() const override { return false; }

protected:
    void FontChanged() override;
    void ColorChanged() override;

private:
    void AutoSize();
    std::string caption_;
    bool placeholder_ = false;
    int fixedWidth_ = 0; // 0: as wide as its text
};
