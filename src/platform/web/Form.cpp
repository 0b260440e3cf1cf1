/*
 * Gives a window its page elements, its bounds and canvas, its stacking, and the rules for where
 * the focus goes. The peer builds a frame with a title bar and a client area, and holds the
 * bounds, the hidden flag and the tab order that the window's methods read back. Show and Hide
 * change the element first, then tell the installed window keeper, and only then place the focus,
 * because FocusWindowInUse asks that keeper which window is in use. The canvas bitmap is sized on
 * first use, and later size changes refit it only if it exists.
 */
#include "platform/Form.h"

#include "platform/Accessible.h"
#include "platform/Dispatch.h"
#include "platform/Screen.h"
#include "platform/web/Peers.h"
#include "platform/web/WebApplication.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The cast holds because the constructor gives every form a peer made by MakeFormPeer, which is a
// TForm::Peer.
TForm::Peer& FormPeer(const TForm& form) {
    return static_cast<TForm::Peer&>(form.GetPeer());
}

std::unique_ptr<TControl::Peer> MakeFormPeer(TForm& form) {
    return std::make_unique<TForm::Peer>(form);
}

// Windows brought to the front later stack above those before.
int NextStackLevel() {
    // One counter serves all windows and only rises, so the first window shown gets 11, the next
    // 12, and showing the first again lifts it to 13.
    static int level = 10;
    return ++level;
}

// Only spaces are cut, not tabs or line ends. For "  Score " the first kept index is 2 and the
// last 6, so substr(2, 5) gives "Score"; a text of spaces alone gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

TForm::Peer::Peer(TForm& form) : TControl::Peer(form, Page::Create("div", Page::ScreenNode)) {
    // A window starts hidden, in the flag as well as in the style set below. The two must change
    // together, since Show and Hide decide by the flag whether there is anything to do.
    Form = &form;
    Hidden = true;
    Page::SetClass(Element, "window", true);
    Page::SetAttribute(Element, "role", "group");
    Page::SetStyle(Element, "display", "none");
    TitleBar = Page::Create("div", Element);
    Page::SetClass(TitleBar, "titlebar", true);
    Page::SetAttribute(TitleBar, "aria-hidden", "true");
    TitleText = Page::Create("span", TitleBar);
    Client = Page::Create("div", Element);
    Page::SetClass(Client, "client", true);
    CanvasNode = Page::Create("div", Client);
    Page::SetClass(CanvasNode, "canvas", true);
    Page::SetAttribute(CanvasNode, "aria-hidden", "true");
    Glass = Page::Create("div", Element);
    Page::SetClass(Glass, "glass", true);
}

TForm::Peer::~Peer() = default;

void TForm::Peer::PlaceWindow(int clientWidth, int clientHeight) const {
    Place();
    Page::SetPixelStyle(Client, "width", clientWidth);
    Page::SetPixelStyle(Client, "height", clientHeight);
}

// The close box: a click runs what the desktop's close command runs.
void TForm::Peer::Handle(const Page::Event& event) {
    if (event.Kind != Page::EventKind::Close)
        return;
    auto& form = static_cast<TForm&>(Control);
    // The handler gets the action by reference and can set caNone to keep the window open. Nothing
    // is hidden here; the keeper is told of the close and acts on it.
    TCloseAction action = TCloseAction::caHide;
    if (!Fire(form.OnClose, action) || action == TCloseAction::caNone)
        return;
    TWindowKeeper::Installed().FormClosed(form);
}

void TForm::Peer::ShowEnabled() {
}

// The base class comes first, so the peer and its CanvasNode exist when the canvas is built on
// that node. Drawing is a plain pointer into the canvas, which canvas_ owns, so it is valid only
// as long as canvas_ keeps this canvas.
TForm::TForm()
    : TControl(MakeFormPeer(*this)),
      canvas_(
          std::make_unique<TCanvas>(std::make_unique<TCanvas::Peer>(FormPeer(*this).CanvasNode))) {
    FormPeer(*this).Drawing = &canvas_->GetPeer();
    SetFont(TFont {});
    SetColor(clBtnFace);
}

TForm::~TForm() = default;

std::string TForm::Caption() const {
    return FormPeer(*this).Caption;
}

void TForm::SetCaption(const std::string& caption) {
    Peer& peer = FormPeer(*this);
    peer.Caption = caption;
    Page::SetText(peer.TitleText, caption);
    // A window is read by its title, without the space the titles start with.
    Page::SetAttribute(peer.Element, "aria-label", Trimmed(caption));
}

