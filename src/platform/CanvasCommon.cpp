#include "platform/Canvas.h"

#include <algorithm>
#include <limits>

// What a canvas does alike on every platform: the record of its operations
// for tests, its current position and the area it has changed.

void TCanvas::Record(TCanvasOperation operation) const {
    if (Recorder)
        Recorder(operation);
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
    if (Recorder)
        Record({TCanvasOperation::Kind::MoveTo, x, y, 0, 0, {}});
}

void TCanvas::DamageEverything() {
    constexpr int Far = std::numeric_limits<int>::max() / 4;
    damage_ = {-Far, -Far, Far, Far};
}

void TCanvas::Changed(const TRect& area) {
    if (damage_.Empty())
        damage_ = area;
    else if (!area.Empty())
        damage_ = {std::min(damage_.Left, area.Left), std::min(damage_.Top, area.Top),
            std::max(damage_.Right, area.Right), std::max(damage_.Bottom, area.Bottom)};
    if (OnChanged)
        OnChanged(area);
}
