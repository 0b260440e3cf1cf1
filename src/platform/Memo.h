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
    void SetLines(const std::vector<std::string>& lines);
    void SetReadOnly(bool readOnly);

protected:
    void FontChanged() override;
    void ColorChanged() override;
};