// The reverse of ClientWidth and ClientHeight: the frame's edges are added here and taken off
// there, so a client size asked for is the one read back.
void TForm::SetClientSize(int width, int height) {
    SetBounds(
        Left(), Top(), width + TFrame::Left + TFrame::Right, height + TFrame::Top + TFrame::Bottom);
}

int TForm::ClientWidth() const {
    // A window narrower than its own frame has a client width of 0, not a negative one that would
    // reach the page as a style.
    return std::max(0, Width() - TFrame::Left - TFrame::Right);
}

int TForm::ClientHeight() const {
    return std::max(0, Height() - TFrame::Top - TFrame::Bottom);
}

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    Peer& peer = FormPeer(*this);
    // The close box is made once, the first time it is wanted; a negative node means there is none
    // yet. Later calls only show or hide it, so its listener and its route to this peer are not
    // set up twice.
    if (icons.SystemMenu && peer.CloseBox < 0) {
        peer.CloseBox = Page::Create("button", peer.TitleBar);
        Page::SetClass(peer.CloseBox, "closebox", true);
        Page::SetAttribute(peer.CloseBox, "type", "button");
        // This keeps the button out of the browser's own tab sequence.
        Page::SetAttribute(peer.CloseBox, "tabindex", "-1");
        Page::SetText(peer.CloseBox, "\u00D7");
        Page::Listen(peer.CloseBox, Page::Listen::CloseBox);
        peer.Route(peer.CloseBox);
    }
    if (peer.CloseBox >= 0)
        Page::SetStyle(peer.CloseBox, "display", icons.SystemMenu ? "" : "none");
}

int TForm::Left() const {
    return GetPeer().X;
}

int TForm::Top() const {
    return GetPeer().Y;
}

int TForm::Width() const {
    return GetPeer().W;
}

int TForm::Height() const {
    return GetPeer().H;
}

// The page draws the frame itself, so the frame is known from the start
// and always covers exactly the bounds given.
void TForm::SetBounds(int left, int top, int width, int height) {
    Peer& peer = FormPeer(*this);
    peer.X = left;
    peer.Y = top;
    peer.W = std::max(0, width);
    peer.H = std::max(0, height);
    // ClientWidth and ClientHeight are worked out from W and H in the peer, so the new size has to
    // be stored before this call.
    peer.PlaceWindow(ClientWidth(), ClientHeight());
    // A width of 0 means the bitmap was never used; it is then left for Canvas to make. A bitmap
    // in use keeps its present pixel ratio here, while RepaintFromScratch measures the ratio anew.
    if (peer.Drawing && peer.Drawing->Pixels.Width() > 0)
        peer.Drawing->Fit(ClientWidth(), ClientHeight(), peer.Drawing->Ratio, Color(), true);
}

void TForm::Show() {
    ReleaseFonts();
    Peer& peer = FormPeer(*this);
    if (peer.Hidden) {
        // The handler runs while the window is still hidden and before it is centred or maximized,
        // so a size it sets is the one used for centring.
        Fire(OnShow);
        // Centring is for the first showing only; afterwards the window comes back where it was
        // left. On a screen 1024 wide, a window 400 wide gets a left edge of 312.
        if (!shownBefore_ && position_ == TPosition::poScreenCenter)
            SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(),
                Height());
        shownBefore_ = true;
        // A window that can be maximized covers the page; a fixed-size one
        // is given bounds that cover it by its own design.
        if (windowState_ == TWindowState::wsMaximized && borderStyle_ != TBorderStyle::bsSingle)
            SetBounds(Screen->WorkAreaLeft(), Screen->WorkAreaTop(), Screen->WorkAreaWidth(),
                Screen->WorkAreaHeight());
        peer.Hidden = false;
        Page::SetStyle(peer.Element, "display", "");
    }
    // From here on the steps also run for a window already visible, so calling Show again repaints
    // it and brings it to the front.
    RepaintFromScratch();
    Page::SetStyle(peer.Element, "z-index", std::to_string(NextStackLevel()));
    TWindowKeeper::Installed().FormBroughtToFront(*this);
    ReportInputAcceptance();
    FocusWindowInUse();
}

// The page passes on Alt+letter only, which is all the game asks for.
void TForm::AddShortcut(const std::string& keys, std::function<void()> action) {
    const std::string alt = "Alt+";
    if (keys.size() != alt.size() + 1 || !keys.starts_with(alt))
        throw std::invalid_argument("the page knows no shortcut " + keys);
    // Letters are kept as capitals, so "Alt+s" and "Alt+S" both store 'S'.
    char letter = keys.back();
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    FormPeer(*this).Shortcuts.emplace_back(letter, std::move(action));
}

