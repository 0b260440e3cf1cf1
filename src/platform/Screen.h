#pragma once

#include <optional>

// The primary display's size in whole pixels. A test may set it.
class TScreen {
public:
    int Width() const;
    int Height() const;
    // Where a window that covers the screen goes: the desktop's work area
    // where the desktop reports one (the screen without its panels), else
    // the whole width and the height less 25 pixels, the room of a task bar
    // (the subtraction is checked).
    int WorkAreaLeft() const;
    int WorkAreaTop() const;
    int WorkAreaWidth() const;
    int WorkAreaHeight() const;
    void SetSizeForTesting(int width, int height);
    void ClearSizeForTesting();

private:
    // The display's own size, which a size set by a test stands in for;
    // each platform measures it.
    int DisplayWidth() const;
    int DisplayHeight() const;

    std::optional<int> width_;
    std::optional<int> height_;
};

extern TScreen* Screen;
