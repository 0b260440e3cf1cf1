#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

enum class TWindowState { wsNormal, wsMaximized };
enum class TBorderStyle { bsSingle, bsSizeable };
enum class TPosition { poDesigned, poDefault, poScreenCenter };
enum class TCloseAction { caNone, caHide };

// Which buttons the title bar shows.
struct TBorderIcons {
    bool SystemMenu = true; // the close box comes with the system menu
    bool Minimize = true;
    bool Maximize = true;
};

class TForm;

// The keeper of the program's windows (the application object). A window
// reports to it when it comes to the front, is hidden or is closed, and asks
// it which window the player is to use; this is all a window needs of the
// application, so the application builds on windows and not the other way.
class TWindowKeeper {
public:
    virtual void FormBroughtToFront(TForm& form) = 0;
    virtual void FormHidden(TForm& form) = 0;
    // Closing the main window ends the program; any other is hidden.
    virtual void FormClosed(TForm& form) = 0;
    virtual TForm* WindowInUse() const = 0;
    virtual void BringWindowInUseToFront() const = 0;

    // The keeper every window reports to; the application installs itself.
    static void Install(TWindowKeeper& keeper);
    static TWindowKeeper& Installed();

protected:
    ~TWindowKeeper() = default;
};

// A top-level window. Its design is built by the derived class's
// constructor; the application object runs OnCreate right after. The
// controls made on it belong to it.
class TForm : public TControl {
public:
    TForm();
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetClientSize(int width, int height);
    // The size inside the window's frame.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetBorderStyle(TBorderStyle style);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderIcons(TBorderIcons icons);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetWindowState(TWindowState state) { windowState_ = state; }
    TWindowState WindowState() const { return windowState_; }
    void SetPosition(TPosition position) { position_ = position; }
    TPosition Position() const { return position_; }
    // Whether the window is shown as soon as it has been created.
    void SetDesignVisible(bool visible) { designVisible_ = visible; }
    bool DesignVisible() const { return designVisible_; }

    // Shows a hidden window (OnShow runs first) or brings a visible one to
    // the front; either way it is repainted from scratch and becomes the
    // active window of the program.
    void Show() override;
    void Hide() override;
    // The window belongs over the given one (a small window over the one it
    // was opened from): where the desktop places and stacks the windows
    // itself, it is asked to keep this one above that one.
    void StandOver(TForm& owner);

    // A window's bounds are its outer frame in screen pixels, as the program
    // set them. Each window's own frame is known only once the window
    // manager has framed it; the window is then fitted again (and whenever
    // its frame changes), so the frame, not the client area, keeps the
    // bounds given. A window sized by its client area while no frame was
    // known (a window manager that does not tell one in advance) keeps that
    // client area: its bounds grow by the frame once one is known.
    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    void SetBounds(int left, int top, int width, int height) override;

    // A disabled window takes no input but keeps its controls' looks: each
    // control is drawn by its own enabled state.
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;

    // Whether the player's clicks, keys and close command reach the window:
    // only while it is enabled and is the program's window in use.
    bool AcceptsInput() const;

    // Draws into an image that keeps its pixels between repaints. The image
    // is made on the first use, at the screen's device pixel ratio (twice
    // the pixels each way on a screen scaled to 200 %); until then the
    // window shows its colour.
    TCanvas& Canvas();
    // Background, then OnPaint: what a window shows after being uncovered.
    void RepaintFromScratch();

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void()> OnActivate;
    std::function<void()> OnPaint;
    std::function<void(TCloseAction&)> OnClose;

    // Runs the action when the key combination ("Alt+H") is pressed while
    // the window takes input, whichever of its controls has the focus.
    void AddShortcut(const std::string& keys, std::function<void()> action);

    // The control that has (or will have, once the window is active) the
    // keyboard focus, as the game sees it.
    TControl* ActiveControl() const { return activeControl_; }
    void FocusControl(TControl& control);
    void ForgetActiveControl() { activeControl_ = nullptr; }

    // The order in which Tab moves the keyboard focus through these
    // controls of the window.
    void SetTabOrder(std::initializer_list<TControl*> controls);

    // Controls register themselves so they follow the window's font and
    // colour; the window owns them from then on.
    void AddControl(TControl& control);
    const std::vector<TControl*>& Controls() const { return controls_; }

    // While the window is being built its controls' fonts are held: the
    // design's fonts are scaled by the creation handler right after, and
    // only the scaled ones are ever shown, so the platform is given (and
    // measures and loads) only those. A window goes on holding them after
    // its creation handler until it is first shown, or until a control's
    // bounds, which may follow from its font, are asked for: at start-up
    // only the fonts of the windows on the screen are loaded.
    bool HoldingFonts() const { return holdingFonts_; }
    // Records the control's font as held; false when fonts are not held.
    // Once the window is built, a changed font lets all of them go.
    bool HoldFontOf(TControl& control);
    void ReleaseFonts();
    // The creation handler has run: the window takes its own font, and its
    // controls take theirs as soon as anything about them is asked for or
    // changed.
    void FinishBuilding();
    // Lets the fonts go if the window is built and still holds them.
    void ReleaseFontsOfBuiltWindow();

    struct Peer;

protected:
    void FontChanged() override;
    void ColorChanged() override;

private:
    // The window's own font reaches the platform (its controls follow it
    // there until they take their own).
    void ApplyOwnFont();

    std::vector<std::unique_ptr<TControl>> owned_;
    std::vector<TControl*> controls_;
    TControl* activeControl_ = nullptr;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TBorderIcons borderIcons_;
    TWindowState windowState_ = TWindowState::wsNormal;
    TPosition position_ = TPosition::poDesigned;
    bool designVisible_ = false;
    bool shownBefore_ = false;
    bool enabled_ = true;
    TForm* owner_ = nullptr;
    bool holdingFonts_ = true;
    bool built_ = false;
    std::vector<TControl*> heldFonts_;
    std::unique_ptr<TCanvas> canvas_;
};
