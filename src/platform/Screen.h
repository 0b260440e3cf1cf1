#pragma once

#include <optional>

// The primary display's size in whole pixels. A test may set it.
class TScreen {
public:
    int Width() const;
    int Height() const;
    void SetSizeForTesting(int width, int height);
    void ClearSizeForTesting();

private:
    std::optional<int> width_;
    std::optional<int> height_;
};

extern TScreen* Screen;
