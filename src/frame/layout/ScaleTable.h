#pragma once

#include <cstdint>
#include <vector>

class TControl;

// One property of a window or control that its creation handler scales.
// FontAgain is the Font step of a control whose font its window's own Font
// step has scaled already: see ScaleAgain.
enum class ScaleStep { Left, Top, Width, Height, Font, FontAgain };

using ScaleOperation = std::int32_t (*)(std::int32_t);

// A row of a window's scaling table: the control and its properties in the
// order they are scaled.
struct ScaleRow {
    TControl* Control;
    std::vector<ScaleStep> Steps;
};

// Reads the control's current value of one property, passes it through
// `scale` and writes the result back.
void ApplyScaleStep(TControl& control, ScaleStep step, ScaleOperation scale);

// Each step reads the control's current value, passes it through `scale`
// and writes it back, rows from top to bottom. A failing step raises and
// leaves the rest unscaled.
void ApplyScaleTable(const std::vector<ScaleRow>& rows, ScaleOperation scale);

// The common orders of steps.
inline const std::vector<ScaleStep> WidthLeftTopHeight {
    ScaleStep::Width, ScaleStep::Left, ScaleStep::Top, ScaleStep::Height};
inline const std::vector<ScaleStep> WidthLeftTopHeightFont {
    ScaleStep::Width, ScaleStep::Left, ScaleStep::Top, ScaleStep::Height, ScaleStep::Font};
inline const std::vector<ScaleStep> WidthLeftTopHeightFontAgain {
    ScaleStep::Width, ScaleStep::Left, ScaleStep::Top, ScaleStep::Height, ScaleStep::FontAgain};
inline const std::vector<ScaleStep> LeftTopWidthHeight {
    ScaleStep::Left, ScaleStep::Top, ScaleStep::Width, ScaleStep::Height};

// The help window scales through ScaleToWord, whose result is 16 bits wide.
std::int32_t ScaleToWordValue(std::int32_t value);
