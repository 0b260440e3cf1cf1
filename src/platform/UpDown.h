#pragma once

#include "platform/Control.h"
#include "platform/Edit.h"

#include <cstdint>
#include <functional>
#include <string>

class TForm;

// A pair of arrows attached against the right edge of an edit box. Each
// step reads the box's number, moves it by one within Min..Max (no
// wrap-around) and writes it back; OnChanging runs first and may refuse.
// It responds only while its edit box is enabled. An arrow held down
// repeats, as a spin box's does: one step at once, then, after a pause,
// a steady step while it stays held with the pointer on it.
class TUpDown : public TControl, public TEditCompanion {
public:
    explicit TUpDown(TForm& form);

    void Associate(TEdit& edit);
    void SetRange(int min, int max);
    int Min() const { return min_; }
    int Max() const { return max_; }

    // One step up (+1) or down (-1), as a click on an arrow does.
    void Step(int direction) override;

    // Places the arrows against the edit and mirrors its enabled state.
    void FollowEdit() override;

    std::function<void(bool& allowChange)> OnChanging;

    // What a screen reader calls the two arrows, which it finds as buttons.
    void SetArrowNames(const std::string& up, const std::string& down) {
        upName_ = up;
        downName_ = down;
    }
    const std::string& UpName() const { return upName_; }
    const std::string& DownName() const { return downName_; }

    // The wait from pressing an arrow to its first repeat, and between repeats.
    static constexpr int RepeatDelayMs = 300;
    static constexpr int RepeatIntervalMs = 100;

    struct Peer;

private:
    // The player presses an arrow (+1 upper, -1 lower), moves the pointer
    // on or off the arrow held, and lets go; the platform tells these.
    void Hold(int direction);
    void PointerOnHeld(bool on) { pointerOnHeld_ = on; }
    void LetGo();
    // Draws the arrows with the one held (or none) pressed in.
    void ShowHeld();
    bool StillHeld() const;
    void RepeatAt(std::uint64_t deadline);

    TEdit* edit_ = nullptr;
    std::string upName_;
    std::string downName_;
    int min_ = 0;
    int max_ = 100;
    int held_ = 0; // the arrow held down, or 0
    bool pointerOnHeld_ = false;
    std::uint64_t holds_ = 0; // counts the presses, so a repeat knows its own
};
