#include "platform/Screen.h"

// What the screen does alike on every platform: a size a test sets stands
// in for the display's until the test clears it.

int TScreen::Width() const {
    return width_ ? *width_ : DisplayWidth();
}

int TScreen::Height() const {
    return height_ ? *height_ : DisplayHeight();
}

void TScreen::SetSizeForTesting(int width, int height) {
    width_ = width;
    height_ = height;
}

void TScreen::ClearSizeForTesting() {
    width_.reset();
    height_.reset();
}
