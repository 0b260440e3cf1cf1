#pragma once

#include "platform/Control.h"

#include <QPushButton>
#include <functional>

class TForm;

// A push button. "&" in the caption underlines the next letter and makes
// Alt+letter press it; Enter or Space press it while it has the focus.
class TButton : public QPushButton, public TControl {
public:
    explicit TButton(TForm& form);

    std::string Caption() const { return text().toStdString(); }
    void SetCaption(const std::string& caption);

    std::function<void()> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
