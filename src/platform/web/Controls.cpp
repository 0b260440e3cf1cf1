/*
 * Builds the window's controls from page elements: buttons, edit boxes, labels, memos, panels,
 * images, sliders and up-down arrows. A constructor makes the element and its peer through
 * MakePeer and then adds the control to its form. Events come in through a peer's Handle, which
 * updates state and fires the control's handlers; setters go the other way, to the peer and the
 * page. Labels and edit boxes take their size from measured text, but put this off while the form
 * holds font changes. An edit box and its up-down work as a pair: the box passes on arrow keys,
 * and the up-down follows its bounds and enabled state.
 */
#include "platform/Accessible.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"
#include "platform/web/Peers.h"
#include "platform/web/WebApplication.h"
#include "runtime/Errors.h"
#include "runtime/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {

Page::Node ClientOf(TForm& form) {
    return static_cast<TForm::Peer&>(form.GetPeer()).Client;
}

// Makes the element of a control on the window, and its peer.
template<class P, class Control>
std::unique_ptr<TControl::Peer> MakePeer(
    Control& control, TForm& form, const char* tag, const char* kind) {
    // This runs in the controls' initialiser lists, before TControl itself is built, so a peer's
    // constructor may store the reference to its control but must not use the control.
    const Page::Node element = Page::Create(tag, ClientOf(form));
    Page::SetClass(element, "control", true);
    Page::SetClass(element, kind, true);
    auto peer = std::make_unique<P>(control, element);
    // Set only after the peer is constructed, so the peer's constructor cannot rely on Form.
    peer->Form = &form;
    return peer;
}

// UTF-16 code units of UTF-8 text, for the characters a key press reports.
std::u16string Utf16(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i];
        // The lead byte gives the sequence length, and the shifted mask strips its length bits.
        // For E2 96 B2 the length is 3 and the mask 0x0F, leaving 2; adding six bits from each
        // later byte gives 0x96 and then 0x25B2.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        // The second test stops at the end of the text when the last sequence is cut short.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        // Codes past 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives
        // 0xD83D and 0xDE00.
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

// The reverse for one code: the lead byte carries the top bits and each later byte six more, so
// 0xE9 becomes C3 A9.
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

// Counts the bytes that are not continuation bytes (binary 10xxxxxx), so an accented letter stored
// in two bytes counts once.
std::size_t CharacterCount(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Builds the font string just as TControl::Peer::ShowFont does, so the measured text matches the
// text shown.
Page::TextMetrics MetricsOf(const TFont& font, const std::string& text) {
    return Page::Measure(
        Page::CssFont(font.Name, std::max(1, std::abs(font.Height)), font.Bold), text);
}

// Each part is rounded up by itself: 10.2 and 2.3 give 11 + 3 = 14, where rounding their sum would
// give 13.
int LineHeight(const Page::TextMetrics& metrics) {
    return static_cast<int>(std::ceil(metrics.Ascent) + std::ceil(metrics.Descent));
}

} // namespace

// ---- Button

struct TButton::Peer : TControl::Peer {
    Peer(TButton& button, Page::Node element) : TControl::Peer(button, element) {
        TakesFocus = true;
        // Without this type an HTML button defaults to submitting a form.
        Page::SetAttribute(element, "type", "button");
        Page::Listen(element, Page::Listen::Button);
    }
    void Handle(const Page::Event& event) override {
        if (event.Kind == Page::EventKind::Click)
            Fire(static_cast<TButton&>(Control).OnClick);
    }
    // Kept with its ampersands, because AcceleratorOf looks for the letter in this text.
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
    // A doubled ampersand stands for the character itself and is skipped whole, so "Save && E&xit"
    // gives X. The loop bound leaves out an ampersand at the very end, which has no letter after
    // it.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const char letter = caption[i + 1];
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return 0;
}

// The letter must be a capital and not 0, since AcceleratorOf returns capitals and uses 0 for
// none. The first match in the form's order wins; hidden and disabled buttons are passed over by
// CanFocus.
bool PressByAccelerator(TForm& form, char letter) {
    for (TControl* control : form.Controls()) {
        auto* button = dynamic_cast<TButton*>(control);
        if (button && button->CanFocus() && AcceleratorOf(button->Caption()) == letter) {
            button->SetFocus();
            Fire(button->OnClick);
            // Leaves the loop straight after the handler, so a handler that changes the form's
            // controls does not disturb the iteration.
            return true;
        }
    }
    return false;
}

