/*
 * Shows a button as an element of the page and brings both ways of pressing it to the same
 * OnClick: a click event handed to its peer, and an accelerator letter looked up across the form.
 * The peer keeps the caption as it was given, ampersands included, because that lookup reads the
 * letter out of it.
 */
#include "platform/Button.h"

#include "platform/Dispatch.h"
#include "platform/web/ControlPeer.h"
#include "platform/web/WebApplication.h"

struct TButton::Peer : TControl::Peer {
    Peer(TButton& button, Page::Node element) : TControl::Peer(button, element) {
        TakesFocus = true;
        Page::SetAttribute(element, "type", "button");
        Page::Listen(element, Page::Listen::Button);
    }
    void Handle(const Page::Event& event) override {
        if (event.Kind == Page::EventKind::Click)
            Fire(static_cast<TButton&>(Control).OnClick);
    }
    std::string Caption;
};

TButton::TButton(TForm& form) : TControl(MakePeer<TButton::Peer>(*this, form, "button", "button")) {
    form.AddControl(*this);
}

std::string TButton::Caption() const {
    return static_cast<Peer&>(GetPeer()).Caption;
}

void TButton::SetCaption(const std::string& caption) {
    static_cast<Peer&>(GetPeer()).Caption = caption;
    Page::SetCaption(GetPeer().Element, caption);
}

// The letter after "&" in a caption, as a capital; 0 for none.
char AcceleratorOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        // A doubled ampersand is passed over as a pair, so "A && &b" gives 'B'.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const char letter = caption[i + 1];
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return 0;
}

bool PressByAccelerator(TForm& form, char letter) {
    // The form's own shortcuts win over a button with the same letter. The letter has to come as a
    // capital, and not as 0, which would match a button without an accelerator.
    for (const auto& [key, action] : static_cast<TForm::Peer&>(form.GetPeer()).Shortcuts) {
        if (key == letter) {
            Fire(action);
            return true;
        }
    }
    for (TControl* control : form.Controls()) {
        auto* button = dynamic_cast<TButton*>(control);
        if (button && button->CanFocus() && AcceleratorOf(button->Caption()) == letter) {
            button->SetFocus();
            Fire(button->OnClick);
            return true;
        }
    }
    return false;
}
