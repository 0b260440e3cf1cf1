#include "platform/Application.h"

#include "platform/Accessible.h"
#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/Screen.h"
#include "platform/web/Peers.h"
#include "platform/web/WebApplication.h"

#include <algorithm>
#include <vector>

namespace {
// The open message boxes, the latest last: each is its OK button.
std::vector<Page::Node>& OpenBoxes() {
    static std::vector<Page::Node> boxes;
    return boxes;
}

std::function<bool()>& LayoutRenewal() {
    static std::function<bool()> renew;
    return renew;
}

// At rest, windows laid out for another size than the page's are laid out
// anew where the program allows it now; an error there is reported.
void RenewLayoutIfDue() {
    if (!LayoutRenewal() || MessageBoxOpen() || !PageSizeChanged())
        return;
    Dispatch([] {
        if (LayoutRenewal()())
            FitScreenToPage();
    });
}
} // namespace

void SetLayoutRenewal(std::function<bool()> renew) {
    LayoutRenewal() = std::move(renew);
}

void TApplication::Initialize() {
    Page::Install();
    MeasureScreen();
}

void TApplication::BringWindowInUseToFront() const {
    if (MessageBoxOpen()) {
        Page::Focus(OpenBoxes().back());
        return;
    }
    FocusWindowInUse();
}

// The page's loop: it sleeps until the player does something or a timer
// is due, and never polls.
void TApplication::Run() {
    if (terminated_ || !mainForm_)
        return;
    mainForm_->Show();
    ShowAllPixels();
    Page::TellReady();
    while (!terminated_) {
        DispatchPending();
        RenewLayoutIfDue();
        if (!terminated_)
            SleepUntil(0);
    }
}

void TApplication::Terminate() {
    terminated_ = true;
}

std::string TApplication::Title() const {
    return "tarvek2000";
}

bool MessageBoxOpen() {
    return !OpenBoxes().empty();
}

// The desktop's message box, in the page: a stop sign, the message and OK,
// the program's name as caption, in front of every window. The windows
// take no input until OK is pressed (or Escape), and this waits for that
// in a loop of its own, as the desktop's box does.
void TApplication::ShowErrorBox(const std::string& caption, const std::string& text) {
    const Page::Node box = Page::Create("div", Page::ScreenNode);
    Page::SetClass(box, "msgbox", true);
    Page::SetAttribute(box, "role", "alertdialog");
    Page::SetAttribute(box, "aria-label", caption);
    const Page::Node title = Page::Create("div", box);
    Page::SetClass(title, "titlebar", true);
    Page::SetText(title, caption);
    const Page::Node body = Page::Create("div", box);
    Page::SetClass(body, "msgbody", true);
    const Page::Node icon = Page::Create("div", body);
    Page::SetClass(icon, "stopicon", true);
    Page::SetAttribute(icon, "aria-hidden", "true");
    Page::SetText(icon, "\u00D7");
    const Page::Node message = Page::Create("div", body);
    Page::SetClass(message, "msgtext", true);
    Page::SetText(message, text);
    const Page::Node ok = Page::Create("button", box);
    Page::SetAttribute(ok, "type", "button");
    Page::SetText(ok, "OK");
    Page::Listen(ok, Page::Listen::Button);
    OpenBoxes().push_back(ok);
    ReportInputAcceptance();
    Page::Focus(ok);
    bool pressed = false;
    while (!pressed && !Application->Terminated()) {
        SleepUntil(0);
        Page::Event event;
        while (!pressed && Page::NextEvent(event)) {
            using enum Page::EventKind;
            const bool escape = event.Kind == Key && event.Target == Page::ScreenNode
                && event.A == static_cast<int>(Page::Key::Escape);
            if ((event.Target == ok && event.Kind == Click) || (escape && OpenBoxes().back() == ok))
                pressed = true;
            else if (event.Kind == Focus && event.Target != ok)
                Page::Focus(OpenBoxes().back());
            else
                DispatchEvent(event);
        }
        // Timers still run behind the box, as in the desktop's.
        RunDueTimers();
        ShowAllPixels();
    }
    std::erase(OpenBoxes(), ok);
    Page::Remove(box);
    ReportInputAcceptance();
    Application->BringWindowInUseToFront();
}
