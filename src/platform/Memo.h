#pragma once

#include "platform/Control.h"

#include <string>
#include <vector>

class TForm;

// A multi-line text box: read-only, word-wrapped and without scroll bars as
// the game uses it.
class TMemo : public TControl {
public:
    explicit TMemo(TForm& form);

    std::vector<std::string> Lines() const;
    // The caret starts on the first line that has text.
    void SetLines(const std::vector<std::string>& lines);
    // A read-only memo still has a caret, so that it can be read line by
    // line with the arrow keys (as a screen reader does).
    void SetReadOnly(bool readOnly);

protected:
    void FontChanged() override;
    void ColorChanged() override;
};
