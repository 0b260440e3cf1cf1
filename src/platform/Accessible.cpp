#include "platform/Accessible.h"

#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/UpDown.h"
#include "platform/qt/QtAccessible.h"
#include "platform/qt/Widgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr const char* DialogProperty = "tarvekDialog";
constexpr const char* ReportedUnavailableProperty = "tarvekReportedUnavailable";
constexpr const char* ArrowsProperty = "tarvekArrows";

// A window's sentences are notifications inside an invisible status bar: a
// screen reader says a notification in a status bar without first calling
// it a notification. The bar is never drawn and is no part of what a screen
// reader finds in the window; it only gives its sentences that parent.
class TAnnouncerBar final : public QWidget {
public:
    explicit TAnnouncerBar(QWidget& window) : QWidget(&window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

// One sentence. It is never drawn; to a screen reader it is a notification
// that appears with its sentence. Each sentence gets one of its own: a
// screen reader keeps what it has read of an object, so a notification whose
// text changed would be read with its first text again.
class TAnnouncer final : public QWidget {
public:
    TAnnouncer(TAnnouncerBar& bar, const QString& text) : QWidget(&bar), Text(text) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
    const QString Text;
};

// A said sentence stays readable this long for a screen reader that takes it
// up late, then goes.
constexpr std::uint64_t SentenceKeptMicroseconds = 10'000'000;

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(TAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) { }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<TAnnouncer*>(widget())->Text : QString();
    }
    // Showing to a screen reader, though nothing is drawn.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

class AnnouncerBarAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerBarAccessible(TAnnouncerBar* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar) { }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

constexpr const char* DecorationProperty = "tarvekDecoration";

// What a screen reader finds in a window: its controls, without the
// decorations, the labels that say nothing and the sentences' bar.
bool InTheTree(const QWidget& child) {
    if (child.isWindow() || dynamic_cast<const TAnnouncerBar*>(&child)
        || child.property(DecorationProperty).toBool())
        return false;
    if (const auto* label = dynamic_cast<const QLabel*>(&child))
        return !label->text().isEmpty() || !label->accessibleName().isEmpty();
    return true;
}

bool WindowTakesInput(const QWidget& widget) {
    const TForm* form = FormOf(widget.window());
    return !form || form->AcceptsInput();
}

// A window is read by its title, without the space the titles start with,
// and holds only the children a screen reader should find.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window,
            window->property(DialogProperty).toBool() ? QAccessible::Dialog : QAccessible::Window) {
    }
    QString text(QAccessible::Text t) const override {
        return QAccessibleWidget::text(t).trimmed();
    }
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> children = Children();
        if (index < 0 || index >= static_cast<int>(children.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object())
            return -1;
        const std::vector<QWidget*> children = Children();
        const auto found = std::find(children.begin(), children.end(), child->object());
        return found == children.end() ? -1 : static_cast<int>(found - children.begin());
    }

private:
    std::vector<QWidget*> Children() const {
        std::vector<QWidget*> children;
        for (QObject* object : widget()->children())
            if (auto* child = qobject_cast<QWidget*>(object); child && InTheTree(*child))
                children.push_back(child);
        return children;
    }
};

