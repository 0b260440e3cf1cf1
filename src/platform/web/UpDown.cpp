#include "platform/UpDown.h"

#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/web/ControlPeer.h"
#include "platform/web/WebApplication.h"

#include <algorithm>

struct TUpDown::Peer : TControl::Peer {
    Peer(TUpDown& upDown, Page::Node element) : TControl::Peer(upDown, element) {
        Page::SetAttribute(element, "role", "group");
        for (int direction : {+1, -1}) {
            // Buttons, so that a browser aims a finger's touch at them.
            const Page::Node arrow = Page::Create("button", element);
            Page::SetAttribute(arrow, "type", "button");
            Page::SetAttribute(arrow, "tabindex", "-1");
            Page::SetClass(arrow, "arrow", true);
            Page::SetClass(arrow, direction > 0 ? "up" : "down", true);
            Page::SetAttribute(arrow, "aria-hidden", "true");
            Page::SetText(arrow, direction > 0 ? "\u25B2" : "\u25BC");
            Page::Listen(arrow, Page::Listen::Arrow, direction);
            Route(arrow);
            (direction > 0 ? Up : Down) = arrow;
        }
    }
    void ShowEnabled() override { Page::SetClass(Element, "disabled", Disabled); }

    void Handle(const Page::Event& event) override {
        auto& upDown = static_cast<TUpDown&>(Control);
        using enum Page::EventKind;
        if (event.Kind == Press)
            upDown.Hold(event.A);
        else if (event.Kind == Over && event.A == upDown.held_)
            upDown.PointerOnHeld(event.B != 0);
    }
    // Any pointer let go, wherever, ends a hold.
    void LetGo() { static_cast<TUpDown&>(Control).LetGo(); }
    void ShowHeld(int direction) const {
        Page::SetClass(Up, "held", direction > 0);
        Page::SetClass(Down, "held", direction < 0);
    }

    Page::Node Up = -1;
    Page::Node Down = -1;
    // Lives as long as the control: a repeat due after it is gone sees that.
    std::shared_ptr<int> Alive = std::make_shared<int>(0);
};

void LetGoOfArrows(TForm& form) {
    for (TControl* control : form.Controls())
        if (auto* upDown = dynamic_cast<TUpDown*>(control))
            static_cast<TUpDown::Peer&>(upDown->GetPeer()).LetGo();
}

TUpDown::TUpDown(TForm& form) : TControl(MakePeer<TUpDown::Peer>(*this, form, "div", "updown")) {
    form.AddControl(*this);
}

// A hold ends without a release where the release cannot arrive or the
// steps cannot go on: when the edit box is locked, or when the window no
// longer takes input (another window, or an error message, is in front).
bool TUpDown::StillHeld() const {
    const TForm* form = ParentForm();
    return edit_ && edit_->Enabled() && !MessageBoxOpen() && form && form->AcceptsInput();
}

void TUpDown::FollowEdit() {
    if (!edit_)
        return;
    SetBounds(edit_->Left() + edit_->Width(), edit_->Top(), Width(), edit_->Height());
    GetPeer().Disabled = !edit_->Enabled();
    GetPeer().ShowEnabled();
}

// Each repeat is timed from the one before, so the pace stays even however
// late the loop runs it; with the pointer off the arrow the repeats go on
// without stepping, as a held button's do.
void TUpDown::RepeatAt(std::uint64_t deadline) {
    std::weak_ptr<int> alive = static_cast<Peer&>(GetPeer()).Alive;
    Clock().CallAt(deadline, [this, alive, hold = holds_, deadline] {
        if (alive.expired() || holds_ != hold || held_ == 0)
            return;
        if (!StillHeld()) {
            LetGo();
            return;
        }
        if (pointerOnHeld_)
            Step(held_);
        RepeatAt(std::max(deadline + RepeatIntervalMs * 1000, Clock().NowMicroseconds()));
    });
}

void TUpDown::ShowHeld() {
    static_cast<Peer&>(GetPeer()).ShowHeld(held_);
}
