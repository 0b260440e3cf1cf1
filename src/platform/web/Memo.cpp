/*
 * Shows lines of text in a div that can take the focus and is presented to screen readers as a
 * multiline text box. The peer keeps the lines as given and the element gets them joined, so Lines
 * answers from the peer without asking the page.
 */
#include "platform/Memo.h"

#include "platform/web/ControlPeer.h"

namespace {
struct MemoPeer : TControl::Peer {
    MemoPeer(TControl& control, Page::Node element) : TControl::Peer(control, element) {
        TakesFocus = true;
        // A div takes no focus by itself; this puts it in the tab sequence.
        Page::SetAttribute(element, "tabindex", "0");
        Page::SetAttribute(element, "role", "textbox");
        Page::SetAttribute(element, "aria-multiline", "true");
        Page::SetAttribute(element, "aria-readonly", "true");
        Page::Listen(element, Page::Listen::Focusable);
    }
    std::vector<std::string> Lines;
};
} // namespace

TMemo::TMemo(TForm& form) : TControl(MakePeer<MemoPeer>(*this, form, "div", "memo")) {
    form.AddControl(*this);
}

std::vector<std::string> TMemo::Lines() const {
    return static_cast<MemoPeer&>(GetPeer()).Lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    static_cast<MemoPeer&>(GetPeer()).Lines = lines;
    std::string joined;
    // The break goes before each line but the first: "a" and "b" give "a\nb", and no lines give an
    // empty text.
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += (i ? "\n" : "") + lines[i];
    Page::SetText(GetPeer().Element, joined);
}

void TMemo::SetReadOnly(bool readOnly) {
    Page::SetAttribute(GetPeer().Element, "aria-readonly", readOnly ? "true" : "false");
}

void TMemo::FontChanged() {
    TControl::FontChanged();
}

void TMemo::ColorChanged() {
    GetPeer().ShowColor(Color());
}
