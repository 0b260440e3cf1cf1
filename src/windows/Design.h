#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Graphics.h"
#include "platform/Label.h"

#include <string>

// Small helpers for building a window's design, shared by every window so
// that a control is made the same way wherever it is. Positions and sizes
// are those of the 800-pixel layout; each window's creation handler scales
// them afterwards.

// A font by the pixel height of its characters, as the designs give it.
TFont DesignFont(const char* face, int pixels, bool bold, TColor color);

// The font every window's design starts from, which its controls take on
// unless they have their own.
TFont WindowFont();

// A label that sizes itself to its caption, at (left, top).
TLabel* MakeLabel(TForm& form, int left, int top, const std::string& caption,
    const TFont* font = nullptr, bool visible = true);

// A push button at the given bounds.
TButton* MakeButton(TForm& form, int left, int top, int width, int height,
    const std::string& caption, bool enabled = true);
