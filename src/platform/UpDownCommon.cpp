#include "platform/Accessible.h"
#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/UpDown.h"
#include "runtime/Errors.h"
#include "runtime/SysUtils.h"

#include <algorithm>

// What an up-down does alike on every platform: it belongs to its box and
// steps the box's number within its range.

void TUpDown::Associate(TEdit& edit) {
    edit_ = &edit;
    edit.Attach(this);
    FollowEdit();
}

void TUpDown::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
}

namespace {
// The box's number; text that is not one counts as 0.
int NumberIn(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return 0;
    }
}
} // namespace

void TUpDown::Step(int direction) {
    if (!edit_ || !edit_->Enabled())
        return;
    bool allowChange = true;
    if (!Fire(OnChanging, allowChange)) {
        // The error was reported; a held arrow does not raise it again.
        LetGo();
        return;
    }
    if (!allowChange)
        return;
    const int current = NumberIn(edit_->Text());
    const int stepped = std::clamp(current + direction, min_, max_);
    edit_->SetText(IntToStr(stepped));
    // The box's text changes without the caret moving, which screen
    // readers do not read out; the new value is said instead.
    if (TForm* form = ParentForm())
        Announce(*form, edit_->Text());
}

void TUpDown::Hold(int direction) {
    held_ = direction;
    pointerOnHeld_ = true;
    ++holds_;
    ShowHeld();
    Step(direction);
    RepeatAt(Clock().NowMicroseconds() + RepeatDelayMs * 1000);
}

void TUpDown::LetGo() {
    if (held_ == 0)
        return;
    held_ = 0;
    ShowHeld();
}
