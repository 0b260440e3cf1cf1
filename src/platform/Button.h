#pragma once

#include "platform/Control.h"

#include <functional>
#include <string>

class TForm;

// A push button. "&" in the caption underlines the next letter and makes
// Alt+letter press it; Enter or Space press it while it has the focus.
class TButton : public TControl {
public:
    explicit TButton(TForm& form);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    std::function<void()> OnClick;

    struct Peer;
};
