#include "platform/Application.h"

#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/qt/Widgets.h"
#include "platform/qt/WindowManager.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>

namespace {
bool IsPlayerInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Drops the player's input to a window that must not take it: one that is
// disabled, or one that lies behind the window in use. A window manager may
// still raise and focus such a window on a click; no input may reach a
// handler of it.
class InputGate final : public QObject {
protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!IsPlayerInput(event->type()) || !target->isWidgetType())
            return false;
        const TForm* form = FormOf(static_cast<QWidget*>(target)->window());
        return form && !form->AcceptsInput();
    }
};

} // namespace

void TApplication::ShowErrorBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
        QString::fromStdString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

namespace {
// The designs name Windows fonts. Wine's TrueType versions of the sans-serif
// ones live where fontconfig does not look, so they are registered here;
// Times New Roman and Courier New resolve to their metric-compatible
// Liberation fonts through fontconfig. Wine's tahomabd.ttf is left out: its
// outlines are as thin as the regular face's, so bold Tahoma would not look
// bold; without it Qt draws bold Tahoma by emboldening the regular face.
void RegisterStandInFonts() {
    const QDir wineFonts("/usr/share/wine/fonts");
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf"}) {
        const QString path = wineFonts.filePath(file);
        if (QFileInfo::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}
} // namespace

namespace {
// An open message box comes before every window.
QWidget* WindowToUse(const TApplication& application) {
    if (QWidget* box = QApplication::activeModalWidget())
        return box;
    TForm* inUse = application.WindowInUse();
    return inUse ? &WidgetOf(*inUse) : nullptr;
}

// A window manager raises and focuses whatever window is clicked, a disabled
// one too, which would bury the window the player must use (name entry,
// help, winner, the board during a match) under the full-screen start
// window. Whenever another of the program's windows takes the focus, the
// window in use (or an open message box) is raised and focused again.
void KeepWindowInUseInFront(const TApplication& application, QWindow* focused) {
    if (!focused)
        return;
    const auto& forms = application.Forms();
    const bool programWindow = std::any_of(forms.begin(), forms.end(),
        [focused](const auto& form) { return WidgetOf(*form).windowHandle() == focused; });
    QWidget* wanted = WindowToUse(application);
    if (programWindow && wanted && wanted->windowHandle() != focused)
        application.BringWindowInUseToFront();
}

void KeepWindowInUseOnTop(const TApplication& application) {
    QWidget* wanted = WindowToUse(application);
    if (!wanted || !wanted->isVisible())
        return;
    std::vector<QWidget*> shown {wanted};
    for (const auto& form : application.Forms()) {
        QWidget& window = WidgetOf(*form);
        if (&window != wanted && window.isVisible() && !window.isMinimized())
            shown.push_back(&window);
    }
    const std::vector<QWidget*> stacked = WindowManager().Stacked(shown);
    if (!stacked.empty() && stacked.back() != wanted
        && std::find(stacked.begin(), stacked.end(), wanted) != stacked.end())
        application.BringWindowInUseToFront();
}

// The designs know no rolled-up window, and a window of the program may come
// above the window in use for many reasons (a raise, a maximize, a task
// switcher, a click on a disabled window): whatever happened, the window in
// use is unrolled and put back on top.
void FollowWindowManager(
    const TApplication& application, QWidget* window, TWindowManager::TChange change) {
    using enum TWindowManager::TChange;
    if (change == Frame) {
        if (TForm* form = FormOf(window))
            FollowFrameChange(*form);
    } else if (change == State) {
        if (window && WindowManager().RolledUp(*window)) {
            WindowManager().Unroll(*window);
            application.BringWindowInUseToFront();
        }
    } else {
        KeepWindowInUseOnTop(application);
    }
}
} // namespace

void TApplication::Initialize() {
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterStandInFonts();
    static InputGate gate;
    qApp->installEventFilter(&gate);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
        [this](QWindow* focused) { KeepWindowInUseInFront(*this, focused); });
    TWindowManager::Follow([this](QWidget* window, TWindowManager::TChange change) {
        FollowWindowManager(*this, window, change);
    });
}

void TApplication::BringWindowInUseToFront() const {
    if (QWidget* wanted = WindowToUse(*this)) {
        WindowManager().Raise(*wanted);
        wanted->activateWindow();
    }
}

void TApplication::Run() {
    if (terminated_ || !mainForm_)
        return;
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::exit(0);
}

std::string TApplication::Title() const {
    const QString path = QCoreApplication::applicationFilePath();
    return QFileInfo(path).completeBaseName().toStdString();
}
