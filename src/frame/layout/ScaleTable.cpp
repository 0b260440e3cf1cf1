/*
 * Walks a window's table row by row and replaces each listed property with its scaled value. Since
 * a step starts from what the control holds now, running a table twice scales twice. The caller
 * chooses the scaling function.
 */
#include "frame/layout/ScaleTable.h"

#include "frame/layout/Scaling.h"
#include "platform/Control.h"

void ApplyScaleStep(TControl& control, ScaleStep step, ScaleOperation scale) {
    switch (step) {
    case ScaleStep::Left:
        control.SetLeft(scale(control.Left()));
        break;
    case ScaleStep::Top:
        control.SetTop(scale(control.Top()));
        break;
    case ScaleStep::Width:
        control.SetWidth(scale(control.Width()));
        break;
    case ScaleStep::Height:
        control.SetHeight(scale(control.Height()));
        break;
    case ScaleStep::Font: {
        TFont font = control.Font();
        font.SetSize(scale(font.Size()));
        control.SetFont(font);
        break;
    }
    case ScaleStep::FontAgain: {
        TFont font = control.Font();
        font.SetSize(ScaleAgain(font.Size(), scale));
        control.SetFont(font);
        break;
    }
    }
}

void ApplyScaleTable(const std::vector<ScaleRow>& rows, ScaleOperation scale) {
    for (const ScaleRow& row : rows) {
        for (ScaleStep step : row.Steps)
            ApplyScaleStep(*row.Control, step, scale);
    }
}

// Widens the result to the signature ScaleOperation asks for; one outside 0 to 65535 still raises
// ERangeError.
std::int32_t ScaleToWordValue(std::int32_t value) {
    return ScaleToWord(value);
}
