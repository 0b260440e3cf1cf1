#pragma once

#include "platform/Graphics.h"

#include <functional>
#include <memory>
#include <string>

// A control and its window know each other, and that circle is inherent: the
// window keeps its controls, and a control asks its window whether it has
// the focus or whether its font is being held while the design is built.
class TForm;

// What every control and window shares: bounds, visibility, enabled state,
// font, colour, hint and focus. The control itself is the platform's object
// behind it, its peer (a widget on the desktop, an element on a web page):
// this header only names the peer, and each platform defines it, along with
// a peer of its own for each kind of control that needs more.
class TControl {
public:
    struct Peer;

    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // A control's bounds are relative to its window's client area; a window's
    // are its outer frame in screen pixels.
    virtual int Left() const;
    virtual int Top() const;
    virtual int Width() const;
    virtual int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    virtual void SetBounds(int left, int top, int width, int height);

    bool Visible() const;
    virtual void Show();
    virtual void Hide();
    void SetVisible(bool visible);

    virtual bool Enabled() const;
    // Disabling the control that has the focus takes the focus from it.
    virtual void SetEnabled(bool enabled);

    // A control takes its window's font, and follows it, until its own font is set.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void InheritFont(const TFont& windowFont);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void InheritColor(TColor windowColor);

    // The text shown while the mouse pointer rests on the control.
    void SetHint(const std::string& hint);

    // What a screen reader says the control is, and what more it tells.
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);

    // The keyboard focus shows as a ring this many pixels wide just inside
    // the edge of the control that has it (a button, an edit box, a slider,
    // a memo), in every window. The program sets it with its layout, so that
    // the ring can be seen from across a room.
    static void SetFocusRingWidth(int pixels);

    // True when the control and its parents up to its window are visible and enabled.
    bool CanFocus() const;
    // Gives the control the keyboard focus and runs OnEnter when it receives it.
    void SetFocus();
    bool Focused() const;
    std::function<void()> OnEnter;

    // Whether the player works the control (a box, a button, a slider), as
    // opposed to one that only shows text or a picture.
    virtual bool TakesInput() const { return true; }

    TForm* ParentForm() const;
    // The platform's object behind the control, for the platform's own code.
    Peer& GetPeer() const { return *peer_; }

protected:
    // Takes the peer the platform made for the control; a control made on
    // a window belongs to that window from then on.
    explicit TControl(std::unique_ptr<Peer> peer);

    // A window applies the fonts it held while it was being built.
    friend class TForm;
    // Called after the font or colour changed, so the control can apply
    // them (and a label can size itself to its caption).
    virtual void FontChanged();
    virtual void ColorChanged();
    // A control that sizes itself may override the height it is given.
    virtual int FittedHeight(int requested) const { return requested; }
    virtual void BoundsChanged() { }
    void ApplyHeldFont() const;

private:
    std::unique_ptr<Peer> peer_;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
};
