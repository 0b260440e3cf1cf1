/*
 * Keeps a control's state in step with the page element that shows it. Peers hold the bounds and
 * the hidden and disabled flags; setters change those first and then write them to the page as
 * styles, properties or attributes. One map from page node to peer, shared by the peers, lets
 * PeerOfNode find the control behind a node. Font changes may be held by the form, so reading the
 * bounds applies a held font first, and focus changes go through the form before the page.
 */
#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/web/Peers.h"
#include "platform/web/WebApplication.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
// The pointers do not own their peers; a peer enters its nodes itself and takes them out in its
// destructor. Being a local static, the map exists by the first call.
std::unordered_map<Page::Node, TControl::Peer*>& Routes() {
    static std::unordered_map<Page::Node, TControl::Peer*> routes;
    return routes;
}
} // namespace

TControl::Peer::Peer(TControl& control, Page::Node element) : Control(control), Element(element) {
    Routes()[element] = this;
}

TControl::Peer::~Peer() {
    // The routes go before the element does, so PeerOfNode cannot return a peer that is already
    // destroyed.
    for (Page::Node part : Parts)
        Routes().erase(part);
    Routes().erase(Element);
    Page::Remove(Element);
}

// Lets an inner element, such as a slider's input, lead to the same peer as the outer one. Parts
// remembers it so that the destructor can drop the route.
void TControl::Peer::Route(Page::Node part) {
    Parts.push_back(part);
    Routes()[part] = this;
}

TControl::Peer* PeerOfNode(Page::Node node) {
    const auto found = Routes().find(node);
    return found == Routes().end() ? nullptr : found->second;
}

void TControl::Peer::Place() const {
    Page::SetPixelStyle(Element, "left", X);
    Page::SetPixelStyle(Element, "top", Y);
    Page::SetPixelStyle(Element, "width", W);
    Page::SetPixelStyle(Element, "height", H);
}

void TControl::Peer::ShowEnabled() {
    Page::SetProperty(Element, "disabled", Disabled);
}

// System colours become fixed values here; for others only the low 24 bits are kept.
TColor ResolvedColor(TColor color) {
    switch (color) {
    case clBtnFace:
        return 0xF0F0F0;
    case clWindowText:
        return 0x000000;
    case clGrayText:
        return 0x6D6D6D;
    default:
        return color & 0xFFFFFF;
    }
}

// Red is in the lowest byte and blue in the third: 0xFF8000 gives rgb(0,128,255).
std::string CssColor(TColor color) {
    const TColor c = ResolvedColor(color);
    return "rgb(" + std::to_string(c & 0xFF) + "," + std::to_string((c >> 8) & 0xFF) + ","
        + std::to_string((c >> 16) & 0xFF) + ")";
}

// The height's sign is dropped and zero becomes 1, so -11 and 11 both show as 11 pixels.
void TControl::Peer::ShowFont(const TFont& font) const {
    Page::SetStyle(
        Element, "font", Page::CssFont(font.Name, std::max(1, std::abs(font.Height)), font.Bold));
    Page::SetStyle(Element, "color", CssColor(font.Color));
}

void TControl::Peer::ShowColor(TColor color) const {
    Page::SetStyle(Element, "background-color", CssColor(color));
}

TControl::TControl(std::unique_ptr<Peer> peer) : peer_(std::move(peer)) {
}

// The page's style sheet draws the ring with this width.
void TControl::SetFocusRingWidth(int pixels) {
    Page::SetPixelStyle(Page::ScreenNode, "--focus-ring", std::max(1, pixels));
}

TControl::~TControl() = default;

int TControl::Left() const {
    // A held font may still change the size, as a label's does, so it is applied before the bounds
    // are read.
    ApplyHeldFont();
    return peer_->X;
}

int TControl::Top() const {
    ApplyHeldFont();
    return peer_->Y;
}

int TControl::Width() const {
    ApplyHeldFont();
    return peer_->W;
}

int TControl::Height() const {
    ApplyHeldFont();
    return peer_->H;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // The control may replace the requested height, as an edit box that sizes itself does. The new
    // bounds are stored and placed before BoundsChanged runs, because what follows this control
    // reads them there.
    height = FittedHeight(height);
    peer_->X = left;
    peer_->Y = top;
    peer_->W = std::max(0, width);
    peer_->H = std::max(0, height);
    peer_->Place();
    BoundsChanged();
}

bool TControl::Visible() const {
    return !peer_->Hidden;
}

void TControl::Show() {
    if (!peer_->Hidden)
        return;
    peer_->Hidden = false;
    Page::SetStyle(peer_->Element, "display", "");
}

void TControl::Hide() {
    if (peer_->Hidden)
        return;
    peer_->Hidden = true;
    Page::SetStyle(peer_->Element, "display", "none");
    if (Focused())
        ParentForm()->ForgetActiveControl();
}

bool TControl::Enabled() const {
    return !peer_->Disabled;
}

void TControl::SetEnabled(bool enabled) {
    // Only disabling touches the focus; enabling again does not give it back.
    if (!enabled) {
        if (TForm* form = ParentForm(); form && form->ActiveControl() == this)
            form->ForgetActiveControl();
        // The focus leaves the control; no other control takes it (and runs
        // its OnEnter) in its place.
        if (peer_->FocusNode() >= 0)
            Page::Blur(peer_->FocusNode());
    }
    peer_->Disabled = !enabled;
    peer_->ShowEnabled();
}

void TControl::FontChanged() {
    // When the form takes the change into its hold, nothing is drawn now.
    if (TForm* form = ParentForm(); form && form->HoldFontOf(*this))
        return;
    peer_->ShowFont(font_);
}

void TControl::SetHint(const std::string& hint) {
    Page::SetAttribute(peer_->Element, "title", hint);
}

namespace {
// The element a screen reader reads the control by: the one that takes the
// focus, where there is one.
Page::Node NamedNode(const TControl::Peer& peer) {
    return peer.FocusNode() >= 0 ? peer.FocusNode() : peer.Element;
}
} // namespace

void TControl::SetAccessibleName(const std::string& name) {
    // An empty name removes the attribute, so the reader falls back on the element's own content.
    if (name.empty())
        Page::RemoveAttribute(NamedNode(*peer_), "aria-label");
    else
        Page::SetAttribute(NamedNode(*peer_), "aria-label", name);
}

void TControl::Peer::Describe(const std::string& description) {
    Page::SetAttribute(NamedNode(*this), "aria-description", description);
}

void TControl::SetAccessibleDescription(const std::string& description) {
    peer_->Describe(description);
}

// A form asking about itself is not required to be visible; other controls need their form shown.
bool TControl::CanFocus() const {
    const TForm* form = ParentForm();
    return peer_->FocusNode() >= 0 && !peer_->Hidden && !peer_->Disabled
        && (!form || form == this || form->Visible());
}

void TControl::SetFocus() {
    TForm* form = ParentForm();
    if (form)
        form->FocusControl(*this);
    // The page's focus follows only in the window that holds the keyboard,
    // and stays on an open message box.
    if (peer_->FocusNode() >= 0 && !MessageBoxOpen() && (!form || form->AcceptsInput()))
        Page::Focus(peer_->FocusNode());
}

TForm* TControl::ParentForm() const {
    return peer_->Form;
}