// The page stacks its windows itself, the window in use in front, so the
// window it belongs over is only recorded.
void TForm::StandOver(TForm& owner) {
    owner_ = &owner;
}

void TForm::Hide() {
    Peer& peer = FormPeer(*this);
    if (peer.Hidden)
        return;
    peer.Hidden = true;
    Page::SetStyle(peer.Element, "display", "none");
    LetGoOfArrows(*this);
    TWindowKeeper::Installed().FormHidden(*this);
    ReportInputAcceptance();
    FocusWindowInUse();
}

TCanvas& TForm::Canvas() {
    Peer& peer = FormPeer(*this);
    if (peer.Drawing->Pixels.Width() == 0)
        peer.Drawing->Fit(
            ClientWidth(), ClientHeight(), Page::MeasureViewport().PixelRatio, Color(), false);
    return *canvas_;
}

void TForm::RepaintFromScratch() {
    TCanvas::Peer& drawing = *FormPeer(*this).Drawing;
    // A bitmap not yet in use is not made here, but OnPaint fires either way, and a handler that
    // asks for Canvas creates it at the right size.
    if (drawing.Pixels.Width() > 0) {
        drawing.Fit(
            ClientWidth(), ClientHeight(), Page::MeasureViewport().PixelRatio, Color(), false);
        canvas_->DamageEverything();
    }
    Fire(OnPaint);
}

void TForm::SetTabOrder(std::initializer_list<TControl*> controls) {
    // Each call replaces the whole order. Controls left out of it can still be reached with Tab,
    // as MoveFocus adds them at the end.
    FormPeer(*this).TabOrder.assign(controls.begin(), controls.end());
}

// A control that only shows text or a picture lies below every control that
// takes input, so that a caption grown large never hides a box or a button.
void TForm::AddControl(TControl& control) {
    Page::SetClass(control.GetPeer().Element, "input", control.TakesInput());
    controls_.push_back(&control);
    owned_.emplace_back(&control);
    // The control starts with the window's present font and colour; a later change of the window's
    // colour reaches it through ColorChanged.
    control.InheritFont(Font());
    control.InheritColor(Color());
}

void TForm::ApplyOwnFont() {
    GetPeer().ShowFont(Font());
}

void TForm::ColorChanged() {
    Page::SetStyle(FormPeer(*this).Client, "background-color", CssColor(Color()));
    for (TControl* control : controls_)
        control->InheritColor(Color());
}

void FocusWindowInUse() {
    TForm* form = TWindowKeeper::Installed().WindowInUse();
    if (!form || MessageBoxOpen() || !form->AcceptsInput())
        return;
    // The control last active is preferred. If it cannot take the focus, the first one that can is
    // taken from the tab order, or from all controls when no order was set; if there is none, the
    // focus is left alone.
    TControl* target = form->ActiveControl();
    if (!target || !target->CanFocus()) {
        target = nullptr;
        const auto& order = FormPeer(*form).TabOrder;
        for (TControl* control : order.empty() ? form->Controls() : order)
            if (control->CanFocus()) {
                target = control;
                break;
            }
    }
    if (target)
        target->SetFocus();
}

// Tab goes round the window's tab order, or the order its controls were
// made in, past controls that cannot take the focus.
void MoveFocus(bool backwards) {
    TForm* form = TWindowKeeper::Installed().WindowInUse();
    if (!form || !form->AcceptsInput())
        return;
    std::vector<TControl*> order = FormPeer(*form).TabOrder;
    for (TControl* control : form->Controls())
        if (std::find(order.begin(), order.end(), control) == order.end())
            order.push_back(control);
    if (backwards)
        std::reverse(order.begin(), order.end());
    const auto current = std::find(order.begin(), order.end(), form->ActiveControl());
    // With no active control in the list, the start is the last index, so the first step lands on
    // index 0. With three controls and the last one active, (2 + 1) % 3 also gives 0. The final
    // step comes back to the start itself, and an empty list never enters the loop.
    const std::size_t start = current == order.end() ? order.size() - 1 : current - order.begin();
    for (std::size_t step = 1; step <= order.size(); ++step) {
        TControl* next = order[(start + step) % order.size()];
        if (next->CanFocus()) {
            next->SetFocus();
            return;
        }
    }
}
