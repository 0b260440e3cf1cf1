#pragma once

#include "platform/Control.h"

#include <QLabel>

class TForm;

// A caption that sizes itself to its text and paints its background in its
// colour (the window's, unless set). The text is shown as plain characters.
class TLabel : public QLabel, public TControl {
public:
    explicit TLabel(TForm& form);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool TakesInput() const override { return false; }

protected:
    void FontChanged() override;
    void ColorChanged() override;

private:
    void AutoSize();
    std::string caption_;
};
