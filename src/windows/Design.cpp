/*
 * Makes fonts and controls for the windows' designs, each control created on the given form and
 * returned set up, so that the caller can adjust it further.
 */
#include "windows/Design.h"

TFont DesignFont(const char* face, int pixels, bool bold, TColor color) {
    // A negative height counts the character's pixels without the leading.
    return TFont {face, -pixels, bold, color};
}

TFont WindowFont() {
    return DesignFont("MS Sans Serif", 11, false, clWindowText);
}

TLabel* MakeLabel(
    TForm& form, int left, int top, const std::string& caption, const TFont* font, bool visible) {
    auto* label = new TLabel(form);
    // Only the position is set here; the label's current size is passed back unchanged.
    label->SetBounds(left, top, label->Width(), label->Height());
    // Without a font of its own, the label's font is left untouched.
    if (font)
        label->SetFont(*font);
    label->SetCaption(caption);
    label->SetVisible(visible);
    return label;
}

TButton* MakeButton(TForm& form, int left, int top, int width, int height,
    const std::string& caption, bool enabled) {
    auto* button = new TButton(form);
    button->SetBounds(left, top, width, height);
    button->SetCaption(caption);
    button->SetEnabled(enabled);
    return button;
}
