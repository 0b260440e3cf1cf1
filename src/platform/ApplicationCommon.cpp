#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dispatch.h"

#include <algorithm>

// What the application object does alike on every platform: it makes the
// windows, keeps the record of the one in use and the active one, and
// ends the program when the main window closes.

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
