#include "platform/Label.h"

#include "platform/web/ControlPeer.h"

namespace {
struct LabelPeer : TControl::Peer {
    using TControl::Peer::Peer;
    // A label that is described shows a result the game works out (a score,
    // an angle). As a bare text it would be a plain container, which screen
    // readers pass by with its description; as an output it is read with
    // it. It says nothing of itself when its text changes: the board tells
    // each outcome once, in its own words.
    void Describe(const std::string& description) override {
        Page::SetAttribute(Element, "role", "status");
        Page::SetAttribute(Element, "aria-live", "off");
        TControl::Peer::Describe(description);
    }
};
} // namespace

TLabel::TLabel(TForm& form) : TControl(MakePeer<LabelPeer>(*this, form, "div", "label")) {
    form.AddControl(*this);
}

void TLabel::SetCaption(const std::string& caption) {
    if (placeholder_) {
        placeholder_ = false;
        SetAccessibleName("");
    }
    caption_ = caption;
    Page::SetText(GetPeer().Element, caption);
    // A label without text shows nothing, not even its background.
    Page::SetClass(GetPeer().Element, "empty", caption.empty());
    AutoSize();
}

void TLabel::SetPlaceholderName(const std::string& name) {
    placeholder_ = true;
    SetAccessibleName(name);
}

void TLabel::AlignRight(int width) {
    fixedWidth_ = width;
    Page::SetStyle(GetPeer().Element, "text-align", "right");
    // A longer text is cut at the label's edges, as the desktop's is.
    Page::SetStyle(GetPeer().Element, "overflow", "hidden");
    AutoSize();
}

int TLabel::TextWidth(const std::string& text) const {
    return static_cast<int>(std::lround(MetricsOf(Font(), text).Width));
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    AutoSize();
}

void TLabel::ColorChanged() {
    GetPeer().ShowColor(Color());
}

void TLabel::AutoSize() {
    if (const TForm* form = ParentForm(); form && form->HoldingFonts())
        return;
    const Page::TextMetrics metrics = MetricsOf(Font(), caption_.empty() ? " " : caption_);
    TControl::Peer& peer = GetPeer();
    peer.W = fixedWidth_ > 0 ? fixedWidth_ : static_cast<int>(std::lround(metrics.Width));
    peer.H = LineHeight(metrics);
    peer.Place();
    Page::SetPixelStyle(peer.Element, "line-height", peer.H);
}
