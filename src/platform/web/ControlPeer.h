#pragma once

#include "platform/Form.h"
#include "platform/web/Peers.h"

#include <cmath>
#include <memory>
#include <string>

// What the web's controls share: each is an element in its window's
// client area, and a caption's size comes from the browser's measure.

inline Page::Node ClientOf(TForm& form) {
    return static_cast<TForm::Peer&>(form.GetPeer()).Client;
}

// Makes the element of a control on the window, and its peer.
template<class P, class Control>
inline std::unique_ptr<TControl::Peer> MakePeer(
    Control& control, TForm& form, const char* tag, const char* kind) {
    const Page::Node element = Page::Create(tag, ClientOf(form));
    Page::SetClass(element, "control", true);
    Page::SetClass(element, kind, true);
    auto peer = std::make_unique<P>(control, element);
    peer->Form = &form;
    return peer;
}

// The font's measure of the text, in layout pixels.
inline Page::TextMetrics MetricsOf(const TFont& font, const std::string& text) {
    return Page::Measure(
        Page::CssFont(font.Name, std::max(1, std::abs(font.Height)), font.Bold), text);
}

// A line of text as high as the desktop's: ascent and descent, rounded up.
inline int LineHeight(const Page::TextMetrics& metrics) {
    return static_cast<int>(std::ceil(metrics.Ascent) + std::ceil(metrics.Descent));
}