// Qt's own button, plus: unavailable while its window takes no input, as
// clicks and keys then do not reach it.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QPushButton* button)
        : QAccessibleWidget(button, QAccessible::Button) { }
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? QString(Button()->text()).remove(QLatin1Char('&')) : name;
        }
        case QAccessible::Accelerator: {
            const QKeySequence key = QKeySequence::mnemonic(Button()->text());
            return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.disabled = s.disabled || !WindowTakesInput(*widget());
        s.defaultButton = Button()->isDefault();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled() && WindowTakesInput(*widget()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled() && WindowTakesInput(*widget()))
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The up-down whose arrows the widget draws, asked for once it is made.
TUpDown* UpDownOf(const QWidget* arrows) {
    return dynamic_cast<TUpDown*>(ControlOf(arrows));
}

// One arrow of an up-down: a button that steps the estimate, though the
// arrows are drawn as one widget. Made by its up-down's interface, which it
// belongs to.
class ArrowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ArrowAccessible(QWidget* arrows, int direction) : upDown_(arrows), direction_(direction) { }

    bool isValid() const override { return !upDown_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return upDown_ ? upDown_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(upDown_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !upDown_)
            return QString();
        const TUpDown* upDown = UpDownOf(upDown_.data());
        if (!upDown)
            return QString();
        return QString::fromStdString(direction_ > 0 ? upDown->UpName() : upDown->DownName());
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override {
        if (!upDown_)
            return {};
        const QRect whole(upDown_->mapToGlobal(QPoint(0, 0)), upDown_->size());
        const int half = whole.height() / 2;
        return direction_ > 0
            ? QRect(whole.left(), whole.top(), whole.width(), half)
            : QRect(whole.left(), whole.top() + half, whole.width(), whole.height() - half);
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!upDown_)
            return s;
        s.invisible = !upDown_->isVisible();
        s.disabled = !upDown_->isEnabled() || !WindowTakesInput(*upDown_);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        return state().disabled ? QStringList() : QStringList {pressAction()};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && !state().disabled)
            if (TUpDown* upDown = UpDownOf(upDown_.data()))
                upDown->Step(direction_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> upDown_;
    const int direction_;
};

// An up-down: a group of its two arrow buttons, which also steps as a whole
// (increase, decrease).
class UpDownAccessible final : public QAccessibleWidget {
public:
    explicit UpDownAccessible(QWidget* arrows)
        : QAccessibleWidget(arrows, QAccessible::Grouping) { }
    ~UpDownAccessible() override {
        for (QAccessible::Id id : arrows_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index > 1)
            return nullptr;
        if (!arrows_[index])
            arrows_[index] = QAccessible::registerAccessibleInterface(
                new ArrowAccessible(widget(), index == 0 ? +1 : -1));
        return QAccessible::accessibleInterface(arrows_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < 2; ++i)
            if (child && arrows_[i] && QAccessible::accessibleInterface(arrows_[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < 2; ++i)
            if (QAccessibleInterface* arrow = child(i); arrow->rect().contains(x, y))
                return arrow;
        return nullptr;
    }
    QStringList actionNames() const override {
        if (!widget()->isEnabled() || !WindowTakesInput(*widget()))
            return {};
        return {increaseAction(), decreaseAction()};
    }
    void doAction(const QString& action) override {
        if (!actionNames().contains(action))
            return;
        if (TUpDown* upDown = UpDownOf(widget()))
            upDown->Step(action == increaseAction() ? +1 : -1);
    }

private:
    mutable std::array<QAccessible::Id, 2> arrows_ {};
};

QAccessibleInterface* GameFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto* announcer = dynamic_cast<TAnnouncer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* bar = dynamic_cast<TAnnouncerBar*>(object))
        return new AnnouncerBarAccessible(bar);
    auto* widget = static_cast<QWidget*>(object);
    if (FormOf(widget))
        return new WindowAccessible(widget);
    // The peers are asked, not their controls: a widget may be asked for
    // while its control is still being made.
    const auto* peer = dynamic_cast<const TControl::Peer*>(widget);
    if (!peer)
        return nullptr;
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return new ButtonAccessible(button);
    if (widget->property(ArrowsProperty).toBool())
        return new UpDownAccessible(widget);
    // Drawn pictures; each carries its own name.
    if (peer->Picture())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(GameFactory);
}

void MarkAsDialog(TForm& window) {
    WidgetOf(window).setProperty(DialogProperty, true);
}

void MarkAsArrows(QWidget& widget) {
    widget.setProperty(ArrowsProperty, true);
}

void Announce(TForm& window, const std::string& text) {
    // Nobody to tell: Qt's accessibility is off until a screen reader asks.
    if (!QAccessible::isActive())
        return;
    QWidget& widget = WidgetOf(window);
    TAnnouncerBar* bar = nullptr;
    for (QObject* child : widget.children())
        if (auto* found = dynamic_cast<TAnnouncerBar*>(child))
            bar = found;
    if (!bar)
        bar = new TAnnouncerBar(widget);
    auto* announcer = new TAnnouncer(*bar, QString::fromStdString(text));
    QAccessibleEvent created(announcer, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    Clock().CallAt(Clock().NowMicroseconds() + SentenceKeptMicroseconds,
        [spent = QPointer<TAnnouncer>(announcer)] { delete spent.data(); });
}

void MarkAsDecoration(TControl& control) {
    WidgetOf(control).setProperty(DecorationProperty, true);
}

void ReportInputAcceptance() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!FormOf(window))
            continue;
        const bool takesInput = WindowTakesInput(*window);
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            const bool unavailable = !takesInput;
            if (button->property(ReportedUnavailableProperty).toBool() == unavailable)
                continue;
            button->setProperty(ReportedUnavailableProperty, unavailable);
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(button, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void RenewBeforeShowing(QWidget& control) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(&control);
    if (!old)
        return;
    QAccessibleEvent gone(&control, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void ReportShown(QWidget& control) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent created(&control, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

namespace {
// The window's controls that show with it, the notifications left out.
std::vector<QWidget*> ShownControls(QWidget& window) {
    std::vector<QWidget*> shown;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !dynamic_cast<TAnnouncerBar*>(child))
            shown.push_back(child);
    return shown;
}
} // namespace

void RenewControlsBeforeShowing(QWidget& window) {
    if (!QAccessible::isActive())
        return;
    for (QWidget* control : ShownControls(window))
        RenewBeforeShowing(*control);
}

void ReportControlsShown(QWidget& window) {
    if (!QAccessible::isActive())
        return;
    for (QWidget* control : ShownControls(window))
        ReportShown(*control);
}
