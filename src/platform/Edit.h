#pragma once

#include "platform/Control.h"

#include <functional>
#include <string>

class TForm;

// A control attached to an edit box (the up-down beside it): the edit tells
// it when it moves, resizes or is enabled or disabled, and hands it the Up
// and Down keys. The companion knows the edit; the edit knows only this.
class TEditCompanion {
public:
    virtual void FollowEdit() = 0;
    virtual void Step(int direction) = 0;

protected:
    ~TEditCompanion() = default;
};

// A single-line edit box. Setting its text from code runs OnChange, as typing
// does; OnKeyPress sees each typed character first, Enter as '\r'.
class TEdit : public TControl {
public:
    explicit TEdit(TForm& form);

    std::string Text() const;
    void SetText(const std::string& text);
    void SetMaxLength(int characters);
    // Selects the whole text. A text already selected whole is left as it
    // is, as is a text set to what it already holds: a screen reader is told
    // of no change that is none.
    void SelectAll();

    std::function<void()> OnChange;
    // The typed character, by reference; setting it to 0 swallows it.
    std::function<void(char16_t&)> OnKeyPress;

    // The up-down attached to this edit, which its arrow keys step.
    void Attach(TEditCompanion* companion) { companion_ = companion; }

    void SetEnabled(bool enabled) override;

    // An edit sizes its height to its font unless told otherwise.
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

    // Whether the edit selects its text when it gets the focus from the
    // keyboard or the program (it does unless told otherwise). A screen
    // reader hears a selection as news of its own, which it may say instead
    // of the edit's name.
    void SetSelectsOnFocus(bool selects) { selectsOnFocus_ = selects; }

    // A frame of this colour and width just inside the box's edge, over its
    // thin one, that marks the box out; a width of 0 takes it away. The
    // focus ring is drawn just inside it. The box keeps its size.
    void SetThickFrame(TColor color, int width);

    // Keeps the text out of sight, of the eye and of a screen reader, while
    // Text() still gives it.
    void SetTextHidden(bool hidden);
    bool TextHidden() const { return textHidden_; }

    struct Peer;

protected:
    int FittedHeight(int requested) const override;
    void FontChanged() override;
    void BoundsChanged() override;

private:
    TEditCompanion* companion_ = nullptr;
    bool autoSize_ = true;
    bool selectsOnFocus_ = true;
    TColor frameColor_ = clBlack;
    int frameWidth_ = 0;
    bool textHidden_ = false;
};
