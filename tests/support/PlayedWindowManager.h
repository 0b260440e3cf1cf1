#pragma once

#include "platform/Form.h"
#include "platform/qt/Widgets.h"
#include "platform/qt/WindowManager.h"

#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

// A window manager played by the test: it frames, stacks and rolls up the
// windows when the test says so, and tells the program as a desktop's
// would. Installed while it lives.
class PlayedWindowManager final : public TWindowManager {
public:
    PlayedWindowManager() { InstallWindowManager(this); }
    ~PlayedWindowManager() override { InstallWindowManager(nullptr); }

    // What the window manager answers when asked for a window's frame.
    QMargins Answer;
    std::optional<QRect> Area;

    QMargins Frame(const QWidget& window) const override {
        const auto frame = frames_.find(&window);
        return frame == frames_.end() ? QMargins() : frame->second;
    }
    QMargins AskFrame(const QWidget&) override { return Answer; }
    void Raise(QWidget& window) override {
        std::erase(stack_, &window);
        stack_.push_back(&window);
    }
    std::vector<QWidget*> Stacked(const std::vector<QWidget*>& windows) const override {
        std::vector<QWidget*> stacked;
        std::copy_if(stack_.begin(), stack_.end(), std::back_inserter(stacked),
            [&windows](QWidget* w) { return std::ranges::count(windows, w) > 0; });
        return stacked;
    }
    bool RolledUp(const QWidget& window) const override { return rolledUp_.contains(&window); }
    void Unroll(const QWidget& window) override { rolledUp_.erase(&window); }
    std::optional<QRect> WorkArea() const override { return Area; }

    // The window manager puts a frame around the window (the client area
    // stays where it is).
    void PutFrame(const TForm& form, QMargins frame) {
        QWidget& window = WidgetOf(form);
        frames_[&window] = frame;
        Tell(&window, TChange::Frame);
    }
    // Another program, a task switcher or the player raises the window.
    void RaiseByHand(const TForm& form) {
        Raise(WidgetOf(form));
        Tell(nullptr, TChange::Stacking);
    }
    void RollUp(const TForm& form) {
        QWidget& window = WidgetOf(form);
        rolledUp_.insert(&window);
        Tell(&window, TChange::State);
    }
    bool RolledUp(const TForm& form) const { return RolledUp(WidgetOf(form)); }
    // The window on top, as a window of the program (null for any other).
    TForm* OnTop() const { return stack_.empty() ? nullptr : FormOf(stack_.back()); }

private:
    std::map<const QWidget*, QMargins> frames_;
    std::vector<QWidget*> stack_;
    std::set<const QWidget*> rolledUp_;
};
