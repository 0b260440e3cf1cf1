#pragma once

#include "platform/Control.h"

#include <QPlainTextEdit>
#include <string>
#include <vector>

class TForm;

// A multi-line text box: read-only, word-wrapped and without scroll bars as
// the game uses it.
class TMemo : public QPlainTextEdit, public TControl {
public:
    explicit TMemo(TForm& form);

    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

protected:
    void FontChanged() override;
    void ColorChanged() override;
};
