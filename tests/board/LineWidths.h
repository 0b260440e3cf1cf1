#pragma once

#include "board/WorkedExample.h"
#include "board/tarvek.h"
#include "frame/layout/Scaling.h"
#include "match/MatchState.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"
#include "windows/Unit2.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <vector>

// How wide, in the screen's own pixels, the game draws its lines: the angle's
// legs, the protractor, the start window's drawings and the sliders' tick
// marks. Each is measured straight across a part of it that runs level or
// upright, so the count is the width itself.
struct DrawnLineWidths {
    int Legs = 0;
    int Protractor = 0;
    int StartDrawings = 0;
    int SliderTicks = 0;
    bool operator==(const DrawnLineWidths&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DrawnLineWidths& w) {
    return out << "legs " << w.Legs << ", protractor " << w.Protractor << ", start drawings "
               << w.StartDrawings << ", slider ticks " << w.SliderTicks;
}

namespace line_widths {

// Pixels of the colour within `reach` of (x, y), down the column or along the row.
inline int Across(const QImage& image, int x, int y, int reach, QRgb colour, bool down) {
    int count = 0;
    for (int d = -reach; d <= reach; ++d) {
        const int px = down ? x : x + d;
        const int py = down ? y + d : y;
        if (image.rect().contains(px, py) && image.pixel(px, py) == colour)
            ++count;
    }
    return count;
}

// The width of the tick marks of a slider with `ticks` of them: the row
// in which one colour makes exactly that many runs, all as wide.
inline int TickWidth(const QImage& image, int ticks) {
    for (int y = 0; y < image.height(); ++y) {
        std::map<QRgb, std::vector<int>> runs;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (x > 0 && image.pixel(x - 1, y) == pixel)
                ++runs[pixel].back();
            else
                runs[pixel].push_back(1);
        }
        for (const auto& [colour, widths] : runs)
            if (int(widths.size()) == ticks
                && std::count(widths.begin(), widths.end(), widths.front()) == ticks)
                return widths.front();
    }
    return 0;
}

} // namespace line_widths

// The board measures a round of 179 degrees whose first leg points right:
// the first leg runs level, and the protractor's tick at 90 degrees upright.
// The program must be running and a match started.
inline DrawnLineWidths MeasureDrawnLineWidths() {
    using namespace line_widths;
    PinRound({Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()}, 179, 0);
    MeasureAngle();
    const QImage& canvas = CanvasImageOf(*Form1);
    const double ratio = canvas.devicePixelRatio();
    const auto device = [ratio](long double v) { return int(std::lround(v * ratio)); };
    const int reach = device(10);
    DrawnLineWidths widths;
    widths.Legs = Across(canvas, device(Match.CenterX + Match.LegLength / 2), device(Match.CenterY),
        reach, ToQColor(clNavy).rgb(), true);
    widths.Protractor = Across(canvas, device(Match.CenterX),
        device(Match.CenterY - 0.9L * Match.LegLength), reach, ToQColor(clRed).rgb(), false);

    // The acute angle's base runs level at 110 of its 120-pixel design.
    const QImage& picture = PictureOf(*Form2->Image1);
    widths.StartDrawings = Across(
        picture, device(Scale(60)), device(Scale(110)), reach, ToQColor(clBlack).rgb(), true);

    // A tick every 10 positions from 0 to 180.
    QImage slider = WidgetOf(*Form1->TrackBar1).grab().toImage();
    widths.SliderTicks = TickWidth(slider, 19);
    return widths;
}
