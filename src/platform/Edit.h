#pragma once

#include "platform/Control.h"

#include <QLineEdit>
#include <functional>

class TForm;
class TUpDown;

// A single-line edit box. Setting its text from code runs OnChange, as typing
// does; OnKeyPress sees each typed character first, Enter as '\r'.
class TEdit : public QLineEdit, public TControl {
public:
    explicit TEdit(TForm& form);

    std::string Text() const { return text().toStdString(); }
    void SetText(const std::string& text);
    void SetMaxLength(int characters) { setMaxLength(characters); }
    void SelectAll() { selectAll(); }

    std::function<void()> OnChange;
    // The typed character, by reference; setting it to 0 swallows it.
    std::function<void(char16_t&)> OnKeyPress;

    // The up-down attached to this edit, which its arrow keys step.
    void Attach(TUpDown* upDown) { upDown_ = upDown; }

    void SetEnabled(bool enabled) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    int FittedHeight(int requested) const override;
    void FontChanged() override;
    void BoundsChanged() override;

private:
    TUpDown* upDown_ = nullptr;
};