// ---- Edit

struct TEdit::Peer : TControl::Peer {
    Peer(TEdit& edit, Page::Node element) : TControl::Peer(edit, element) {
        TakesFocus = true;
        Page::SetAttribute(element, "type", "text");
        // Keeps the browser's own suggestions and spelling marks out of the box.
        Page::SetAttribute(element, "autocomplete", "off");
        Page::SetAttribute(element, "spellcheck", "false");
        Page::Listen(element, Page::Listen::Edit);
    }
    TEdit& Edit() const { return static_cast<TEdit&>(Control); }

    void Handle(const Page::Event& event) override {
        using enum Page::EventKind;
        switch (event.Kind) {
        case Text:
            // The text goes in one unit at a time, so OnKeyPress gets a call for each, as with
            // single key presses.
            for (char16_t unit : Utf16(event.Text))
                Type(unit);
            break;
        case Value:
            Fire(Edit().OnChange);
            break;
        case Key:
            if (event.A == static_cast<int>(Page::Key::Enter)) {
                // The handler takes the key by reference and so needs a variable; what it leaves
                // there is not used for Enter.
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
        // The handler may also put another character in key. From here on key is used, not unit,
        // so the replacement is what gets checked and inserted.
        char16_t key = unit;
        if (Edit().OnKeyPress) {
            Fire(Edit().OnKeyPress, key);
            if (key == 0)
                return;
        }
        // Control characters reach the handler above but are not put into the text.
        if (key == u'\r' || key < 0x20)
            return;
        const std::string text = Edit().Text();
        if (MaxLength > 0 && CharacterCount(text) >= static_cast<std::size_t>(MaxLength))
            return;
        Page::InsertText(Element, Utf8(key));
        // Fired after the insertion, so the handler reads the new text.
        Fire(Edit().OnChange);
    }
    // The limit in characters, not bytes; 0 means none. It is checked for typed characters in
    // Type, not in SetText.
    int MaxLength = 0;
};

TEdit::TEdit(TForm& form) : TControl(MakePeer<TEdit::Peer>(*this, form, "input", "edit")) {
    form.AddControl(*this);
}

// The page holds the only copy of the text, so this reads what the user sees at this moment.
std::string TEdit::Text() const {
    return Page::Value(GetPeer().Element);
}

// Fires OnChange even when the text stays the same, so a handler that sets its own box's text
// needs a condition to stop it calling itself again.
void TEdit::SetText(const std::string& text) {
    Page::SetValue(GetPeer().Element, text);
    Fire(OnChange);
}

void TEdit::SetMaxLength(int characters) {
    static_cast<Peer&>(GetPeer()).MaxLength = characters;
}

void TEdit::SelectAll() {
    Page::SelectAll(GetPeer().Element);
}

void TEdit::SetEnabled(bool enabled) {
    TControl::SetEnabled(enabled);
    // The base class must have stored the new state first, because FollowEdit reads Enabled().
    if (companion_)
        companion_->FollowEdit();
}

// A box as high as its text with the frame and margins around it.
int TEdit::FittedHeight(int requested) const {
    if (!autoSize_)
        return requested;
    // The requested height is ignored when the box sizes itself. Text counts as at least 14
    // pixels, so the box is never under 20; a line of 17 gives 23.
    return std::max(LineHeight(MetricsOf(Font(), "Xg")), 14) + 6;
}

void TEdit::FontChanged() {
    TControl::FontChanged();
    // Asked after the base class has had the chance to put the font on hold. Going on would call
    // Height(), which applies a held font at once and so defeats the hold.
    if (const TForm* form = ParentForm(); form && form->HoldingFonts())
        return;
    // Setting the height to its present value is not idle: it lets FittedHeight measure the new
    // font.
    SetHeight(Height());
}

void TEdit::BoundsChanged() {
    if (companion_)
        companion_->FollowEdit();
}

// ---- Label

namespace {
struct LabelPeer : TControl::Peer {
    using TControl::Peer::Peer;
};
} // namespace

TLabel::TLabel(TForm& form) : TControl(MakePeer<LabelPeer>(*this, form, "div", "label")) {
    form.AddControl(*this);
}

void TLabel::SetCaption(const std::string& caption) {
    // A real caption replaces the placeholder's name, so that a screen reader reads the text. A
    // name given directly through SetAccessibleName leaves the flag unset and is kept.
    if (placeholder_) {
        placeholder_ = false;
        SetAccessibleName("");
    }
    // Stored before AutoSize, which measures this copy.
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

void TLabel::FontChanged() {
    TControl::FontChanged();
    AutoSize();
}

void TLabel::ColorChanged() {
    GetPeer().ShowColor(Color());
}

// Sizes the label to its caption. It writes the peer's bounds directly, so the position stays and
// neither FittedHeight nor BoundsChanged is involved.
void TLabel::AutoSize() {
    if (const TForm* form = ParentForm(); form && form->HoldingFonts())
        return;
    // An empty caption is measured as a space, so the label keeps the height of a line.
    const Page::TextMetrics metrics = MetricsOf(Font(), caption_.empty() ? " " : caption_);
    TControl::Peer& peer = GetPeer();
    peer.W = static_cast<int>(std::lround(metrics.Width));
    peer.H = LineHeight(metrics);
    peer.Place();
    // A line height equal to the box's height makes the single line fill it exactly.
    Page::SetPixelStyle(peer.Element, "line-height", peer.H);
}

// ---- Memo

namespace {
struct MemoPeer : TControl::Peer {
    MemoPeer(TControl& control, Page::Node element) : TControl::Peer(control, element) {
        TakesFocus = true;
        // A div takes no focus by itself; the tab index puts it in the tab order, and the role and
        // attributes after it describe it to a screen reader as a text box of several lines.
        Page::SetAttribute(element, "tabindex", "0");
        Page::SetAttribute(element, "role", "textbox");
        Page::SetAttribute(element, "aria-multiline", "true");
        Page::SetAttribute(element, "aria-readonly", "true");
        Page::Listen(element, Page::Listen::Focusable);
    }
    // The lines as they were set, so that Lines() need not split the page's text; an entry
    // containing a line break stays one entry.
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
    // The break goes before each line but the first, so "a" and "b" join with one break and none
    // at the end.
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

// ---- Panel

struct TPanel::Peer : TControl::Peer {
    Peer(TPanel& panel, Page::Node element) : TControl::Peer(panel, element) {
        // A screen reader takes the panel as a single picture and reads it by its accessible name.
        Page::SetAttribute(element, "role", "img");
    }
};

TPanel::TPanel(TForm& form) : TControl(MakePeer<TPanel::Peer>(*this, form, "div", "panel")) {
    form.AddControl(*this);
}

void TPanel::SetCaption(const std::string& caption) {
    caption_ = caption;
    Page::SetText(GetPeer().Element, caption);
}

namespace {
// A raised bevel is light on its top and left edges and dark on the
// others; a lowered one the other way round.
std::string Bevel(TBevelCut cut, int width, bool inset) {
    // The empty string tells SetBevels to leave this bevel out of the list.
    if (cut == TBevelCut::bvNone)
        return "";
    const bool raised = cut == TBevelCut::bvRaised;
    const std::string w = std::to_string(width) + "px";
    const std::string light = "#ffffff";
    const std::string dark = "#808080";
    const std::string prefix = inset ? "inset " : "inset ";
    const int offset = inset ? 2 * width : width;
    const std::string o = std::to_string(offset) + "px";
    // A raised outer bevel of width 2 gives "inset 2px 2px 0 -0px #ffffff, inset -2px -2px 0 -0px
    // #808080". The positive offsets colour the top and left edges, the negative ones the bottom
    // and right.
    return prefix + o + " " + o + " 0 -" + std::to_string(offset - width) + "px "
        + (raised ? light : dark) + ", " + prefix + "-" + o + " -" + o + " 0 -"
        + std::to_string(offset - width) + "px " + (raised ? dark : light);
}
} // namespace

void TPanel::SetBevels(TBevelCut outer, TBevelCut inner, int width) {
    outer_ = outer;
    inner_ = inner;
    bevelWidth_ = width;
    std::string shadow = Bevel(outer, width, false);
    const std::string in = Bevel(inner, width, true);
    // The comma is added only between two bevels; with neither, "none" below clears a shadow set
    // earlier.
    if (!in.empty())
        shadow += (shadow.empty() ? "" : ", ") + in;
    Page::SetStyle(GetPeer().Element, "box-shadow", shadow.empty() ? "none" : shadow);
}

void TPanel::ColorChanged() {
    GetPeer().ShowColor(Color());
}

// ---- Image

struct TImage::Peer : TControl::Peer {
    Peer(TImage& image, Page::Node element) : TControl::Peer(image, element) {
        Page::SetAttribute(element, "role", "img");
    }
};

TImage::TImage(TForm& form) : TControl(MakePeer<TImage::Peer>(*this, form, "canvas", "image")) {
    form.AddControl(*this);
}

// Read once, when Canvas() first makes the bitmap, so it has to be set before that call to count.
void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
}

// The bitmap is made on first use at the image's size then; a transparent
// image lets what lies beneath show where nothing was drawn.
TCanvas& TImage::Canvas() {
    if (!canvas_) {
        auto pixels = std::make_unique<TCanvas::Peer>(GetPeer().Element);
        pixels->Transparent = transparent_;
        // The size, pixel ratio and colour are taken at this moment, and the font just below; this
        // function does not pass later changes on to the canvas.
        pixels->Fit(Width(), Height(), Page::MeasureViewport().PixelRatio, Color(), false);
        canvas_ = std::make_unique<TCanvas>(std::move(pixels));
        canvas_->Font = Font();
    }
    return *canvas_;
}

// ---- TrackBar

struct TTrackBar::Peer : TControl::Peer {
    Peer(TTrackBar& bar, Page::Node element) : TControl::Peer(bar, element) {
        TakesFocus = true;
        // The range input does the work of the slider; the band and the ticks are separate
        // elements placed over and under it. The outer element has the role "none", so a screen
        // reader meets just the input.
        Input = Page::Create("input", element);
        Page::SetAttribute(Input, "type", "range");
        Page::SetAttribute(Input, "step", "1");
        Page::SetClass(Input, "range", true);
        Band = Page::Create("div", element);
        Page::SetClass(Band, "band", true);
        Ticks = Page::Create("div", element);
        Page::SetClass(Ticks, "ticks", true);
        Page::SetAttribute(element, "role", "none");
        Page::Listen(Input, Page::Listen::Slider);
        // Events arrive on the input, and this route leads them to the peer of the whole control.
        Route(Input);
    }
    // The input also receives the accessible name and description, which go to the focus node.
    Page::Node FocusNode() const override { return Input; }
    // The disabled property works on the input; the outer div has no such behaviour.
    void ShowEnabled() override { Page::SetProperty(Input, "disabled", Disabled); }

    void Handle(const Page::Event& event) override {
        int value = Position;
        if (event.Kind == Page::EventKind::Value)
            value = std::atoi(event.Text.c_str());
        else if (event.Kind == Page::EventKind::Key)
            value += event.A == static_cast<int>(Page::Key::PageUp) ? PageSize : -PageSize;
        else
            return;
        // Both sources are limited to the range: at 9 of 10, a page of 3 aims at 12 and stops at
        // 10. A value that comes out unchanged fires nothing.
        value = std::clamp(value, Min, Max);
        if (value == Position)
            return;
        // Stored before OnChange, so the handler reads the new position.
        Position = value;
        Page::SetValue(Input, std::to_string(value));
        Fire(static_cast<TTrackBar&>(Control).OnChange);
    }

    // The thumb's centre at a value, from the left edge.
    double XAt(int value) const {
        // At least 1, so a range with a single value does not divide by zero. The centre travels
        // the width less one thumb: with W 111, Thumb 11 and a range of 0 to 10, value 0 is at
        // 5.5, 5 at 55.5 and 10 at 105.5.
        const double span = std::max(1, Max - Min);
        return Thumb / 2.0 + (value - Min) * (W - Thumb) / span;
    }

    // The channel, thumb, ticks and band at the control's size.
    void Layout() {
        // Wants the thumb's length plus 6, at least 16, but leaves 8 pixels of the height free and
        // never goes under 8. With a thumb of 11, a height of 30 gives 17 and a height of 20 gives
        // 12.
        const int across = std::min(std::max(16, Thumb + 6), std::max(8, H - 8));
        Page::SetPixelStyle(Input, "height", across);
        Page::SetPixelStyle(Element, "--thumb-length", Thumb);
        Page::SetPixelStyle(Element, "--thumb-across", across);
        Page::SetPixelStyle(Band, "top", across / 2 - 2);
        Page::SetPixelStyle(Ticks, "top", across + 1);
        std::string gradient;
        // Each tick is a background layer 1 pixel wide and 4 high. A frequency of 0 or less draws
        // none, and the test also keeps the loop from running for ever. At a frequency of 5 the
        // slider measured above gets ticks at 6, 56 and 106.
        for (int v = Min; Frequency > 0 && v <= Max; v += Frequency) {
            const int x = static_cast<int>(std::lround(XAt(v)));
            gradient += (gradient.empty() ? "" : ",") + std::string("linear-gradient(#000,#000) ")
                + std::to_string(x) + "px 0/1px 4px no-repeat";
        }
        Page::SetStyle(Ticks, "background", gradient.empty() ? "none" : gradient);
        ShowBand();
    }
    // The band appears only when the selection's end lies past its start; equal ends hide it.
    void ShowBand() {
        const auto& bar = static_cast<TTrackBar&>(Control);
        const bool shown = bar.SelEnd() > bar.SelStart();
        Page::SetStyle(Band, "display", shown ? "" : "none");
        if (!shown)
            return;
        const int left = static_cast<int>(std::lround(XAt(bar.SelStart())));
        const int right = static_cast<int>(std::lround(XAt(bar.SelEnd())));
        Page::SetPixelStyle(Band, "left", left);
        // The added 1 includes the pixels at both ends: from 26 to 56 is 31 wide.
        Page::SetPixelStyle(Band, "width", std::max(1, right - left + 1));
    }

    Page::Node Input;
    Page::Node Band;
    Page::Node Ticks;
    // SetRange keeps Min at or below Max, and Position stays between them; the clamps in Handle
    // and SetPosition need that order.
    int Min = 0;
    int Max = 10;
    int Position = 0;
    int Frequency = 1;
    int PageSize = 1;
    int Thumb = 11;
};

namespace {
TTrackBar::Peer& SliderPeer(const TTrackBar& bar) {
    return static_cast<TTrackBar::Peer&>(bar.GetPeer());
}
} // namespace

TTrackBar::TTrackBar(TForm& form)
    : TControl(MakePeer<TTrackBar::Peer>(*this, form, "div", "slider")) {
    form.AddControl(*this);
    // Writes the starting range to the input and draws the first layout.
    SetRange(0, 10);
}

void TTrackBar::SetRange(int min, int max) {
    Peer& peer = SliderPeer(*this);
    peer.Min = min;
    // A maximum under the minimum is raised to it, so SetRange(5, 3) leaves the single value 5.
    peer.Max = std::max(min, max);
    // The limits go to the input before the value, because the browser forces a range input's
    // value into the limits it has at that time.
    Page::SetAttribute(peer.Input, "min", std::to_string(peer.Min));
    Page::SetAttribute(peer.Input, "max", std::to_string(peer.Max));
    // The position may move here without OnChange being fired, unlike in SetPosition.
    peer.Position = std::clamp(peer.Position, peer.Min, peer.Max);
    Page::SetValue(peer.Input, std::to_string(peer.Position));
    peer.Layout();
}

int TTrackBar::Position() const {
    return SliderPeer(*this).Position;
}

void TTrackBar::SetPosition(int position) {
    Peer& peer = SliderPeer(*this);
    position = std::clamp(position, peer.Min, peer.Max);
    // Compared after clamping, so asking for a value beyond the end while already there does
    // nothing. This also ends the round when a handler sets the same position again.
    if (position == peer.Position)
        return;
    peer.Position = position;
    Page::SetValue(peer.Input, std::to_string(position));
    Fire(OnChange);
}

void TTrackBar::SetSelStart(int value) {
    selStart_ = value;
    SliderPeer(*this).ShowBand();
}

void TTrackBar::SetSelEnd(int value) {
    selEnd_ = value;
    SliderPeer(*this).ShowBand();
}

void TTrackBar::SetFrequency(int frequency) {
    SliderPeer(*this).Frequency = frequency;
    SliderPeer(*this).Layout();
}

// The browser moves a slider by its step for an arrow key; Page Up and
// Down move it by the page size here.
void TTrackBar::SetLineSize(int size) {
    Page::SetAttribute(SliderPeer(*this).Input, "step", std::to_string(std::max(1, size)));
}

void TTrackBar::SetPageSize(int size) {
    SliderPeer(*this).PageSize = size;
}

int TTrackBar::ThumbLength() const {
    return SliderPeer(*this).Thumb;
}

void TTrackBar::SetThumbLength(int length) {
    // Ticks and band are placed from the thumb's length, so a new length needs a full layout.
    SliderPeer(*this).Thumb = std::max(4, length);
    SliderPeer(*this).Layout();
}

// Layout works from the peer's W and H, so this brings the thumb, ticks and band in line with the
// present size.
void TTrackBar::Refresh() {
    SliderPeer(*this).Layout();
}

// ---- UpDown

struct TUpDown::Peer : TControl::Peer {
    Peer(TUpDown& upDown, Page::Node element) : TControl::Peer(upDown, element) {
        Page::SetAttribute(element, "role", "group");
        for (int direction : {+1, -1}) {
            // Buttons, so that a browser aims a finger's touch at them.
            const Page::Node arrow = Page::Create("button", element);
            Page::SetAttribute(arrow, "type", "button");
            // The arrows stay out of the tab order and are hidden from screen readers; from the
            // keyboard, the edit box's own arrow keys make the same steps.
            Page::SetAttribute(arrow, "tabindex", "-1");
            Page::SetClass(arrow, "arrow", true);
            Page::SetClass(arrow, direction > 0 ? "up" : "down", true);
            Page::SetAttribute(arrow, "aria-hidden", "true");
            Page::SetText(arrow, direction > 0 ? "\u25B2" : "\u25BC");
            // The direction given here is what Handle receives in event.A, +1 for up and -1 for
            // down.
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
    // Marks one arrow as pressed; a direction of 0 clears both.
    void ShowHeld(int direction) const {
        Page::SetClass(Up, "held", direction > 0);
        Page::SetClass(Down, "held", direction < 0);
    }

    Page::Node Up = -1;
    Page::Node Down = -1;
    // Lives as long as the control: a repeat due after it is gone sees that.
    std::shared_ptr<int> Alive = std::make_shared<int>(0);
};

// Goes through all the window's up-downs, as the pointer may be released away from the arrow;
// LetGo does nothing for one that is not held.
void LetGoOfArrows(TForm& form) {
    for (TControl* control : form.Controls())
        if (auto* upDown = dynamic_cast<TUpDown*>(control))
            static_cast<TUpDown::Peer&>(upDown->GetPeer()).LetGo();
}

TUpDown::TUpDown(TForm& form) : TControl(MakePeer<TUpDown::Peer>(*this, form, "div", "updown")) {
    form.AddControl(*this);
}

void TUpDown::Hold(int direction) {
    held_ = direction;
    pointerOnHeld_ = true;
    // Gives the hold a number of its own. After a quick release and second press, a repeat still
    // waiting from the first hold finds another number and stops, so the two do not step together.
    ++holds_;
    static_cast<Peer&>(GetPeer()).ShowHeld(direction);
    // The first step comes at once and the repeats after a longer delay; the clock counts
    // microseconds, hence the factor of 1000.
    Step(direction);
    RepeatAt(Clock().NowMicroseconds() + RepeatDelayMs * 1000);
}

// A repeat already scheduled is not cancelled; it finds held_ at 0 when it runs and does nothing.
void TUpDown::LetGo() {
    if (held_ == 0)
        return;
    held_ = 0;
    static_cast<Peer&>(GetPeer()).ShowHeld(0);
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
    // Sits against the box's right edge with its own width and the box's height: a box at 100 with
    // a width of 40 puts it at 140.
    SetBounds(edit_->Left() + edit_->Width(), edit_->Top(), Width(), edit_->Height());
    GetPeer().Disabled = !edit_->Enabled();
    GetPeer().ShowEnabled();
}

// Each repeat is timed from the one before, so the pace stays even however
// late the loop runs it; with the pointer off the arrow the repeats go on
// without stepping, as a held button's do.
void TUpDown::RepeatAt(std::uint64_t deadline) {
    // A weak pointer, so that the waiting callback does not itself keep the token alive.
    std::weak_ptr<int> alive = static_cast<Peer&>(GetPeer()).Alive;
    Clock().CallAt(deadline, [this, alive, hold = holds_, deadline] {
        // The token must be tested first: once the control is gone, reading holds_ or held_
        // through this would touch freed memory.
        if (alive.expired() || holds_ != hold || held_ == 0)
            return;
        // Checked before stepping, so a hold that has lost its window or its edit box makes no
        // further step and the arrow is drawn released.
        if (!StillHeld()) {
            LetGo();
            return;
        }
        if (pointerOnHeld_)
            Step(held_);
        // Takes the later of the next even beat and the present time, so a long delay is not made
        // up by a burst of steps. Were the interval 100 ms, a repeat due at 500 and run at 530
        // would be followed at 600, but one run at 720 would be followed at 720.
        RepeatAt(std::max(deadline + RepeatIntervalMs * 1000, Clock().NowMicroseconds()));
    });
}
