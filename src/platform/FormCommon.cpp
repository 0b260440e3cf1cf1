#include "platform/Accessible.h"
#include "platform/Dispatch.h"
#include "platform/Form.h"

#include <algorithm>
#include <utility>

// What a window does alike on every platform: the fonts it holds while it
// is built, the control it keeps for the keyboard, and whether it takes
// input.

namespace {
TWindowKeeper* TheKeeper = nullptr;
} // namespace

void TWindowKeeper::Install(TWindowKeeper& keeper) {
    TheKeeper = &keeper;
}

TWindowKeeper& TWindowKeeper::Installed() {
    return *TheKeeper;
}

void TForm::SetEnabled(bool enabled) {
    enabled_ = enabled;
    ReportInputAcceptance();
}

bool TForm::HoldFontOf(TControl& control) {
    if (!holdingFonts_)
        return false;
    if (built_) {
        ReleaseFonts();
        return false;
    }
    if (std::find(heldFonts_.begin(), heldFonts_.end(), &control) == heldFonts_.end())
        heldFonts_.push_back(&control);
    return true;
}

void TForm::ReleaseFonts() {
    if (!holdingFonts_)
        return;
    holdingFonts_ = false;
    // The controls first: each is given a font of its own, so the window's,
    // set last, reaches none of them, and the platform lays out each text
    // once. The controls already follow the window's font: only the
    // platform's is set for it.
    bool own = false;
    for (TControl* control : std::exchange(heldFonts_, {})) {
        if (control == this)
            own = true;
        else
            control->FontChanged();
    }
    if (own)
        TControl::FontChanged();
}

void TForm::FinishBuilding() {
    built_ = true;
    // A window shown at once takes all its fonts when it is shown; a hidden
    // one takes its own now, which its controls follow on the platform
    // until they take theirs.
    if (designVisible_)
        return;
    const auto own = std::find(heldFonts_.begin(), heldFonts_.end(), this);
    if (own != heldFonts_.end()) {
        heldFonts_.erase(own);
        ApplyOwnFont();
    }
}

void TForm::ReleaseFontsOfBuiltWindow() {
    if (built_)
        ReleaseFonts();
}

void TForm::FocusControl(TControl& control) {
    if (activeControl_ == &control)
        return;
    activeControl_ = &control;
    Fire(control.OnEnter);
}

void TForm::FontChanged() {
    TControl::FontChanged();
    canvas_->Font = Font();
    for (TControl* control : controls_)
        control->InheritFont(Font());
}

bool TForm::AcceptsInput() const {
    const TForm* inUse = TWindowKeeper::Installed().WindowInUse();
    return enabled_ && (!inUse || inUse == this);
}
