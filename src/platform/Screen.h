#pragma once

#include <optional>

// Part of the screen, in screen pixels.
struct TScreenArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The primary display's size in whole pixels. A test may set it.
class TScreen {
public:
    int Width() const;
    int Height() const;
    // Where a window that covers the screen goes: the desktop's work area
    // where the desktop reports one (the screen without its panels), else
    // the whole width and the height less 25 pixels, the room of a task bar.
    TScreenArea WorkArea() const;
    void SetSizeForTesting(int width, int height);
    void ClearSizeForTesting();

private:
    std::optional<int> width_;
    std::optional<int> height_;
};

extern TScreen* Screen;
