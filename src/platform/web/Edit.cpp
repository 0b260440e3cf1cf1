#include "platform/Edit.h"

#include "platform/Dispatch.h"
#include "platform/web/ControlPeer.h"

#include <algorithm>

namespace {

// UTF-16 code units of UTF-8 text, for the characters a key press reports.
std::u16string Utf16(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i];
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string Utf8(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::size_t CharacterCount(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

struct TEdit::Peer : TControl::Peer {
    Peer(TEdit& edit, Page::Node element) : TControl::Peer(edit, element) {
        TakesFocus = true;
        Page::SetAttribute(element, "type", "text");
        Page::SetAttribute(element, "autocomplete", "off");
        Page::SetAttribute(element, "spellcheck", "false");
        Page::Listen(element, Page::Listen::Edit);
    }
    TEdit& Edit() const { return static_cast<TEdit&>(Control); }

    void Handle(const Page::Event& event) override {
        using enum Page::EventKind;
        switch (event.Kind) {
        case Text:
            for (char16_t unit : Utf16(event.Text))
                Type(unit);
            break;
        case Value:
            Fire(Edit().OnChange);
            break;
        case Key:
            if (event.A == static_cast<int>(Page::Key::Enter)) {
                char16_t key = u'\r';
                Fire(Edit().OnKeyPress, key);
            } else if (Edit().companion_) {
                Edit().companion_->Step(event.A == static_cast<int>(Page::Key::Up) ? +1 : -1);
            }
            break;
        case Click:
            // A tap into a box that holds only "0" selects it, so that a
            // typed number replaces it instead of gaining a leading zero.
            if (Edit().Text() == "0")
                Edit().SelectAll();
            break;
        case Focus:
            // Focus from the keyboard or the program selects the text, so the
            // first typed character replaces it; a click places the caret.
            if (event.A == 0)
                Edit().SelectAll();
            break;
        default:
            break;
        }
    }

    // A typed character: the game sees it first and may swallow it.
    void Type(char16_t unit) {
        char16_t key = unit;
        if (Edit().OnKeyPress) {
            Fire(Edit().OnKeyPress, key);
            if (key == 0)
                return;
        }
        if (key == u'\r' || key < 0x20)
            return;
        // A character beyond the first 65536 comes as two halves; it is put
        // in once both have been let through.
        if (key >= 0xD800 && key < 0xDC00) {
            pendingHigh_ = key;
            return;
        }
        char32_t code = key;
        if (key >= 0xDC00 && key < 0xE000) {
            if (pendingHigh_ == 0)
                return;
            code = 0x10000 + ((char32_t(pendingHigh_) - 0xD800) << 10) + (key - 0xDC00);
        }
        pendingHigh_ = 0;
        const std::string text = Edit().Text();
        if (MaxLength > 0 && CharacterCount(text) >= static_cast<std::size_t>(MaxLength))
            return;
        Page::InsertText(Element, Utf8(code));
        Fire(Edit().OnChange);
    }
    int MaxLength = 0;
    char16_t pendingHigh_ = 0;
    // The text while it is kept out of sight: the element shows none.
    std::string HiddenText;
};

TEdit::TEdit(TForm& form) : TControl(MakePeer<TEdit::Peer>(*this, form, "input", "edit")) {
    form.AddControl(*this);
}

std::string TEdit::Text() const {
    if (textHidden_)
        return static_cast<const Peer&>(GetPeer()).HiddenText;
    return Page::Value(GetPeer().Element);
}

void TEdit::SetText(const std::string& text) {
    if (textHidden_)
        static_cast<Peer&>(GetPeer()).HiddenText = text;
    else
        Page::SetValue(GetPeer().Element, text);
    Fire(OnChange);
}

// The element holds no text while it is hidden, so neither the eye nor a
// screen reader finds it there.
void TEdit::SetTextHidden(bool hidden) {
    if (hidden == textHidden_)
        return;
    Peer& peer = static_cast<Peer&>(GetPeer());
    if (hidden) {
        peer.HiddenText = Text();
        Page::SetValue(peer.Element, "");
    } else {
        Page::SetValue(peer.Element, peer.HiddenText);
    }
    textHidden_ = hidden;
}

// The frame is the box's border grown inward (the box keeps its size, and
// its text moves in with the border); the page's focus ring reads its
// width to stand inside it.
void TEdit::SetThickFrame(TColor color, int width) {
    frameColor_ = color;
    frameWidth_ = std::max(0, width);
    const Page::Node element = GetPeer().Element;
    const bool framed = frameWidth_ > 0;
    Page::SetStyle(element, "border",
        framed ? std::to_string(frameWidth_) + "px solid " + CssColor(frameColor_) : "");
    Page::SetStyle(element, "--frame", framed ? std::to_string(frameWidth_) + "px" : "");
}

void TEdit::SetMaxLength(int characters) {
    static_cast<Peer&>(GetPeer()).MaxLength = characters;
}

void TEdit::SelectAll() {
    Page::SelectAll(GetPeer().Element);
}

void TEdit::SetEnabled(bool enabled) {
    TControl::SetEnabled(enabled);
    if (companion_)
        companion_->FollowEdit();
}

// A box as high as its text with the frame and margins around it.
int TEdit::FittedHeight(int requested) const {
    if (!autoSize_)
        return requested;
    return std::max(LineHeight(MetricsOf(Font(), "Xg")), 14) + 6;
}

void TEdit::FontChanged() {
    TControl::FontChanged();
    if (const TForm* form = ParentForm(); form && form->HoldingFonts())
        return;
    SetHeight(Height());
}

void TEdit::BoundsChanged() {
    if (companion_)
        companion_->FollowEdit();
}
