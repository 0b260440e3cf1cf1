#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dispatch.h"

#include <algorithm>

// What the application object does alike on every platform: it keeps the
// windows, the order the program brought them to the front in, the active
// window, and reports errors.

namespace {
TApplication TheApplication;
} // namespace

TApplication* Application = &TheApplication;

TApplication::TApplication() {
    TWindowKeeper::Install(*this);
    SetErrorReporter([](const std::exception& error) { Application->HandleException(error); });
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm& made = *form;
    forms_.push_back(std::move(form));
    if (!mainForm_)
        mainForm_ = &made;
    Fire(made.OnCreate);
    made.FinishBuilding();
    if (made.DesignVisible())
        made.Show();
}

void TApplication::ProcessMessages() {
    Clock().ProcessMessages();
}

void TApplication::HandleException(const std::exception& error) {
    std::string text = error.what();
    if (text.empty() || text.back() != '.')
        text += '.';
    try {
        (errorPresenter_ ? errorPresenter_ : ErrorPresenter(ShowErrorBox))(Title(), text);
    } catch (...) {
        // Reporting must never fail in turn; the program goes on.
    }
}

void TApplication::SetErrorPresenter(ErrorPresenter presenter) {
    errorPresenter_ = std::move(presenter);
}

void TApplication::FormBroughtToFront(TForm& form) {
    std::erase(zOrder_, &form);
    zOrder_.insert(zOrder_.begin(), &form);
    Activate(&form);
}

void TApplication::FormHidden(TForm& form) {
    std::erase(zOrder_, &form);
    if (activeForm_ != &form)
        return;
    // As on a desktop, the window behind the hidden one becomes active.
    activeForm_ = nullptr;
    const auto next
        = std::find_if(zOrder_.begin(), zOrder_.end(), [](TForm* f) { return f->Visible(); });
    if (next != zOrder_.end())
        Activate(*next);
}

void TApplication::FormClosed(TForm& form) {
    if (mainForm_ == &form)
        Terminate();
    else
        form.Hide();
}

void TApplication::Activate(TForm* form) {
    if (activeForm_ == form)
        return;
    activeForm_ = form;
    Fire(form->OnActivate);
}

void TApplication::DestroyForms() {
    activeForm_ = nullptr;
    mainForm_ = nullptr;
    terminated_ = false;
    zOrder_.clear();
    while (!forms_.empty())
        forms_.pop_back();
}
