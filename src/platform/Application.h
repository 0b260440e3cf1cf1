#pragma once

#include "platform/Form.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The application object: owns the windows, runs the event loop, reports
// errors and keeps the record of which of its windows is active.
class TApplication : public TWindowKeeper {
public:
    TApplication();

    using ErrorPresenter = std::function<void(const std::string& caption, const std::string& text)>;

    // Prepares the application: registers the stand-in fonts and follows
    // the desktop's window manager. Needs the platform's application object.
    void Initialize();

    // Makes a window, stores it in the variable, runs its creation handler
    // (an error there is reported and start-up goes on) and shows it when
    // its design says visible. The first window made becomes the main window.
    template<class Form> void CreateForm(Form*& variable) {
        auto form = std::make_unique<Form>();
        variable = form.get();
        Adopt(std::move(form));
    }

    // Shows the main window and dispatches events until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();

    // The default error handler: a message box with a stop icon, OK, the
    // message ending in a full stop, and the program's name as caption.
    void HandleException(const std::exception& error);
    // Replaces the message box (a test records the messages instead).
    void SetErrorPresenter(ErrorPresenter presenter);

    std::string Title() const;
    TForm* MainForm() const { return mainForm_; }
    TForm* ActiveForm() const { return activeForm_; }
    // The window the player is to use now: the one the program last brought
    // to the front and has not hidden since. Null before any is shown.
    TForm* WindowInUse() const override { return zOrder_.empty() ? nullptr : zOrder_.front(); }
    // Raises and focuses the window in use again, or an open message box.
    void BringWindowInUseToFront() const override;

    void FormBroughtToFront(TForm& form) override;
    void FormHidden(TForm& form) override;
    void FormClosed(TForm& form) override;

    // Destroys every window; called once the event loop has ended.
    void DestroyForms();

    // The windows made so far, for the platform's own code.
    const std::vector<std::unique_ptr<TForm>>& Forms() const { return forms_; }

private:
    void Adopt(std::unique_ptr<TForm> form);
    void Activate(TForm* form);
    // The platform's own message box for an error.
    static void ShowErrorBox(const std::string& caption, const std::string& text);

    std::vector<std::unique_ptr<TForm>> forms_;
    std::vector<TForm*> zOrder_; // front first
    TForm* mainForm_ = nullptr;
    TForm* activeForm_ = nullptr;
    bool terminated_ = false;
    ErrorPresenter errorPresenter_;
};

extern TApplication* Application;
