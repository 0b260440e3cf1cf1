#include "platform/Control.h"
#include "platform/Form.h"

// What a control does alike on every platform: bounds given one at a time,
// and the font and colour it takes from its window until it has its own.

// A label sizes itself to its caption in its font, an edit to the height
// of its text: the window applies the fonts it still holds before a bound
// is read.
void TControl::ApplyHeldFont() const {
    if (TForm* form = ParentForm(); form && form != this)
        form->ReleaseFontsOfBuiltWindow();
}

void TControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}
void TControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}
void TControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}
void TControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetVisible(bool visible) {
    visible ? Show() : Hide();
}

void TControl::SetFont(const TFont& font) {
    parentFont_ = false;
    font_ = font;
    FontChanged();
}

void TControl::InheritFont(const TFont& windowFont) {
    if (!parentFont_)
        return;
    font_ = windowFont;
    FontChanged();
}

void TControl::SetColor(TColor color) {
    parentColor_ = false;
    color_ = color;
    ColorChanged();
}

void TControl::InheritColor(TColor windowColor) {
    if (!parentColor_)
        return;
    color_ = windowColor;
    ColorChanged();
}

void TControl::ColorChanged() {
}

bool TControl::Focused() const {
    const TForm* form = ParentForm();
    return form && form->ActiveControl() == this;
}
