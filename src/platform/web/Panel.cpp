/*
 * Shows a panel as one page element, with its text, bevels and colour given as element text and
 * styles. The peer is made while the base class is constructed, so it exists before a setter can
 * run. SetCaption and SetBevels keep what they are given in the panel and pass it to that element
 * at once.
 */
#include "platform/Panel.h"

#include "platform/web/ControlPeer.h"

struct TPanel::Peer : TControl::Peer {
    Peer(TPanel& panel, Page::Node element) : TControl::Peer(panel, element) {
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
    if (cut == TBevelCut::bvNone)
        return "";
    const bool raised = cut == TBevelCut::bvRaised;
    const std::string w = std::to_string(width) + "px";
    const std::string light = "#ffffff";
    const std::string dark = "#808080";
    const std::string prefix = inset ? "inset " : "inset ";
    const int offset = inset ? 2 * width : width;
    const std::string o = std::to_string(offset) + "px";
    // An outer raised bevel 2 wide gives "inset 2px 2px 0 -0px #ffffff, inset -2px -2px 0 -0px
    // #808080": the first shadow lies along the top and left, the second along the bottom and
    // right.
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
    // The comma is added only between two bevels, since a stray one would make the browser drop
    // the whole style.
    if (!in.empty())
        shadow += (shadow.empty() ? "" : ", ") + in;
    Page::SetStyle(GetPeer().Element, "box-shadow", shadow.empty() ? "none" : shadow);
}

void TPanel::ColorChanged() {
    GetPeer().ShowColor(Color());
}
